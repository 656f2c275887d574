/*
 * Runs the detail window of one mercenary, opened either for play or from the catalog. The window
 * requests the data for its location, gives the mercenary to the menu, and then fills the level,
 * the portrait half and the ability rows. The menu sends the level-up and repair requests itself;
 * after a level-up it hands the reply back through a callback, so the window redraws by the same
 * setMercenary that filled it at first. Other parts hear of these changes by messages, among them
 * the level-up effect and the model's repaired look.
 */
#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/ui/widgets/UIButtons.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/RepairProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryActions.h"
#include "ui/mercenary/UICharacterInfoAbility.h"
#include "ui/mercenary/UIMercenaryInfoMercenary.h"

namespace orefall {

namespace {

/// The buttons under a mercenary's information: level-up and repair for one's own, else the way to get it.
class UIMercenaryInfoMenu : public UIComponent {
public:
    using LevelUpCallback = std::function<void(const Res_LevelUpMercenary&)>;

    void describe(Fields& fields) override
    {
        fields("m_levelUp", m_levelUp)("m_maxLevel", m_maxLevel)("m_goToBuy", m_goToBuy);
        fields("m_levelUpCurrency", m_levelUpCurrency)("m_newCatalogReward", m_newCatalogReward);
        fields("m_recovery", m_recovery)("m_recoveryEffect", m_recoveryEffect);
    }

    void expose(Methods& methods) override
    {
        using Self = UIMercenaryInfoMenu;
        methods("onLevelUp", &Self::onLevelUp)("onRecovery", &Self::onRecovery)("onBuy", &Self::onBuy);
        methods("onGetNewCatalogReward", &Self::onGetNewCatalogReward);
    }

    // Hides all the parts, and setLocationStatus then switches on those that fit. It must
    // therefore come first: run afterwards, it would hide them again.
    void initialize(LevelUpCallback levelUpCallback)
    {
        m_levelUpCallback = std::move(levelUpCallback);
        m_recoveryEffect->setActive(false);
        m_levelUp->setActive(false);
        for (const Ref<Node>& part : {m_maxLevel, m_goToBuy, m_newCatalogReward.gameObject, m_recovery.gameObject})
            part->setActive(false);
    }

    /// `entry` is the catalog's, and none for a mercenary that was never owned or outside the catalog.
    void setLocationStatus(eMercenaryInfoLocation location, const Ptr<LocalMercenary>& mercenary,
                           const Ptr<LocalCatalog>& entry)
    {
        if (location == eMercenaryInfoLocation::Catalog)
            initCatalog(mercenary, entry);
        else
            initCommon(mercenary);
    }

protected:
    // Asks for the gems only if a level-up went through while the menu was in use. The exchange
    // clears the flag, so a second disposal sends no second request.
    void onDispose() override
    {
        if (!std::exchange(m_isNeedRefreshGem, false))
            return;
        if (const auto res = tryRequest(Req_GetCurrency{}))
            sendMessage(eUIMessage::RefreshGem, res->gem);
    }

private:
    // For a mercenary the player does not own, only the way to buy it is shown. The return comes
    // before the status requests, which need the uuid of an owned one, and before the currency
    // message is registered.
    void initCommon(const Ptr<LocalMercenary>& mercenary)
    {
        m_mercenary = mercenary;
        m_goToBuy->setActive(mercenary->isEmpty());
        if (mercenary->isEmpty())
            return;
        m_recovery.gameObject->setActive(true);
        setLevelUpStatus();
        setRecoveryCost();
        // Each currency touches just the button it pays for: energy cores the level-up, gold the
        // repair. A change in another currency causes no request.
        registMessage(eUIMessage::UpdateCurrency, [this](eCurrency currency) {
            if (currency == eCurrency::EnergyCore)
                setLevelUpStatus();
            else if (currency == eCurrency::Gold)
                setRecoveryCost();
        });
    }

