#pragma once

#include "data/enums/Quest.h"
#include "framework/core/Singleton.h"
#include "framework/ui/TextSelector.h"
#include "server/TutorialStatus.h"

#include <map>

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
} // namespace engine

namespace CorvaneHelper {
class UIMsgBox;
}

namespace orefall {

class UITutorialTrigger;
struct TutorialRow;

/// The tutorial's overlay. It shows a step once that is current and its trigger has registered, in either order.
/// Screens ask its static functions, which also answer while there is no overlay.
class UITutorialHelper : public MonoSingleton<UITutorialHelper>, public TutorialStatus {
public:
    NESTED_ENUM(eAnchor, LT, LB, RT, RB, CT, CB, C);

    /// Whether no tutorial is running: there is no overlay, or it is hidden.
    static bool isInactive() { return isNullInstance() || !instance()->node().isActiveSelf(); }
    /// Whether the tutorial is running and has reached that step.
    static bool isAtStep(eTutorialId id) { return !isInactive() && instance()->curId() == id; }
    /// On a save's first start, before the colony loads: places the overlay and hands the first hub to the aliens.
    static void create();

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    /// In each new scene, once its canvases are known.
    virtual void initialize();
    /// Each begins a step: the first of the table, or the one named.
    virtual void createFirstTrigger() = 0;
    virtual void createTrigger(eTutorialId tutorialId) = 0;

    eTutorialId curId() const { return m_curId; }
    bool isRunning() const { return m_curId != eTutorialId::None; }
    void checkBegin();
    void setCurrentId(eTutorialId id);

    /// A second trigger for one step is ignored.
    void addTutorial(UITutorialTrigger& trigger, bool isCurrent);
    void removeTutorial(const UITutorialTrigger& trigger);
    Ref<UITutorialTrigger> findTutorialObject(eTutorialId id) const;
    bool isExistTutorialObject(eTutorialId id) const { return findTutorialObject(id) != nullptr; }

    virtual void onNext() { setNextId(); }
    virtual void onSkip() { openSkipMsgBox(); }
    void setActiveTutorial(bool isActive) { node().setActive(isActive); }
    /// What dims the screen around a step: what it dims is still to be read.
    bool isDimming(const Node& node) const;

protected:
    void onCreate() override;
    void onUpdate() override;
    /// Places a shown step anew once the rows have followed the world to where the new size has it.
    void onLateUpdate() override;
    void onScreenResize() override { m_isPlacedForOldSize = true; }
    void onDestroy() override;

    virtual void setActiveChilds(bool isActive);
    virtual void createContent(UITutorialTrigger& trigger);
    virtual void endDescriptionTyping() {}
    virtual void skip() = 0;
    virtual void setComplete(eTutorialId curId);

    Ptr<const TutorialRow> curRow() const;
    void setNextId();
    void destroyStep(eTutorialId id, bool isCreateManuallyNextStep);

private:
    /// The area that closes a step, and its caption.
    struct Next {
        Ref<Node> gameObject, text;

        void describe(Fields& fields) { fields("gameObject", gameObject)("text", text); }
    };

    struct Description {
        Ref<Node> gameObject;
        Ref<CanvasGroup> canvasGroup;
        TextSelector title, body;
        bool isTypingEffect = false;
        float typingEffectSpeed = 0.05f; ///< Seconds for each character.
        RoutineHandle coTypingEffec;

        void describe(Fields& fields);
    };

    struct Skip {
        Ref<Node> button;
        float activeDelay = 2;

        void describe(Fields& fields) { fields("button", button)("activeDelay", activeDelay); }
    };

    bool isTutorialRunning() const override { return !isInactive(); }
    void checkCreateContent(eTutorialId id);
    Routine coCreateContent(Ref<UITutorialTrigger> trigger);

    void setDescription(int titleId, int bodyId);
    /// Keeps the portrait shown when the step names none.
    void setNpc(int npcId);
    Routine coTypingEffect();
    Routine coFadeInDescription(float showWait);
    void setHideUI(const UITutorialTrigger& trigger);
    void setHand(const UITutorialTrigger& trigger);
    /// Whether the description box, its portrait too, stays within the safe area at the place for that anchor.
    bool isDescriptionInView(eAnchor anchor) const;
    void placeDescription(const UITutorialTrigger& trigger);

    bool isSkipOffered() const;
    void setSkipButton(const UITutorialTrigger& trigger);
    Routine coActiveSkipButton();
    void openSkipMsgBox();
    void closeSkipWindow();

    Ref<Canvas> m_canvas;
    Ref<Node> m_block, m_contents, m_hand;
    Ref<Image> m_bg, m_npc;
    RoutineHandle m_coActiveSkipButton;
    Next m_next;
    Description m_description;
    Skip m_skip;
    bool m_isEnableFadeInDescription = true;
    bool m_isEnableFadeInBg = true;
    std::vector<Ref<Node>> m_descriptionAnchors, m_skipAnchors;

    std::map<eTutorialId, Ref<UITutorialTrigger>> m_tutorialObjects;
    eTutorialId m_curId = eTutorialId::None;
    eTutorialId m_shownId = eTutorialId::None;
    eTutorialId m_endTutorialId = eTutorialId::None;
    Ref<UIMsgBox> m_skipMsgBox;
    Color m_initBgColor;
    bool m_isPlacedForOldSize = false;
};

} // namespace orefall
