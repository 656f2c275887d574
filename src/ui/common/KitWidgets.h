#pragma once

#include "engine/ui/RectNode.h"
#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Image;
class Layout;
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

/// A part of a window drawn at its own size where its parent has the room, and shrunk whole where it has not, as a
/// planet's stage with its name: a model in it shrinks with it.
class UIFitInParent : public Widget {
protected:
    void onLateUpdate() override;
};

/// A popup's frame, kept whole between the bar at the top of the screen and its bottom edge: one that the screen is
/// too short for at its own place moves into the room, and one taller than the room first draws its content closer
/// together, then lets its giving part (a list's view, a model's stage) grow shorter, and only then shrinks to fit it.
class UIPopupFrame : public Widget {
public:
    void describe(Fields& fields) override;

protected:
    void onLateUpdate() override;

private:
    /// Its height once its content is drawn together by `share` of the way to the least gaps.
    float heightDrawnTogether(float share);
    void fit(float roomHeight);

    /// Units kept free at the top of the screen, for the bar of counters there.
    float m_top = 0;
    /// Units kept free at the top and the bottom besides.
    float m_margin = 8;
    /// The column of its content, whose gaps give way first.
    Ref<Layout> m_content;
    /// A part of the content that gives up to `m_give` units of its height next, before the frame shrinks.
    Ref<RectNode> m_giving;
    float m_give = 0;
    /// Its place, and the gaps of its content, as the template gives them.
    std::optional<Vec2> m_restingPlace;
    Insets m_restingPadding;
    float m_restingSpacing = 0;
    float m_restingGivingHeight = 0;
    /// What it was last fitted to: the room, and its own height then.
    Vec2 m_fitted{0};
};

} // namespace orefall