    void initCatalog(const Ptr<LocalMercenary>& mercenary, const Ptr<LocalCatalog>& entry)
    {
        m_mercenary = mercenary;
        m_isExistInCatalog = entry != nullptr;
        m_newCatalogReward.gameObject->setActive(true);
        m_newCatalogReward.getReward->setInteractable(false);
        // The mark needs an entry that is no longer new. A null entry and a new one both leave it
        // hidden, and the null is caught first, before isNew is called on it.
        m_newCatalogReward.getComplete->setActive(m_isExistInCatalog && !entry->isNew());
        m_newCatalogReward.rewardGem.setText(
            std::to_string(tables().getGameSettingValueInt(GameSettingRow::eType::NewMercenaryRewardGem)));
    }

    struct NewCatalogReward {
        Ref<Node> gameObject, getComplete;
        Ref<UIInteractableButton> getReward;
        TextSelector rewardGem;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("getReward", getReward)("rewardGem", rewardGem);
            fields("getComplete", getComplete);
        }
    };

    struct Recovery {
        Ref<Node> gameObject;
        Ref<UIInteractableButton> button;
        TextSelector currencyValue;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("button", button)("currencyValue", currencyValue);
        }
    };

    // The highest level comes with the reply, so it is asked for anew on each call. The level-up
    // button and the maximum sign exclude each other; if the request is refused, both stay as they
    // were.
    void setLevelUpStatus()
    {
        const auto res = tryRequest(Req_GetMercenary{.mercenaryUuid = m_mercenary->uuid()});
        if (!res)
            return;
        const bool isMaxLevel = m_mercenary->isMaxLevel(res->maxMercenaryLevel);
        m_levelUp->setActive(!isMaxLevel);
        m_maxLevel->setActive(isMaxLevel);
        if (!isMaxLevel)
            setEnableLevelUpButtonStatus(res->energyCore->count());
    }

    void setEnableLevelUpButtonStatus(const BigMoney& energyCore)
    {
        // The price is that of the level to be reached: at level 4 it is calculated for 5. This is
        // why the caller skips the step at the highest level.
        const BigInteger cost = m_mercenary->getMercenaryUpgradeRow()->calcUpgradeCurrency(m_mercenary->level() + 1);
        m_levelUpCurrency.setText(StringHelper::toString(cost, "N0"));
        // Only the look: a refusal for want of energy cores leads to the shop.
        m_levelUp->setInteractable(energyCore >= BigMoney(cost) && !m_mercenary->isDead(), true);
    }

    void setRecoveryCost()
    {
        const auto res = tryRequest(Req_GetMercenaryRepairCost{.mercenaryUuid = m_mercenary->uuid()});
        if (!res)
            return;
        // Needs a price above zero, which keeps the button off when there is nothing to repair,
        // and enough gold for it. With a cost of 80, 79 gold is too little and 80 is enough. The
        // price is written in either case.
        m_recovery.button->setInteractable(res->cost > BigMoney(0) && res->currentGold->count() >= res->cost);
        m_recovery.currencyValue.setText(res->cost.toString());
    }

    /// Held, it levels again at the button's pace until a level-up is refused.
    void onLevelUp(const UIAutoHoldButton::Completion& done) { done(levelUp()); }

