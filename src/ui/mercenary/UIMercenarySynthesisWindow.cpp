/*
 * Merges three mercenaries into one of the next grade, by way of three windows. The main window
 * gathers the sources in its slots and opens a question with their uuids; agreeing there sends the
 * request and passes the result back by message. The main window then plays the effect, and when
 * the clip ends it empties the slots and opens the result window. Closing that one reports the
 * synthesis as seen and shows any energy core refund, either directly or by a message back to the
 * main window. Two quest guides follow whether the slots are full.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/GameTexts.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "framework/ui/widgets/UITab.h"
#include "model/GameHelper.h"
#include "model/progress/Progress.h"
#include "server/Requests.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/mercenary/MercenaryActions.h"
#include "ui/mercenary/SynthesisPicking.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

namespace {

constexpr float toastSeconds = 3;
constexpr auto keepBelow = UIWindowData::eInactiveCurrent::None;

/// What the question before a synthesis is opened with.
struct UIMercenarySynthesisConfirmWindowData : UIGameWindowData {
    // Sent unchanged in the synthesis request once the player agrees.
    std::vector<Uuid> sourceMercenaryUuids;
    eGrade sourceGrade = eGrade::None;
    // None hides the type icon. The other values have to count from 1, as the icon arithmetic in
    // initialize relies on it.
    eAttackType attackType = eAttackType::None;
};

/// Names the grade that a synthesis will give, and carries it out.
class UIMercenarySynthesisConfirmWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_tip", m_tip)("m_resultAttackType", m_resultAttackType)("m_resultGrade", m_resultGrade);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onOk", &UIMercenarySynthesisConfirmWindow::onOk);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        GameResourceHelper& resources = *GameResourceHelper::instance();
        const auto plan = dataAs<UIMercenarySynthesisConfirmWindowData>();
        // Kept for onOk, which runs later, when `plan` is out of scope.
        m_sourceMercenaryUuids = plan->sourceMercenaryUuids;
        // The next enum value is taken as the next grade, so the grades must stay numbered without
        // gaps: a source grade of value 2 announces the grade of value 3.
        const auto grade = static_cast<eGrade>(toInt(plan->sourceGrade) + 1);
        m_tip.setText(StringHelper::get("acqusition_one_mercenary", StringHelper::get(grade)));
        m_resultGrade->setSprite(resources.getSprite(grade));
        m_resultAttackType->node().setActive(plan->attackType != eAttackType::None);
        if (plan->attackType != eAttackType::None) {
            // The type icons must follow each other in the order of eAttackType: value 1 gives
            // Icon_Synthesis_Result_Defensive itself, and value 3 gives the icon two places after
            // it.
            resources.setSprite(m_resultAttackType,
                                toInt(eResource::Icon_Synthesis_Result_Defensive) + toInt(plan->attackType) - 1);
        }
    }

private:
    // On failure the question stays open. On success it closes before the message goes out, so
    // that the effect started by showSynthesis is not played behind it.
    void onOk()
    {
        const auto res = tryRequest(Req_SynthesisMercenary{.sourceMercenaryUuids = m_sourceMercenaryUuids});
        if (!res)
            return;
        onClose();
        sendMessage(eUIMessage::SynthesisMercenary, res->synthesisMercenary, res->energyCore, res->returnEnergyCore);
        announceBarracksChange(res->enableSynthesisMercenaryCount);
    }

    TextSelector m_tip;
    Ref<Image> m_resultAttackType, m_resultGrade;
    std::vector<Uuid> m_sourceMercenaryUuids;
};
REGISTER_COMPONENT(UIMercenarySynthesisConfirmWindow);

// The two amounts go different ways: `energyCore` is set on the given currency display, while
// `returnEnergyCore` appears only in the toast.
void showRefund(eCurrencyValueId display, const Ptr<LocalBigMoneyItem>& energyCore, const BigInteger& returnEnergyCore,
                Ref<Node> from)
{
    postMsg<SetCurrencyItemMsg>(display, energyCore, from);
    UISynthesisReturnCurrencyToastMsg::createSynthesisReturnToast(returnEnergyCore, toastSeconds);
}

/// Presents the new mercenary. The refund is shown when it closes.
class UIMercenarySynthesisResultWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_grade", m_grade)("m_name", m_name)("m_mercenaryItemParent", m_mercenaryItemParent);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto result = dataAs<UIMercenarySynthesisResultWindowData>();
        const auto& mercenary = result->mercenary;
        // The refund is put aside here, since it is not shown until onClose.
        m_energyCore = result->energyCore;
        m_returnEnergyCore = result->returnEnergyCore;
        m_isShownAgain = result->isShownAgain;
        m_grade->setSprite(GameResourceHelper::instance()->getSprite(mercenary->grade()));
        m_name.setText(getRow<MercenaryRow>(mercenary->id())->m_name);
        m_mercenaryItemParent->show(mercenary);
    }

    void onClose() override
    {
        // The synthesis window opens this one with m_isShownAgain false, so its refund goes back
        // by message to showInSideRefund, which uses the InSide display. A result shown again
        // updates the Main display directly. A refund of 0 shows nothing.
        if (m_returnEnergyCore > 0 && m_isShownAgain)
            showRefund(eCurrencyValueId::Main, m_energyCore, m_returnEnergyCore, &node());
        else if (m_returnEnergyCore > 0)
            sendMessage(eUIMessage::ReturnSynthesisMercenaryCurrency, m_energyCore, m_returnEnergyCore);
        // Until then a restart shows the result again.
        tryRequest(Req_SeenSynthesis{});
        // Comes last, because a refund shown above still starts from this window's node.
        UIGameWindow::onClose();
    }

private:
    Ref<Image> m_grade;
    TextSelector m_name;
    Ref<UIMercenaryItemHolder> m_mercenaryItemParent;
    Ptr<LocalBigMoneyItem> m_energyCore;
    BigInteger m_returnEnergyCore = 0;
    bool m_isShownAgain = false;
};
REGISTER_COMPONENT(UIMercenarySynthesisResultWindow);

/// Whirls the sources' cards into one flash, with touches blocked.
class UIMercenarySynthesisEffect : public Component {
public:
    // The name of Active is handed to the animator as the state to play, so renaming it here means
    // renaming that state too.
    NESTED_ENUM(eMotion, Default, Active);

    void describe(Fields& fields) override { fields("m_animator", m_animator)("m_cards", m_cards); }

    void expose(Methods& methods) override
    {
        methods("onRunAnimationEvent", &UIMercenarySynthesisEffect::onRunAnimationEvent);
        // This event has to arrive for the effect to finish: its handler alone runs the callback.
        methods("onEndAnimationEvent", &UIMercenarySynthesisEffect::onEndAnimationEvent);
    }

    // Starts the effect; `callback` runs once, when the clip ends. There must be a card for each
    // source, as at() throws when the sources outnumber the cards.
    void active(const LocalMercenaries& sources, std::function<void()> callback)
    {
        for (std::size_t index = 0; index < sources.size(); ++index)
            m_cards.at(index)->show(sources[index]);
        // Stored before the clip starts, because a set callback is what marks the effect as
        // pending for interrupt and onEnable.
        m_activeCallback = std::move(callback);
        play();
    }

    /// For a window that another may hide: the clip would never reach its end, nor the block be lifted.
    void interrupt()
    {
        // The callback is kept, so that onEnable can play the clip again when the window returns.
        // With no effect pending, a block set by someone else is left alone.
        if (m_activeCallback)
            postMsg<SetActiveSceneBlockMsg>(false);
    }

protected:
    // Resumes an interrupted effect by playing the clip anew and blocking touches again, so that
    // the end event and the callback still come. The cards keep what active put on them. With no
    // callback pending, enabling does nothing.
    void onEnable() override
    {
        if (m_activeCallback)
            play();
    }

private:
    void play()
    {
        postMsg<SetActiveSceneBlockMsg>(true);
        GameSoundHelper::instance()->playShare(eSfx::start_synthesis);
        m_animator->play(enumName(eMotion::Active), 0);
    }

    void onRunAnimationEvent() { GameSoundHelper::instance()->playShare(eSfx::run_synthesis); }

    void onEndAnimationEvent()
    {
        // Lifted before the callback, which opens a window that the player has to be able to
        // touch.
        postMsg<SetActiveSceneBlockMsg>(false);
        GameSoundHelper::instance()->playShare(eSfx::result_synthesis);
        // The member is emptied before the call, so that a later onEnable does not replay a
        // finished effect. The event needs a pending callback, since calling an empty
        // std::function throws.
        std::exchange(m_activeCallback, nullptr)();
    }

    Ref<Animator> m_animator;
    std::vector<Ref<UIMercenaryItemHolder>> m_cards;
    // Set from active until the clip ends, also while the window is hidden in between. Empty means
    // that no effect is pending.
    std::function<void()> m_activeCallback;
};
REGISTER_COMPONENT(UIMercenarySynthesisEffect);

/// Turns three mercenaries of one grade and kind into one of the next grade. The rules do not check the sources: this
/// window alone keeps them alike, alive and distinct.
class UIMercenarySynthesisWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_tab", m_tab)("m_slots", m_slots)("m_scrollView", m_scrollView)("m_synthesis", m_synthesis);
        fields("m_synthesisEffect", m_synthesisEffect)("m_enableSynthesisCount", m_enableSynthesisCount);
    }

    void expose(Methods& methods) override
    {
        using Self = UIMercenarySynthesisWindow;
        UIGameSubCurrencyWindow::expose(methods);
        methods("onAutoDeploy", &Self::onAutoDeploy)("onUndeployAll", &Self::onUndeployAll);
        methods("onSynthesis", &Self::onSynthesis)("onOpenShopWindow", &Self::onOpenShopWindow);
        methods("onSelectTab", &Self::onSelectTab);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        // Nothing has been chosen yet; followSlots turns the button on once the slots are full.
        m_synthesis->setInteractable(false);
        m_tab->initialize();
        m_tab->setTab(eAttackTypeTab::All);
        // If this fails the text stays as it is, and a later SetEnableSynthesisMercenaryCount
        // message can still fill it in.
        if (const auto res = tryRequest(Req_GetEnableSynthesisMercenaryCount{}))
            setEnableSynthesisCount(res->count);
    }

    void suspend() override { m_synthesisEffect->interrupt(); }

    bool isFull() const { return m_slots->isFull(); }

protected:
    void initMessage() override
    {
        using Self = UIMercenarySynthesisWindow;
        // A single uuid is wrapped into a list of one, so that both deploy messages take the same
        // path.
        registMessage(eUIMessage::DeploySynthesisMercenary, [this](Uuid uuid) { deploy({uuid}); });
        registMessage(eUIMessage::DeploySynthesisMercenaries, &Self::deploy);
        registMessage(eUIMessage::UndeploySynthesisMercenary, &Self::undeploy);
        registMessage(eUIMessage::SynthesisMercenary, &Self::showSynthesis);
        registMessage(eUIMessage::ReturnSynthesisMercenaryCurrency, &Self::showInSideRefund);
        registMessage(eUIMessage::UpdateBarracksInfo, &Self::fillList);
        registMessage(eUIMessage::SetEnableSynthesisMercenaryCount, &Self::setEnableSynthesisCount);
    }

private:
    // The tab's item ids must match the values of eAttackTypeTab, as they are cast without a
    // check.
    eAttackTypeTab attackTypeTab() const { return static_cast<eAttackTypeTab>(m_tab->selectTabItemId()); }
    eAttackType getCurrentAttackType() const { return GameHelper::geteAttackTypeTabToAttackType(attackTypeTab()); }
    void fillList() { m_scrollView->setAttackType(attackTypeTab()); }
    void setEnableSynthesisCount(int count) { m_enableSynthesisCount.setText(std::to_string(count)); }
    void onOpenShopWindow() { gameUI().openShopWindow(eShopTab::Mercenary); }

    void onSelectTab(UITab::Click)
    {
        fillList();
        m_scrollView->scrollToTop();
    }

    // followSlots runs once after the whole set, so that the button, the guides and the sorting
    // see the final slots and not each step.
    void deploy(const std::vector<Uuid>& uuids)
    {
        for (const Uuid uuid : uuids)
            m_slots->deploy(uuid);
        followSlots();
    }

    void undeploy(Uuid uuid)
    {
        m_slots->undeploy(uuid);
        followSlots();
    }

    // Fills the list again as well, which undeploy does not. showSynthesis counts on that at the
    // end of its effect, when the sources have been used up.
    void onUndeployAll()
    {
        m_slots->undeployAll();
        followSlots();
        fillList();
    }

    // Has to follow each change of the slots, as it brings the button, the quest guides and the
    // order of the list into line with them. The first source stands for all, since the slots hold
    // one grade and kind; with no source left the sorting is undone.
    void followSlots()
    {
        m_synthesis->setInteractable(m_slots->isFull());
        UIQuestGuideHelper::checkActive();
        if (const LocalMercenaries sources = m_slots->mercenaries(); sources.empty())
            sendMessage(eUIMessage::UnsortSynthesisMercenary);
        else
            sendMessage(eUIMessage::SortSynthesisMercenary, sources.front()->grade(), sources.front()->kind());
    }

    // With only the first slot filled, its mercenary is kept and partners are drawn for it. Any
    // other state starts over: with two slots filled, both are emptied and a full set is drawn.
    // The drawn uuids go out as a message that this window's own deploy takes up.
    void onAutoDeploy()
    {
        std::vector<Uuid> uuids;
        if (m_slots->isOnlyFirstFilled()) {
            const Ptr<LocalMercenary> first = m_slots->mercenaries().front();
            uuids = m_scrollView->drawPartners(*first);
            uuids.insert(uuids.begin(), first->uuid());
        } else {
            // The slots are emptied and the list is filled again before the draw, which works on
            // that list.
            onUndeployAll();
            uuids = m_scrollView->drawFullSet();
        }
        if (uuids.empty())
            UIGameToastMsg::create("", StringHelper::get("not_enough_synthesis_mercenary"), toastSeconds);
        else
            sendMessage(eUIMessage::DeploySynthesisMercenaries, uuids);
    }

    void onSynthesis()
    {
        // Below, front() is read without a check, so anything short of full slots has to return
        // here.
        if (!m_slots->isFull())
            return;
        const auto data = GameUIHelper::makeWindowData<UIMercenarySynthesisConfirmWindowData>(
            eResource::UIMercenarySynthesisConfirmWindow, keepBelow);
        const LocalMercenaries sources = m_slots->mercenaries();
        for (const Ptr<LocalMercenary>& source : sources)
            data->sourceMercenaryUuids.push_back(source->uuid());
        data->sourceGrade = sources.front()->grade();
        // Taken from the chosen tab and not from the sources, so a tab that maps to None leaves
        // the question without a type icon even if the sources share one type.
        data->attackType = getCurrentAttackType();
        gameUI().openGameWindow(data);
    }

    void showSynthesis(const Ptr<LocalMercenary>& mercenary, const Ptr<LocalBigMoneyItem>& energyCore,
                       const BigInteger& returnEnergyCore)
    {
        // The cards are filled while the sources are still in the slots; the callback empties
        // these only when the clip ends. It captures its values by copy, as the parameters are
        // references that may be gone by then. The final false makes the result window send its
        // refund back here.
        m_synthesisEffect->active(m_slots->mercenaries(), bound([this, mercenary, energyCore, returnEnergyCore] {
                                      onUndeployAll();
                                      gameUI().openMercenarySynthesisResultWindow(mercenary, energyCore,
                                                                                  returnEnergyCore, false);
                                  }));
    }

    // Runs when the result window closes with a refund above 0.
    void showInSideRefund(const Ptr<LocalBigMoneyItem>& energyCore, const BigInteger& returnEnergyCore)
    {
        showRefund(eCurrencyValueId::InSide, energyCore, returnEnergyCore, &node());
    }

    Ref<UITab> m_tab;
    Ref<UIMercenarySynthesisSlots> m_slots;
    Ref<UIMercenarySynthesisScrollView> m_scrollView;
    Ref<UIInteractableButton> m_synthesis;
    Ref<UIMercenarySynthesisEffect> m_synthesisEffect;
    TextSelector m_enableSynthesisCount;
};
REGISTER_COMPONENT(UIMercenarySynthesisWindow);

/// A guide of the synthesis window: on its automatic choice until the slots are full, and then on the synthesis.
template <bool isForFull>
class SynthesisQuestGuide : public UIQuestGuide {
    // The window is looked up at each refresh, and with none among the parents the guide is off.
    // With full slots isFull() gives true, so the <true> guide shows and the <false> guide hides;
    // followSlots has this checked again after each change.
    void refresh(const LocalQuest& quest) override
    {
        const auto window = node().template findInParents<UIMercenarySynthesisWindow>();
        setActive(window && window->isFull() == isForFull, quest.questId());
    }
};

} // namespace

// Active with none, one or two of the three slots filled.
class UIMercenarySynthesisAutoQuestGuide : public SynthesisQuestGuide<false> {};
REGISTER_COMPONENT(UIMercenarySynthesisAutoQuestGuide);

// Takes over at the third filled slot and gives way again as soon as one is emptied.
class UIMercenarySynthesisQuestGuide : public SynthesisQuestGuide<true> {};
REGISTER_COMPONENT(UIMercenarySynthesisQuestGuide);

} // namespace orefall
