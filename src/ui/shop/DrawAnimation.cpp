/*
 * Plays the opening of a draw: a chest falls, shakes and opens, then a card enters and flips to
 * show the result. The window runs this as a coroutine, while Chest and UIDrawCard report the end
 * of a motion through animation events; beginMotion and motionEnd turn those callbacks into waits.
 * A single result gets a short routine, several get one with a counter, a skip button and a
 * closing layout of cards. The derived windows unpack their data and call load, which must run
 * before open, since open picks the routine by the number of results.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "model/GrantResults.h"
#include "server/Requests.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/shop/DrawWindows.h"
#include "ui/shop/ShopWindowData.h"

namespace orefall {

/// The model of a draw's chest: it falls, shakes and bursts open.
class Chest : public Component {
public:
    // The enumerators' names are passed to the animator as text, so renaming one here means
    // renaming the animator's state as well.
    NESTED_ENUM(eMotion, Falling, Idle, Open);

    void describe(Fields& fields) override { fields("m_animator", m_animator)("m_renderers", m_renderers); }
    // Makes the private handler reachable under this name, so the text must match the event set in
    // the animation.
    void expose(Methods& methods) override { methods("onCardOpenAnimationEvent", &Chest::onCardOpenAnimationEvent); }

    void setMaterial(int materialId)
    {
        for (const Ref<Renderer>& renderer : m_renderers)
            renderer->setMaterial(GameResourceHelper::loadMaterial(materialId));
    }

    /// `Open` calls back when the lid has come up.
    void playMotion(eMotion motion, std::function<void()> callback = {})
    {
        // Idle starts the shaking sound and Open stops it. A chest that is abandoned in between
        // needs a call of stopShakeSound, as onSkip does.
        switch (motion) {
        case eMotion::Falling: GameSoundHelper::instance()->playShare(eSfx::drop_chest); break;
        case eMotion::Idle: GameSoundHelper::instance()->playSingle(eSfx::shake_chest); break;
        case eMotion::Open: stopShakeSound(); break;
        }
        // Replaces the earlier callback even when the new one is empty, so Falling and Idle drop
        // what a former Open had stored.
        m_motionCallback = std::move(callback);
        m_animator->play(enumName(motion));
    }

    // Static because it needs no chest: the sound is stopped through the helper by its id.
    static void stopShakeSound() { GameSoundHelper::instance()->stop(eSfx::shake_chest, true); }

private:
    // The callback stays stored after the call, unlike that of a card. The next playMotion
    // replaces it.
    void onCardOpenAnimationEvent()
    {
        GameSoundHelper::instance()->playShare(eSfx::open_chest);
        if (m_motionCallback)
            m_motionCallback();
    }

    Ref<Animator> m_animator;
    std::vector<Ref<Renderer>> m_renderers;
    std::function<void()> m_motionCallback;
};

/// A drawn card: it enters face down and flips, or opens by itself in the layout of a ten-draw.
class UIDrawCard : public Component {
public:
    // These names reach the animator as text too, and have to match its states.
    NESTED_ENUM(eMotion, Default, Enter, Flip, SelfOpen);
    using Callback = std::function<void()>;

    /// Filled in, and hidden.
    static Ref<UIDrawCard> create(Ref<Node> parent, const Ptr<LocalAddResult>& result)
    {
        // A result of another type than Mercenary gets the booster card, whose initialize reads it
        // as a LocalAddItemResult.
        const bool isMercenary = result->type() == LocalAddResult::eType::Mercenary;
        const auto card = GameResourceHelper::instance()->instantiate<UIDrawCard>(
            isMercenary ? eResource::UIMercenaryDrawCard : eResource::UIBoosterDrawCard, parent);
        card->initialize(result);
        card->node().setActive(false);
        return card;
    }

    void describe(Fields& fields) override
    {
        fields("m_animator", m_animator)("m_cardIcon", m_cardIcon)("m_gradeBg", m_gradeBg)("m_name", m_name);
        fields("m_backGlow", m_backGlow)("m_rays", m_rays);
    }

    void expose(Methods& methods) override
    {
        // Enter ends straight in onMotionEnd. The flip has a handler of its own, since it must
        // also clear m_isFlipping.
        methods("onEnterEndAnimationEvent", &UIDrawCard::onMotionEnd);
        methods("onFlipEndAnimationEvent", &UIDrawCard::onFlipEndAnimationEvent);
    }

    // The window calls this again on the same card for each chest, so an override must set each
    // element anew and leave nothing of the former result.
    virtual void initialize(const Ptr<LocalAddResult>& result) = 0;
    void enter(Callback callback) { playMotion(eMotion::Enter, std::move(callback)); }

    /// Ignored while a flip runs.
    void flip(Callback callback)
    {
        // The callback of an ignored call is dropped and does not run, so a caller that waits for
        // it can ask isFlipping first.
        if (m_isFlipping)
            return;
        m_isFlipping = true;
        GameSoundHelper::instance()->playShare(eSfx::flip_card);
        playMotion(eMotion::Flip, std::move(callback));
    }

    bool isFlipping() const { return m_isFlipping; }

    void selfOpen()
    {
        GameSoundHelper::instance()->playShare(eSfx::sort_result);
        // Passes an empty callback: the window paces these cards by time and does not wait for
        // their motion to end.
        playMotion(eMotion::SelfOpen, {});
    }

protected:
    void setCardIcon(int spriteId) { GameResourceHelper::instance()->setSprite(m_cardIcon, spriteId); }

    /// The background and glow in the colour of the grade, and the name.
    void setFace(eGrade grade, std::string_view name)
    {
        m_gradeBg->setSprite(GameResourceHelper::instance()->getChestGradeBg(grade));
        m_name.setText(name);
        const Color glow = GameResourceHelper::getBackGlowEffectColor(grade);
        m_backGlow->setStartColor(glow);
        m_rays->setColor(glow);
    }

private:
    void playMotion(eMotion motion, Callback callback)
    {
        m_motionCallback = std::move(callback);
        m_animator->play(enumName(motion));
    }

    void onMotionEnd()
    {
        // The callback is moved out before it runs. It can then start another motion and store a
        // new callback, which would be lost if the member were cleared afterwards.
        if (const Callback callback = std::exchange(m_motionCallback, {}))
            callback();
    }

    void onFlipEndAnimationEvent()
    {
        // Cleared before the callback, so that the callback itself may start the next flip.
        m_isFlipping = false;
        onMotionEnd();
    }

    Ref<Animator> m_animator;
    Ref<Image> m_cardIcon, m_gradeBg, m_rays;
    TextSelector m_name;
    Ref<ParticleSystem> m_backGlow;
    Callback m_motionCallback;
    bool m_isFlipping = false;
};

/// The card of a drawn mercenary.
class UIMercenaryDrawCard : public UIDrawCard {
public:
    void describe(Fields& fields) override
    {
        UIDrawCard::describe(fields);
        fields("m_gradeIcon", m_gradeIcon)("m_attackType", m_attackType)("m_attackRangeType", m_attackRangeType);
        fields("m_new", m_new);
    }

    void initialize(const Ptr<LocalAddResult>& result) override
    {
        GameResourceHelper& resources = *GameResourceHelper::instance();
        const auto drawn = result.cast<LocalAddMercenaryResult>();
        const auto row = getRow<MercenaryRow>(drawn->mercenaryId);
        setCardIcon(row->m_spriteId);
        setGradeIcon(row->m_grade);
        // The name is shown as it stands in the row, while the booster's card looks its name up
        // through StringHelper.
        setFace(row->m_grade, row->m_name);
        m_attackType->setSprite(resources.getSprite(row->m_attackType));
        m_attackRangeType->setSprite(resources.getSprite(row->m_attackRangeType));
        // Set in both cases, because a reused card may still show the mark of the mercenary
        // before.
        m_new->setActive(drawn->isNew);
    }

private:
    void setGradeIcon(eGrade grade) { m_gradeIcon->setSprite(GameResourceHelper::instance()->getSprite(grade)); }

    Ref<Image> m_gradeIcon, m_attackType, m_attackRangeType;
    Ref<Node> m_new;
};

/// The card of a drawn booster.
class UIBoosterDrawCard : public UIDrawCard {
public:
    void describe(Fields& fields) override
    {
        UIDrawCard::describe(fields);
        fields("m_duration", m_duration)("m_multiple", m_multiple);
    }

    void initialize(const Ptr<LocalAddResult>& result) override
    {
        // Only the first item of the result is shown, so the list must not be empty.
        const int itemId = result.cast<LocalAddItemResult>()->items().at(0).id;
        const auto item = getRow<ItemRow>(itemId);
        // The item's id is also the key of its boost row: one table gives the picture, grade and
        // name, the other the duration and multiple.
        const auto boost = getRow<BoostRow>(itemId);
        setCardIcon(item->m_spriteId);
        setFace(item->m_grade, StringHelper::get(item->m_nameId));
        m_duration.setText(toBoostDuration(boost->m_duration));
        m_multiple.setText(StringHelper::toMultiple(boost->m_multiple));
    }

private:
    TextSelector m_duration, m_multiple;
};

/// Opens a chest for each result of a draw. Several can be skipped, and end with all their cards laid out. It runs on
/// real time: on a planet a window beneath it, out of reach, can hold the game's time.
class UIDrawAnimationWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_chestParent", m_chestParent)("m_cardParent", m_cardParent)("m_close", m_close)("m_skip", m_skip);
        fields("m_touchToOpen", m_touchToOpen)("m_touchText", m_touchText)("m_lastDrawCount", m_lastDrawCount);
        // The key of m_stage is "m_data", unlike the other fields, whose keys equal their members'
        // names. Data that fill the fields have to use the key.
        fields("m_data", m_stage)("m_resultCardsParent", m_resultCardsParent);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onTouchToOpen", &UIDrawAnimationWindow::onTouchToOpen)("onSkip", &UIDrawAnimationWindow::onSkip);
    }

    void open() override
    {
        UIGameWindow::open();
        // Needs the results from load: their number picks the routine, and coDrawOne takes the
        // first without a check.
        startRoutine(isTenDraw() ? coDrawTen() : coDrawOne());
    }

    void onClose() override
    {
        m_chest->node().setActive(false);
        // Until then a restart shows the draw again.
        tryRequest(Req_SeenDraw{});
        // Reached even if the request fails, since its result is not looked at.
        UIGameWindow::onClose();
    }

protected:
    void load(int chestShopId, std::vector<Ptr<LocalAddResult>> results)
    {
        // Stored first, because loadCard reads the first result and isTenDraw the size. An empty
        // list makes loadCard throw.
        m_results = std::move(results);
        loadCard();
        loadChest(chestShopId);
        // The close button stays hidden until a routine, or the layout after a skip, has come to
        // its end.
        m_close->setActive(false);
        m_lastDrawCount.gameObject->setActive(isTenDraw());
        m_skip->setActive(isTenDraw());
        if (isTenDraw()) {
            setChestIcon(chestShopId);
            loadResultCards(m_results);
        }
    }

private:
    /// The counter of the chests still to come.
    struct LastDrawCount {
        Ref<Node> gameObject;
        Ref<Image> chestIcon;
        TextSelector count;

        void describe(Fields& fields) { fields("gameObject", gameObject)("chestIcon", chestIcon)("count", count); }
    };

    /// Seconds between two steps.
    static constexpr float beat = 0.5f;

    // The number ten is not checked: 1 result gives the short routine, while 2 results are treated
    // just like 10.
    bool isTenDraw() const { return m_results.size() > 1; }

    /// The single card, hidden until its chest opens.
    void loadCard() { m_card = UIDrawCard::create(m_cardParent, m_results.at(0)); }

    void loadChest(int chestShopId)
    {
        m_chest = GameResourceHelper::instance()->instantiate<Chest>(eResource::Chest, m_chestParent);
        m_chest->setMaterial(getRow<ChestShopRow>(chestShopId)->m_chestMaterialId);
        m_chest->node().setActive(false);
    }

    /// One hidden card in each slot of the final layout.
    void loadResultCards(const std::vector<Ptr<LocalAddResult>>& results)
    {
        // Each result needs a slot, as `at` throws beyond the last one. Cards are appended without
        // clearing the list, so a second load would add to the first.
        for (std::size_t i = 0; i < results.size(); ++i)
            m_resultCards.push_back(UIDrawCard::create(m_resultCardsParent.at(i), results[i]));
    }

    void setChestIcon(int chestShopId)
    {
        GameResourceHelper::instance()->setSprite(m_lastDrawCount.chestIcon,
                                                  getRow<ChestShopRow>(chestShopId)->m_iconId);
    }

    /// The chests still to come.
    void setLastDrawCount(int count) { m_lastDrawCount.count.setText(StringHelper::toX(count)); }

    void onTouchToOpen()
    {
        // Ends the wait in coAwaitTouch, which watches this flag. The prompt is hidden at once, so
        // it takes one touch.
        m_isTouchToOpen = true;
        m_touchToOpen->setActive(false);
    }

    void onSkip()
    {
        // The chest may be shaking when the player skips, and its Open motion, which would end the
        // sound, will no longer come.
        Chest::stopShakeSound();
        // The running draw must stop before the layout starts, or both would go on changing the
        // same nodes.
        stopAllRoutines();
        startRoutine(coSkip());
    }

    Routine coSkip()
    {
        hideStage();
        co_await coResultCardSelfOpen();
    }

    void hideStage()
    {
        // Hiding the stage takes the chest and the single card away with it, at whatever step they
        // are.
        for (const Ref<Node>& part : {m_skip, m_stage, m_touchToOpen, m_lastDrawCount.gameObject})
            part->setActive(false);
    }

    Routine coDrawOne()
    {
        co_await coOpen(m_results.front(), true);
        co_await realSeconds(beat);
        m_close->setActive(true);
    }

    Routine coDrawTen()
    {
        for (std::size_t i = 0; i < m_results.size(); ++i) {
            // With 10 results the first chest shows 10 - 0 - 1 = 9 still to come, and the last 10
            // - 9 - 1 = 0.
            setLastDrawCount(static_cast<int>(m_results.size() - i - 1));
            // Only the first chest waits for a touch to open. The later ones follow the touch that
            // ended the card before.
            co_await coOpen(m_results[i], i == 0);
            co_await coAwaitTouch("tap_to_continue");
            co_await realSeconds(beat);
        }
        // Hidden first, so that no skip can break into the shrinking below.
        m_skip->setActive(false);
        // Shrinks the stage from full size to nothing within one beat, half a second, before the
        // layout takes its place.
        co_await CoroutineHelper::coChangeValue(1, 0, CoroutineHelper::createTimeType(beat, true),
                                                [this](float scale, bool) { m_stage->setLocalScale(Vec3(scale)); });
        hideStage();
        co_await coResultCardSelfOpen();
    }

    // The result is taken by value because the coroutine goes on after the call has returned, and
    // a reference could outlive what it refers to. Three beats, 1.5 seconds, pass before the chest
    // may open; the first chest adds the wait for a touch and one more second.
    Routine coOpen(Ptr<LocalAddResult> result, bool isFirst)
    {
        // From the second chest on, the card still shows the result before and must go before the
        // next chest falls.
        m_card->node().setActive(false);
        co_await realSeconds(beat);
        m_chest->node().setActive(true);
        m_chest->playMotion(Chest::eMotion::Falling);
        co_await realSeconds(beat);
        m_chest->playMotion(Chest::eMotion::Idle);
        co_await realSeconds(beat);
        if (isFirst) {
            co_await coAwaitTouch("tap_to_open");
            co_await realSeconds(2 * beat);
        }
        // The argument is evaluated before the call, so the flag is already up when the motion
        // starts. Raising it afterwards could cover an early callback, and the wait would not end.
        m_chest->playMotion(Chest::eMotion::Open, beginMotion());
        co_await motionEnd();
        // Filled again while it is still hidden, so the player does not see the face change.
        m_card->initialize(result);
        m_card->node().setActive(true);
        m_card->enter(beginMotion());
        co_await motionEnd();
        m_card->flip(beginMotion());
        co_await motionEnd();
    }

    /// The callback that ends the wait of `motionEnd`.
    std::function<void()> beginMotion()
    {
        m_isInMotion = true;
        return bound([this] { m_isInMotion = false; });
    }

    Wait motionEnd()
    {
        // Waits on the flag and not on the callback itself, so a motion that ended before the wait
        // began is not missed.
        return until([this] { return !m_isInMotion; });
    }

    Routine coAwaitTouch(const char* promptCode)
    {
        // Must be cleared before the prompt appears: the touch on the former prompt left it true,
        // and the wait would end at once.
        m_isTouchToOpen = false;
        m_touchText.setText(StringHelper::get(promptCode));
        m_touchToOpen->setActive(true);
        co_await until([this] { return m_isTouchToOpen; });
    }

    // Both the skip and the full run of a draw end here, so the close button appears in either
    // case. Ten cards take 10 x 0.1 = 1 second, and the button follows half a second later.
    Routine coResultCardSelfOpen()
    {
        constexpr float cardInterval = 0.1f;
        for (const Ref<UIDrawCard>& card : m_resultCards) {
            // The card has been hidden since it was created, and is shown before its motion
            // starts.
            card->node().setActive(true);
            card->selfOpen();
            co_await realSeconds(cardInterval);
        }
        co_await realSeconds(beat);
        m_close->setActive(true);
    }

    Ref<Node> m_chestParent, m_cardParent, m_close, m_touchToOpen, m_skip;
    /// Holds the chest and the single card.
    Ref<Node> m_stage;
    TextSelector m_touchText;
    LastDrawCount m_lastDrawCount;
    // The slots of the final layout, matched to the results by index.
    std::vector<Ref<Node>> m_resultCardsParent;

    std::vector<Ptr<LocalAddResult>> m_results;
    Ref<Chest> m_chest;
    // One card serves all chests of a draw. Its class is chosen from the first result, so the
    // others must be of the same type.
    Ref<UIDrawCard> m_card;
    // Stays empty for a single result.
    std::vector<Ref<UIDrawCard>> m_resultCards;
    // True from beginMotion until the callback it returned has run. There is one flag, so only one
    // motion can be waited for at a time.
    bool m_isInMotion = false;
    bool m_isTouchToOpen = false;
};

/// Shows a draw of mercenaries.
class UIMercenaryDrawAnimationWindow : public UIDrawAnimationWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIDrawAnimationWindow::initialize(data);
        // Read after the base class has been given the data, as dataAs takes no argument of its
        // own.
        const auto draw = dataAs<UIMercenaryDrawAnimationWindowData>();
        load(draw->mercenaryShopId, draw->results);
    }
};

/// Shows a draw of boosters.
class UIBoosterDrawAnimationWindow : public UIDrawAnimationWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIDrawAnimationWindow::initialize(data);
        const auto draw = dataAs<UIBoosterDrawAnimationWindowData>();
        load(draw->boosterShopId, draw->results);
    }

    void onClose() override
    {
        // Sent when the window closes and not when the draw is made, so whoever listens hears of
        // it after the animation.
        sendMessage(eUIMessage::DrawBooster);
        UIDrawAnimationWindow::onClose();
    }
};

// Only the concrete classes are registered. UIDrawCard has a pure virtual initialize, and
// UIDrawAnimationWindow depends on a derived class to call load.
REGISTER_COMPONENT(Chest);
REGISTER_COMPONENT(UIMercenaryDrawCard);
REGISTER_COMPONENT(UIBoosterDrawCard);
REGISTER_COMPONENT(UIMercenaryDrawAnimationWindow);
REGISTER_COMPONENT(UIBoosterDrawAnimationWindow);

} // namespace orefall