    // Tells the held button whether the level-up went through. Both ways to false come before the
    // first change, so a refusal leaves the window, the messages and the gem flag untouched.
    bool levelUp()
    {
        // A level-up gives full health, and so would be a repair without its price.
        if (m_mercenary->isDead())
            return false;
        const auto res = tryRequest(Req_LevelUpMercenary{.mercenaryUuid = m_mercenary->uuid()});
        if (!res)
            return false;
        GameSoundHelper::instance()->playShare(eSfx::ClickLevelUpButton);
        // Redraws the level, the portrait half and the abilities from the reply, while the menu
        // looks after its own buttons in the next step.
        m_levelUpCallback(*res);
        setLevelUpStatus();
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->upgradeCurrency);
        // Left for onDispose to act on, so that ten level-ups from one long press lead to one
        // request for the gems and not ten.
        m_isNeedRefreshGem = true;
        // UIMercenaryInfoWindow listens to this as well and plays its level-up effect in answer.
        sendMessage(eUIMessage::UpgradeMercenary, res->mercenary);
        return true;
    }

    // A refused repair changes nothing. After a successful one the message lets the portrait half
    // drop the destroyed look, and both buttons are worked out again: the price has changed, and
    // the level-up button is grey for as long as the mercenary is dead.
    void onRecovery()
    {
        const auto res = tryRequest(Req_RecoveryMercenary{.mercenaryUuid = m_mercenary->uuid()});
        if (!res)
            return;
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->gold);
        sendMessage(eUIMessage::RecoveryMercenary, m_mercenary->uuid(), m_mercenary->id());
        announceBarracksChange(res->enableSynthesisMercenaryCount);
        setRecoveryCost();
        setLevelUpStatus();
        startRoutine(coRecoveryEffect());
    }

    Routine coRecoveryEffect()
    {
        m_recoveryEffect->setActive(true);
        // The wait is measured from the particle systems under the node, so an effect of another
        // length needs no change here.
        co_await seconds(GraphicHelper::getParticlePlayTime(m_recoveryEffect->findAllInChildren<ParticleSystem>()));
        m_recoveryEffect->setActive(false);
    }

    void onBuy()
    {
        gameUI().openOkCancelMsgBox(StringHelper::get("information"), StringHelper::get("move_to_shop"), {});
    }

    void onGetNewCatalogReward()
    {
        const auto gem = claimNewCatalogReward(eCatalog::Mercenary, m_mercenary->id());
        if (!gem)
            return;
        showCatalogReward(gem);
        m_newCatalogReward.getReward->setInteractable(false);
        m_newCatalogReward.getComplete->setActive(true);
    }

    Ref<UIInteractableButton> m_levelUp;
    Ref<Node> m_maxLevel, m_goToBuy, m_recoveryEffect;
    TextSelector m_levelUpCurrency;
    NewCatalogReward m_newCatalogReward;
    Recovery m_recovery;

    // Set by setLocationStatus and used by all the requests below, so that call must come before a
    // button is pressed.
    Ptr<LocalMercenary> m_mercenary;
    LevelUpCallback m_levelUpCallback;
    bool m_isExistInCatalog = false;
    bool m_isNeedRefreshGem = false;
};
REGISTER_COMPONENT(UIMercenaryInfoMenu);

/// One mercenary in detail, with its abilities at this level and the next.
class UIMercenaryInfoWindow : public UIGameSubCurrencyWindow {
public:
    using eLocation = eMercenaryInfoLocation;

    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_mercenary", m_mercenary)("m_level", m_level)("m_abilitiesParent", m_abilitiesParent);
        fields("m_menu", m_menu)("m_levelUpEffectParent", m_levelUpEffectParent);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        // Before the location is handled, since this hides the menu's parts that initCommon or
        // initCatalog goes on to show. The callback has to be in place before the first level-up,
        // which calls it without a check.
        m_menu->initialize(bound([this](const Res_LevelUpMercenary& res) {
            setMercenary(*res.mercenary, res.maxMercenaryLevel, res.laboratory);
        }));
        const auto shown = dataAs<UIMercenaryInfoWindowData>();
        if (shown->location == eLocation::Catalog)
            initCatalog(shown->mercenaryId);
        else
            initCommon(shown->mercenaryId, shown->mercenaryUuid);
    }

    // Undoes the hiding that the portrait half does on HideMercenaryInfoModel; without it the
    // model would stay invisible on return to the window.
    void resume(const Ptr<UIWindowData>& data) override
    {
        UIGameSubCurrencyWindow::resume(data);
        m_mercenary->setActiveModel(true);
    }

    // Returns the model on closing without waiting for disposal. onDispose repeats the call, which
    // then finds no model left, and disposes of the menu too.
    void onClose() override
    {
        m_mercenary->Dispose();
        UIGameSubCurrencyWindow::onClose();
    }

