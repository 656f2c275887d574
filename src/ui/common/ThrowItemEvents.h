#pragma once

#include "data/enums/Resource.h"
#include "framework/numbers/BigMoney.h"
#include "framework/resources/Pool.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/widgets/UIGetItemEvent.h"

namespace engine {
class Image;
}

namespace orefall {

/// One flying icon.
class UIGetThrowItemEventObject : public PoolObject {
public:
    void describe(Fields& fields) override;

    /// 0 keeps the picture.
    void setIcon(int iconId);
    void setText(std::string_view text) { m_text.setText(text); }

private:
    Ref<Image> m_icon;
    TextSelector m_text;
};

/// A burst whose icons come from a pool and fly over the highest canvas. Its subclasses give the path.
class UIGameGetThrowItemEvent : public UIGetItemEvent {
public:
    eResource m_resourceId = eResource::UIGetThrowItemEventObject;
    /// World units a second.
    float speed = 0;
    int iconId = 0;
    std::string text;

protected:
    void createEventObject(std::function<void(Ref<PoolObject>)> callback) override;
};

/// Its icons scatter around the start, rest, and then fly straight.
class UIGameGetRadialThrowItemEvent : public UIGameGetThrowItemEvent {
public:
    float radialLength = 0;
    Vec3 radialAxis{0};
    float radialSmoothTime = 0;
    float radialMoveEndWait = 0;

protected:
    Ptr<BaseMove> createMover() override;
};

/// Each of its icons flies along a curve of its own.
class UIGameGetBezierThrowItemEvent : public UIGameGetThrowItemEvent {
public:
    fRange centerCurveScale, centerPositionRate;

protected:
    Ptr<BaseMove> createMover() override;
};

/// A pooled text "+amount" that follows an object of the world, rises and fades.
class UIAddValueEffectPool : public PoolObject {
public:
    static void create(Ref<Node> positionObject, BigMoney getValue, bool isIconVisible);

    void describe(Fields& fields) override;

    void initialize(Ref<Node> positionObject, const BigMoney& getValue);
    void play(const BigMoney& getValue);
    void syncPosition(Ref<Node> positionObject);
    void setVisibleToCurrencyIcon(bool isVisible);
    void setAddValueAlpha(float alpha) { m_addValue.setColor(m_addValue.color().withAlpha(alpha)); }

private:
    Routine coPlay();

    /// A child of the icon, and so rises with it.
    TextSelector m_addValue;
    Ref<Image> m_CurrecnyIcon;
    float m_animationSpeed = 30;
    float m_animationTime = 1;
    RoutineHandle m_coPlay;
};

} // namespace orefall
