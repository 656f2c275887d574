#pragma once

#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace orefall {

class UIDragRotator;

/// An ability's line: icon, name, value, and what the next level adds.
class UIStatRow : public Component {
public:
    void describe(Fields& fields) override;

    /// `name` is a finished text.
    void setAbility(int spriteId, std::string_view name);
    /// An empty gain takes no room.
    void setValue(std::string_view value, std::string_view gain = {});

private:
    Ref<Image> m_icon;
    TextSelector m_name, m_value, m_gain;
};

/// A framed picture with an amount: an item, a reward.
class UIItemCell : public Component {
public:
    void describe(Fields& fields) override;

    /// By its row of the item table; one with a grade gets that grade's frame.
    void setItem(int itemId, const BigMoney& count);
    void set(Ptr<Sprite> icon, std::string_view text);
    /// Dims it under a tick.
    void setReceived(bool isReceived) { m_received->setActive(isReceived); }

private:
    Ref<Image> m_frame, m_icon;
    TextSelector m_count;
    Ref<Node> m_received;
    Ptr<Sprite> m_plainFrame;
};

/// Shows one 3D model inside a window, scaled to fit, and lets a finger turn it.
class UIModelStage : public Component {
public:
    void describe(Fields& fields) override;

    /// A new copy of the template at that path takes the place of the last one.
    Ref<Node> show(std::string_view templatePath);
    /// For a model that the caller owns, such as a pooled one, and takes back before the stage goes.
    void place(Ref<Node> model);

private:
    /// Takes the scale; the turntable below it takes the finger's turn.
    Ref<Node> m_holder;
    Ref<UIDragRotator> m_turntable;
    /// Units of the interface for the model's height or width, whichever is larger.
    float m_modelSize = 280;
    float m_startAngle = 150;
    Ref<Node> m_ownModel;
};

} // namespace orefall
