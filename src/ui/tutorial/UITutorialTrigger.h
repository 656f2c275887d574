#pragma once

#include "engine/core/Event.h"
#include "framework/ui/UIComponent.h"
#include "ui/tutorial/UITutorialHelper.h"

namespace engine {
class Button;
}

namespace orefall {

/// The root of a step's decoration.
class UITutorialExpand : public UIComponent {
public:
    void describe(Fields& fields) override;
    virtual void initialize() {}
    SetParentOption setParentOption() const { return m_setParentOption; }

private:
    SetParentOption m_setParentOption;
};

/// Marks what one step of the tutorial is about. While the step is shown, its node is lifted above the dimming.
class UITutorialTrigger : public UIComponent {
public:
    using eAnchor = UITutorialHelper::eAnchor;
    /// By a tap anywhere, by its own button, or after `m_closeAfterTime`.
    NESTED_ENUM(eClose, ByHelper, Self, AfterTime);
    /// Flags.
    NESTED_ENUM(eHide, None = 0, Bg = 1, Skip = 2, NextText = 4);
    /// Raised when a shown step is put back; bound in the template.
    using TutorialEvent = Event<>;

    /// Seconds: before it registers, of blocked input before it shows, and before its text fades in.
    struct Time {
        float enableWait = 0;
        float blockTime = 0;
        float descriptionShowWait = 0;

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onClose", &UITutorialTrigger::onClose); }

    /// Registers with the overlay; `isCurrent` also makes its step the current one.
    void startEnable(bool isCurrent);
    void onClose();

    void createContent(Ref<Node> parent, int contentSiblingIndex);
    /// Puts what is lifted back over the place that its own parent now gives it, as after the screen took a new size
    /// and the rows followed the world anew. What was stretched over the overlay stays.
    void placeLiftedAgain();
    bool isLifted() const { return !m_oriDatas.empty(); }
    Ref<UITutorialExpand> loadExpandResource();
    void destroyStep();
    /// After the step `id` has closed.
    virtual void createManuallyNextStep(eTutorialId /*id*/) {}

    void setId(eTutorialId id) { m_id = toInt(id); }
    void setSelfCloseButton(Ref<Button> button);
    void addExtraObject(Ref<Node> obj) { m_extraObjects.push_back(obj); }
    void createHandPosition(bool isRight, Vec3 localPosition);

    eTutorialId id() const { return static_cast<eTutorialId>(m_id); }
    const Time& time() const { return m_time; }
    bool isCloseByHelper() const { return m_closeType == eClose::ByHelper; }
    bool hides(eHide part) const { return (m_hide & toInt(part)) != 0; }
    bool isUnderThanDescription() const { return m_isUnderThanDescription; }
    bool isRightHand() const { return m_isRightHand; }
    Ref<Node> handPosition() const { return m_handPosition; }
    Ref<Node> descriptionPosition() const { return m_descriptionPosition; }
    Ref<Node> skipPosition() const { return m_skipPosition; }
    eAnchor descriptionAnchor() const { return m_descriptionAnchor; }
    /// Tried first, at each placing of the advice, for the screen's size then.
    std::optional<eAnchor> preferredDescriptionAnchor() const { return m_preferredDescriptionAnchor; }
    void setDescriptionAnchor(eAnchor anchor, std::optional<eAnchor> preferred = std::nullopt)
    {
        m_descriptionAnchor = anchor;
        m_preferredDescriptionAnchor = preferred;
    }
    eAnchor skipAnchor() const { return m_skipAnchor; }

    std::function<void()> destroyCallback;

protected:
    void onCreate() override { hookSelfCloseButton(); }
    void onEnable() override;
    void onDisable() override;

    float m_closeAfterTime = 0;
    Time m_time;

private:
    /// Where a lifted node came from.
    struct OriData {
        Ref<Node> obj, parent;
        int siblingIndex = 0;
        Vec3 localPosition{0}, localScale{1};
        RoutineHandle coScaleEffect;
    };

    Routine coEnable(bool isCurrent);
    void hookSelfCloseButton();
    void lift(Node& obj, Ref<Node> parent, int siblingIndex, bool isScaleEffect);
    void restoreTutorialStatus();

    int m_id = 0;
    bool m_isPause = false;
    eClose m_closeType = eClose::ByHelper;
    Ref<Button> m_selfCloseButton;
    bool m_isUnderThanDescription = false;
    bool m_isFullAndReset = false;
    Ref<Node> m_handPosition, m_descriptionPosition, m_skipPosition;
    bool m_isRightHand = false;
    eAnchor m_descriptionAnchor = eAnchor::LT;
    std::optional<eAnchor> m_preferredDescriptionAnchor;
    eAnchor m_skipAnchor = eAnchor::RB;
    int m_hide = 0;
    bool m_isScaleEffect = false;
    bool m_isExtraObjectScaleEffect = false;
    bool m_isRestoreSiblingIndex = false;
    bool m_isInactiveWhenDestroyStep = false;
    std::vector<Ref<Node>> m_extraObjects;
    TutorialEvent m_onCloseEvent;

    bool m_isHooked = false;
    /// Its own node first, then the extra objects; empty while it is not shown.
    std::vector<OriData> m_oriDatas;
    Ref<UITutorialExpand> m_expandResource;
};

} // namespace orefall
