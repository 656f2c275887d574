#pragma once

#include "framework/ui/TextSelector.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace CorvaneHelper {

class BigMoney;

/// Pulses a label between two colours.
class UITextFadeColor : public Component {
public:
    void describe(Fields& fields) override;

    void run();
    void stop() { stopAllRoutines(); }

private:
    Routine coRun();

    TextSelector m_text;
    Color m_sourceColor, m_destColor;
    /// Seconds for each way.
    float m_fadeInOutTime = 0.5f;
    /// Negative for no end.
    int m_fadeInOutCount = 1;
};

/// Swaps two objects with a short slide. The two children of `m_mask` move between the three of `m_position`: the way
/// out, the shown place and the waiting place. Templates may call `onClick`.
class UIRollingObject : public Component {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void immediatelyRolling(int objectIndex);
    /// Nothing while a swap runs.
    void rolling();
    void onClick() { rolling(); }
    static int getOtherObjectIndex(int objectIndex) { return objectIndex == 0 ? 1 : 0; }

protected:
    void onCreate() override;
    void onFirstFrame() override { immediatelyRolling(0); }

private:
    Routine coRolling();

    float m_rollingTime = 0.2f;
    Ref<Node> m_mask, m_position;
    int m_activeObjectIndex = 0;
    RoutineHandle m_coRolling;
};

/// A text "+amount" that rises from its parent's origin and fades.
class UIAddValueEffect : public Component {
public:
    void describe(Fields& fields) override;

    /// Starts anew; nothing while it is hidden.
    void play(const BigMoney& getValue);
    void setIcon(Ptr<Sprite> sprite);

protected:
    void onCreate() override;
    /// Or else a text that was cut off would stand there when the effect is shown again.
    void onDisable() override { m_addValue.setActive(false); }

private:
    Routine coPlay();

    TextSelector m_addValue;
    /// Units a second.
    float m_animationSpeed = 30;
    float m_animationTime = 1;
    Ref<Image> m_icon;
    Color m_addValueColor;
    RoutineHandle m_coPlay;
};

/// Greys the image of its node.
class UIGrayScaleImage : public Component {
public:
    /// 0 keeps the colours, 1 is fully grey.
    void setGrayScale(float amount);
    void setActive(bool isActive) { setGrayScale(isActive ? 0 : 1); }
};

} // namespace CorvaneHelper