protected:
    // The effect hangs on the message and not on the callback, so it is not played when
    // setMercenary fills the window on opening.
    void initMessage() override
    {
        registMessage(eUIMessage::UpgradeMercenary,
                      [this] { GamePoolHelper::instance()->popLevelUpEffect(m_levelUpEffectParent); });
    }

    void onDispose() override
    {
        m_mercenary->Dispose();
        m_menu->Dispose();
        UIGameSubCurrencyWindow::onDispose();
    }

private:
    void initCommon(int mercenaryId, Uuid mercenaryUuid)
    {
        const auto res = tryRequest(Req_GetMercenary{.mercenaryUuid = mercenaryUuid});
        if (!res)
            return;
        // A reply without a mercenary means that the player has none, so an empty one with the
        // wanted id stands in. Name, model and abilities can then be shown as usual, while the
        // menu sees isEmpty and offers the purchase.
        const auto mercenary = res->mercenary ? res->mercenary : LocalMercenary::empty(res->laboratory, mercenaryId);
        m_menu->setLocationStatus(eLocation::Common, mercenary, nullptr);
        setMercenary(*mercenary, res->maxMercenaryLevel, res->laboratory);
    }

    // Shows a mercenary created from its id and the laboratory, not one looked up by uuid, so it
    // works for entries of which the player owns none. The catalog entry goes to the menu, which
    // shows from it whether the reward has been taken.
    void initCatalog(int mercenaryId)
    {
        const auto res = tryRequest(Req_GetMercenaryCatalog{.mercenaryId = mercenaryId});
        if (!res)
            return;
        const auto mercenary = LocalMercenary::create(mercenaryId, res->laboratory);
        m_menu->setLocationStatus(eLocation::Catalog, mercenary, res->mercenaryCatalog);
        setMercenary(*mercenary, res->maxMercenaryLevel, res->laboratory);
    }

    // Serves both the first filling and the redraw after a level-up. The laboratory is needed
    // because the next level's abilities are calculated with it.
    void setMercenary(const LocalMercenary& mercenary, int maxLevel, const Ptr<LocalLaboratory>& laboratory)
    {
        m_level.setText(StringHelper::toLevel(mercenary.level()));
        m_mercenary->setMercenary(mercenary);

        const LocalAbilities& current = mercenary.lastAbilities();
        const LocalAbilities next = mercenary.getNextLastAbilities(laboratory);
        // The index advances only for abilities that are shown, so the hidden ones leave no gap:
        // if the second of three is hidden, the first and third use rows 0 and 1.
        for (std::size_t index = 0; const LocalAbility& ability : current) {
            if (getTable<AbilityTable>().isShowUI(ability.type()))
                abilityRow(index++).setAbility(ability.type(), current, next, mercenary.isMaxLevel(maxLevel));
        }
    }

    /// A mercenary has the same abilities at every level, so no row is ever left over.
    UICharacterInfoAbility& abilityRow(std::size_t index)
    {
        // Adds one row at most, which is enough because the caller counts up from 0 in steps of
        // one. With five shown abilities the first pass creates five rows, and the pass after a
        // level-up finds them all and only changes their texts. An index beyond the size would
        // read past the end.
        if (index == m_abilities.size()) {
            m_abilities.push_back(GameResourceHelper::instance()->instantiate<UICharacterInfoAbility>(
                eResource::UICharacterInfoAbility, m_abilitiesParent));
        }
        return *m_abilities[index];
    }

    Ref<UIMercenaryInfoMercenary> m_mercenary;
    TextSelector m_level;
    Ref<Node> m_abilitiesParent, m_levelUpEffectParent;
    Ref<UIMercenaryInfoMenu> m_menu;
    std::vector<Ref<UICharacterInfoAbility>> m_abilities;
};
REGISTER_COMPONENT(UIMercenaryInfoWindow);

} // namespace

} // namespace orefall
