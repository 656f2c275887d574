// A planet's turret slots, and the list that fills an empty one.

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIButtons.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/colony/NormalPlanet.h"
#include "model/progress/Progress.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/UpgradeProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/KitWidgets.h"
#include "ui/mercenary/MercenaryActions.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "ui/mercenary/UIAbilities.h"
#include "ui/mercenary/UICharacterInfoAbility.h"
#include "ui/mercenary/facilities/TurretDisplays.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/FighterModels.h"

namespace orefall {

namespace {

// The windows here know the transport hub, while the requests that buy and upgrade want the
// planet. The row is read without a check, so the hub must be in the table.
int planetOf(int transportHubId)
{
    return getRow<TransportHubRow>(transportHubId)->m_normalPlanetId;
}

// Worked out from the upgrade table with the laboratory's research, and not from a turret that
// stands on the planet. That is why it also serves for turrets still for sale and for a level not
// yet reached.
LocalAbilities turretAbilities(int turretId, int level, const LocalLaboratory& laboratory)
{
    return getTable<TurretUpgradeTable>().findRow(turretId)->getAbilities(level, eAbilityOwner::Turret, &laboratory,
                                                                          eLabAppliedEntityType::Turret);
}

/// A grey button still takes the press, whose refusal leads to the shop.
void showPrice(UICurrencyInteractableButton& button, const BigInteger& price, const BigMoney& energyCore)
{
    button.setNeedCurrency(price.toString());
    // An exact amount is enough: a price of 500 with 500 energy cores counts as payable.
    button.setCurrencyAvaliable(price <= energyCore.value(), true);
}

bool isUpgradeQuest(const LocalQuest& quest)
{
    return quest.questType() == eQuest::UpgradeTurret || quest.questType() == eQuest::UpgradeSpecificTurret;
}

/// Whether a quest to upgrade turrets reads the turret's level: any turret's, or only the named kind's.
bool isCountedFor(const LocalQuest& quest, const LocalTurret& turret)
{
    // Meant for the two quests that isUpgradeQuest accepts, which the callers check first. A quest
    // for any turret counts them all; one that names kind 3 counts a turret with id 3 and no
    // other.
    return quest.questType() == eQuest::UpgradeTurret || turret.id() == quest.typeArg();
}

} // namespace

/// A row for each of a turret's abilities.
class UITurretAbilities : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_itemParent", m_itemParent); }

    /// The rows of a turret for sale have no next value.
    void initialize(const LocalAbilities& abilities, bool isMaxLevel, bool isBuy)
    {
        if (isBuy)
            loadBuyAbilityItems(abilities);
        else
            loadAbilityItems(abilities, isMaxLevel);
    }

    // Call after initialize, which gives the rows their abilities: a gain finds its row by ability
    // type and not by position. A row whose ability has no gain is left as it is.
    void setIncAbilities(const LocalAbilities& incAbilities)
    {
        for (const Ref<UICharacterInfoAbility>& row : m_abilityItems) {
            if (const auto gain = incAbilities.tryGetAbility(row->abilityType()))
                row->setIncValue(gain->toSignValue());
        }
    }

private:
    static bool isShown(eAbility type)
    {
        // The two critical abilities stay hidden here whatever the ability table says of them; for
        // the others the table decides.
        return type != eAbility::CriticalProbability && type != eAbility::CriticalDamagePercent
            && getTable<AbilityTable>().isShowUI(type);
    }

    void loadBuyAbilityItems(const LocalAbilities& abilities)
    {
        // The resource matters only when a row is created, as an existing row is reused whatever
        // it was made from. A component should therefore stay with one use, either sale or
        // upgrade.
        for (const Ref<UICharacterInfoAbility>& row :
             loadItems(abilities, false, eResource::UICharacterInfoAbility_TurretBuy)) {
            row->arrow()->setActive(false);
            row->nextValue().setActive(false);
        }
    }

    void loadAbilityItems(const LocalAbilities& abilities, bool isMaxLevel)
    {
        loadItems(abilities, isMaxLevel, eResource::UITurretInfoAbility);
    }

    /// Rows are reused by position; gives those that were filled.
    std::vector<Ref<UICharacterInfoAbility>> loadItems(const LocalAbilities& abilities, bool isMaxLevel,
                                                       eResource resource)
    {
        std::vector<Ref<UICharacterInfoAbility>> filled;
        for (const LocalAbility& ability : abilities) {
            // Hidden abilities take no position, so the rows that are filled follow one another
            // without gaps.
            if (!isShown(ability.type()))
                continue;
            // The number filled so far is also the position of the next row. With one row from
            // before and three abilities to show, the first reuses row 0, and the other two find
            // the sizes equal and create rows 1 and 2.
            if (filled.size() == m_abilityItems.size())
                m_abilityItems.push_back(
                    GameResourceHelper::instance()->instantiate<UICharacterInfoAbility>(resource, m_itemParent));
            filled.push_back(m_abilityItems[filled.size()]);
            filled.back()->initiaize(ability, isMaxLevel);
        }
        return filled;
    }

    Ref<Node> m_itemParent;
    std::vector<Ref<UICharacterInfoAbility>> m_abilityItems;
};
REGISTER_COMPONENT(UITurretAbilities);

/// One turret for sale.
class UITurretBuyAbilitiesItem : public UIComponent {
public:
    /// What it shows of the turret.
    struct TurretUIAbilities {
        float attackRange = 0;
        Ref<UITurretAbilities> abilities;
        Ref<Image> icon_attckType, targetIcon;
        TextSelector attackTypeInfo, targetName;

        void describe(Fields& fields)
        {
            fields("abilities", abilities)("icon_attckType", icon_attckType)("targetIcon", targetIcon);
            fields("attackTypeInfo", attackTypeInfo)("targetName", targetName);
        }
    };

    void describe(Fields& fields) override { fields("m_turretAbilities", m_turretAbilities)("m_buy", m_buy); }
    void expose(Methods& methods) override { methods("onBuy", &UITurretBuyAbilitiesItem::onBuy); }

    void initailize(int transportHubId, int turretIndex, int slotIndex, const BigMoney& energyCore,
                    const LocalLaboratory& laboratory)
    {
        // The hub and the slot are kept for the purchase; the turret's index is just a way to its
        // id and is not stored.
        m_transportHubId = transportHubId;
        m_slotIndex = slotIndex;
        initBuys(turretIndex, energyCore, laboratory);
    }

    int turretId() const { return m_turretId; }
    int transportHubId() const { return m_transportHubId; }

private:
    void onCreate() override
    {
        registMessage(eUIMessage::UpdateCurrency, [this](eCurrency type, const Ptr<LocalBigMoneyItem>& currency) {
            // The message can arrive before the item has been given a turret, and id 0 has no
            // price to look up.
            if (type == eCurrency::EnergyCore && m_turretId > 0)
                checkEnoughCurrency(currency->count());
        });
    }

    void initBuys(int turretIndex, const BigMoney& energyCore, const LocalLaboratory& laboratory)
    {
        // The index is a place in the table's sorted list and not a turret id. One beyond the list
        // throws.
        m_turretId = getTable<TurretTable>().getSortIds().at(static_cast<std::size_t>(turretIndex));
        const auto row = getRow<TurretRow>(m_turretId);
        GameResourceHelper::instance()->setSprite(m_turretAbilities.icon_attckType, row->m_attackTypeIconId);
        GameResourceHelper::instance()->setSprite(m_turretAbilities.targetIcon, row->m_thumbnailId);
        m_turretAbilities.attackTypeInfo.setText(StringHelper::get(row->m_attackTypeNameId));
        m_turretAbilities.targetName.setText(StringHelper::get(row->m_nameId));
        m_turretAbilities.attackRange = row->m_attackRange;
        // Shows the turret at level 1 with the present research, in the form for sale, which has
        // no arrow and no next value.
        m_turretAbilities.abilities->initialize(turretAbilities(m_turretId, 1, laboratory), false, true);
        checkEnoughCurrency(energyCore);
    }

    void checkEnoughCurrency(const BigMoney& energyCore)
    {
        // Changes the button's look alone. The purchase does not read it: a press sends the
        // request even when the price is grey, and the answer decides.
        showPrice(*m_buy, getTable<TurretUpgradeTable>().getOpenCurrency(m_turretId).value(), energyCore);
    }

    void onBuy() { requestBuyTurret(); }

    void requestBuyTurret()
    {
        // The slot index says where the turret will stand. A refusal returns before any message is
        // sent, so the window stays open and unchanged.
        const auto res = tryRequest(Req_BuyTurret{
            .normalPlanetId = planetOf(m_transportHubId), .turretId = m_turretId, .turretSlotIndex = m_slotIndex});
        if (!res)
            return;
        GameSoundHelper::instance()->playShare(eSfx::ClickMainButton);
        // The facility window listens for this message and asks for its planet again, which turns
        // the empty slot into a filled one.
        sendMessage(eUIMessage::BuyTurret, m_slotIndex, res->turret, res->energyCore);
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->energyCore);
        sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
        gameUI().closeWindow(eResource::UITurretBuyWindow);
        // This item is taken with its window at the end of the frame, not before.
        NormalPlanetEntityManager::instance()->updateTurretsModel(m_transportHubId, m_slotIndex);
    }

    TurretUIAbilities m_turretAbilities;
    Ref<UICurrencyInteractableButton> m_buy;
    int m_transportHubId = 0;
    int m_turretId = 0;
    int m_slotIndex = 0;
};
REGISTER_COMPONENT(UITurretBuyAbilitiesItem);

/// Offers every kind of turret for one slot.
class UITurretBuyWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_currencyFlag", m_currencyFlag)("m_title", m_title)("m_itemParent", m_itemParent);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto place = dataAs<UITurretBuyWindowData>();
        m_title.setText(StringHelper::get("buy_turret_slot", place->turretSlotIndex + 1));
        // The list is emptied before the nodes are destroyed, so it never holds items that are
        // gone, and filling the window again does not add to the old offers.
        for (const Ref<UITurretBuyAbilitiesItem>& item : std::exchange(m_turretAbilitiesItem, {}))
            item->node().destroy();
        // Both answers are needed, the energy cores for the look of the prices and the laboratory
        // for the abilities. If either is missing, the list stays empty.
        const auto currency = tryRequest(Req_GetCurrency{});
        const auto research = tryRequest(Req_GetLaboratory{});
        if (!currency || !research)
            return;
        // Asked for once and passed to all the items, so the offers are priced from the same
        // amount. The items follow later changes through their own message handler.
        const int count = std::ssize(getTable<TurretTable>().getSortIds());
        for (int index = 0; index < count; ++index) {
            AddTurretAbilitiesItem(place->transportHubId, index, place->turretSlotIndex, currency->energyCore->count(),
                                   *research->laboratory);
        }
    }

    bool isFirstOffer(const UITurretBuyAbilitiesItem& item) const
    {
        // Compares addresses and not turret ids, so it is true for the very item that was added
        // first. An empty list gives false.
        return !m_turretAbilitiesItem.empty() && m_turretAbilitiesItem.front().get() == &item;
    }

protected:
    void onEnable() override
    {
        UIGameWindow::onEnable();
        // The flag tells the currency bar what to show while turrets are for sale; its default of
        // energy cores can be replaced through the described field.
        sendMessage(eUIMessage::OpenSubCurrencyUI, m_currencyFlag);
    }

private:
    void AddTurretAbilitiesItem(int transportHubId, int turretIndex, int slotIndex, const BigMoney& energyCore,
                                const LocalLaboratory& laboratory)
    {
        const auto item = GameResourceHelper::instance()->instantiate<UITurretBuyAbilitiesItem>(
            eResource::UITurretBuyAbilitiesItem, m_itemParent);
        item->initailize(transportHubId, turretIndex, slotIndex, energyCore, laboratory);
        m_turretAbilitiesItem.push_back(item);
    }

    eCurrencyFlag m_currencyFlag = eCurrencyFlag::UseEnergyCore;
    TextSelector m_title;
    Ref<Node> m_itemParent;
    std::vector<Ref<UITurretBuyAbilitiesItem>> m_turretAbilitiesItem;
};
REGISTER_COMPONENT(UITurretBuyWindow);

/// On a turret's Buy in the list: the turret that the quest names, or the first of the list where any will do, so
/// that one halo stands out. A quest to upgrade goes on at a turret that it counts, where the planet holds one; only
/// without one is a turret bought for it.
class UITurretOfferQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        const auto item = node().findInParents<UITurretBuyAbilitiesItem>();
        const auto window = node().findInParents<UITurretBuyWindow>();
        // A quest that names a kind marks the offer with that id, and any other quest marks the
        // first offer.
        const bool isNamed =
            quest.questType() == eQuest::BuySpecificTurret || quest.questType() == eQuest::UpgradeSpecificTurret;
        // For a quest to upgrade kind 7, the offer of kind 7 is marked while the planet has none;
        // once one stands there, this goes dark and the slot's own guide takes over. The planet is
        // asked for last, so offers that do not match send no request.
        setActive(item && window && (isNamed ? item->turretId() == quest.typeArg() : window->isFirstOffer(*item))
                      && !(isUpgradeQuest(quest) && holdsCounted(quest, item->transportHubId())),
                  quest.questId());
    }

    static bool holdsCounted(const LocalQuest& quest, int transportHubId)
    {
        // A failed request counts as holding none, so the offer stays marked. The ids are all that
        // is compared here, and the request asks for minimum data.
        const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = transportHubId, .isMinimumData = true});
        return res && res->normalPlanet
            && std::ranges::any_of(res->normalPlanet->turrets()->turrets(),
                                   [&](const Ptr<LocalTurret>& turret) { return isCountedFor(quest, *turret); });
    }
};
REGISTER_COMPONENT(UITurretOfferQuestGuide);

/// The turret facility: each slot is empty, or shows its turret and upgrades it.
class UITurretBuyWindowBuy : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_title", m_title)("m_laboratoryAbilities", m_laboratoryAbilities)("m_turretSlots", m_turretSlots);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onOpenBuyWindow", &UITurretBuyWindowBuy::onOpenBuyWindow);
        methods("onGoToLaboratory", &UITurretBuyWindowBuy::onGoToLaboratory);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // The hub is stored before the first request because the message handlers and the upgrade
        // do nothing while it is 0.
        m_transportHubId = dataAs<UITurretBuyWindowBuyData>()->transportHubId;
        requestGetNormalPlanet(m_transportHubId);
        m_laboratoryAbilities->initialize(eLabAppliedEntityType::Turret);
    }

protected:
    /// A slot's upgrade button repeats while it is held, until an upgrade is refused or the last level is reached.
    void onCreate() override
    {
        UIGameWindow::onCreate();
        // The index is captured by value, so a button keeps to its own slot. The result of the
        // upgrade goes straight to the button as the word on whether to repeat. Adding the
        // listeners here and not in initialize keeps a second fill from adding them twice.
        for (int index = 0; index < std::ssize(m_turretSlots); ++index) {
            slotAt(index).upgrade->node().find<UIAutoHoldButton>()->m_clickedEvent.addListener(
                bound([this, index](const UIAutoHoldButton::Completion& done) { done(onUPgrade(index)); }));
        }
    }

    /// The scene's currency bar keeps its currencies and shows their amounts again.
    void onEnable() override
    {
        UIGameWindow::onEnable();
        sendMessage(eUIMessage::OpenSubCurrencyUI);
    }

private:
    struct TurretSlot {
        Ref<Node> gameObject, emptySlot;
        Ref<UITurretAbilities> abilities;
        TextSelector slotName, turretLevel, turretName, attackTypeInfo;
        Ref<Image> turretIcon, attckTypeIcon;
        Ref<UICurrencyInteractableButton> upgrade;
        Ref<UICurrencyInteractableButton> buy; ///< An empty slot's, which opens the list.

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("emptySlot", emptySlot)("abilities", abilities);
            fields("slotName", slotName)("turretLevel", turretLevel)("turretName", turretName);
            fields("attackTypeInfo", attackTypeInfo)("turretIcon", turretIcon)("attckTypeIcon", attckTypeIcon);
            fields("upgrade", upgrade)("buy", buy);
        }
    };

    void initMessage() override
    {
        // Registered without the amount that the message also carries, since the refill asks for
        // the currency itself.
        registMessage(eUIMessage::UpdateCurrency, &UITurretBuyWindowBuy::updateCurrencyCallback);
        registMessage(eUIMessage::BuyTurret, &UITurretBuyWindowBuy::buyTurretCallback);
    }

    void updateCurrencyCallback(eCurrency currency)
    {
        // Energy cores are what turrets cost, so other currencies change nothing here. The whole
        // planet is asked for again, which also brings the levels up to date.
        if (currency == eCurrency::EnergyCore && m_transportHubId != 0)
            requestGetNormalPlanet(m_transportHubId);
    }

    void buyTurretCallback()
    {
        if (m_transportHubId != 0)
            requestGetNormalPlanet(m_transportHubId);
    }

    void requestGetNormalPlanet(int transportHubId)
    {
        const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = transportHubId});
        if (!res || !res->normalPlanet)
            return;
        // Used for the empty slots alone, as showTurret asks for itself. Without an answer an
        // empty slot still appears, but its price stays as it was.
        const auto currency = tryRequest(Req_GetCurrency{});
        for (int index = 0; index < std::ssize(m_turretSlots); ++index) {
            const TurretSlot& slot = slotAt(index);
            // Slots and turrets are matched by index, so a gap stays a gap: with turrets at 0 and
            // 2, slot 1 is the empty one.
            const bool hasTurret = res->normalPlanet->turrets()->findTurret(index) != nullptr;
            slot.emptySlot->setActive(!hasTurret);
            slot.gameObject->setActive(hasTurret);
            if (hasTurret) {
                // A filled slot needs the highest level and the laboratory too, which come with
                // the answer for a single turret.
                requestGetTurret(res->normalPlanet->id(), index);
            } else {
                slot.slotName.setText(StringHelper::get("buy_turret_slot", index + 1));
                // The rows are hidden by themselves as well as through the slot; showTurret
                // switches them on again once a turret is there.
                slot.abilities->node().setActive(false);
                if (currency)
                    showLowestPrice(*slot.buy, currency->energyCore->count());
            }
        }
    }

    /// The price of the cheapest turret, grey while even that one is out of reach.
    static void showLowestPrice(UICurrencyInteractableButton& button, const BigMoney& energyCore)
    {
        const auto& upgrades = getTable<TurretUpgradeTable>();
        // Stays unset when the table has no turrets, and the button is then left alone. With
        // prices of 300, 120 and 450 the result is 120, which becomes payable at exactly 120
        // energy cores.
        std::optional<BigInteger> lowest;
        for (const int turretId : getTable<TurretTable>().getSortIds()) {
            const BigInteger price = upgrades.getOpenCurrency(turretId).value();
            if (!lowest || price < *lowest)
                lowest = price;
        }
        if (!lowest)
            return;
        // The text says that prices start here, because the purchase is made in the list, where a
        // dearer turret may be chosen.
        button.setNeedCurrency(StringHelper::get("turret_price_from", lowest->toString()));
        button.setCurrencyAvaliable(*lowest <= energyCore.value(), true);
    }

    void requestGetTurret(int normalPlanetId, int index)
    {
        const auto res = tryRequest(Req_GetTurret{.normalPlanetId = normalPlanetId, .turretSlotIndex = index});
        // Without a turret in the answer the slot keeps what it showed, so this may also be called
        // for an empty slot. A level at or above the highest counts as the last.
        if (res && res->turret)
            showTurret(slotAt(index), *res->turret, res->turret->level() >= res->maxTurretLevel, *res->laboratory);
    }

    void updateTurrets(int normalPlanetId)
    {
        // All the slots are gone through after a single upgrade, because the energy cores it cost
        // may put the other prices out of reach.
        for (int index = 0; index < std::ssize(m_turretSlots); ++index)
            updateTurret(normalPlanetId, index);
    }

    /// The same as the first fill; the rows are reused.
    void updateTurret(int normalPlanetId, int index) { requestGetTurret(normalPlanetId, index); }

    static void showTurret(const TurretSlot& slot, const LocalTurret& turret, bool isMaxLevel,
                           const LocalLaboratory& laboratory)
    {
        const auto row = getRow<TurretRow>(turret.id());
        slot.abilities->node().setActive(true);
        // Has to come before setIncAbilities below, which looks for its rows by the abilities set
        // here.
        slot.abilities->initialize(turret.lastAbilities(), isMaxLevel, false);
        slot.turretLevel.setText(StringHelper::toLevel(turret.level()));
        slot.turretName.setText(StringHelper::get(row->m_nameId));
        slot.attackTypeInfo.setText(StringHelper::get(row->m_attackTypeNameId));
        GameResourceHelper::instance()->setSprite(slot.turretIcon, row->m_spriteId);
        GameResourceHelper::instance()->setSprite(slot.attckTypeIcon, row->m_attackTypeIconId);
        // The last level ends here, before the code below looks up the abilities and the price of
        // a level that does not exist.
        if (isMaxLevel) {
            slot.upgrade->setCurrencyAvaliable(false, true);
            slot.upgrade->setNeedCurrency(StringHelper::get("max"));
            return;
        }
        const int nextLevel = turret.level() + 1;
        // The gain is the next level's abilities less the present ones. If attack is 100 now and
        // 112 at the next level, the row shows a gain of 12.
        slot.abilities->setIncAbilities(turretAbilities(turret.id(), nextLevel, laboratory) - turret.lastAbilities());
        // If this request fails, the turret and its gains are already shown and the button alone
        // keeps its former price.
        if (const auto res = tryRequest(Req_GetCurrency{})) {
            // The price is asked for by the level it leads to and not by the present one: a turret
            // at level 4 is priced with 5.
            const BigInteger price =
                getTable<TurretUpgradeTable>().findRow(turret.id())->calcUpgradeCurrency(nextLevel);
            showPrice(*slot.upgrade, price, res->energyCore->count());
        }
    }

    void onOpenBuyWindow(int index) { openTurretBuyWindow(index); }

    void openTurretBuyWindow(int index)
    {
        const auto data = GameUIHelper::makeWindowData<UITurretBuyWindowData>(
            eResource::UITurretBuyWindow, UIWindowData::eInactiveCurrent::Immediately, eUINormalPlanetLayer::Medium);
        // Both values go on to the offers in the list and come back in the purchase request, so
        // the turret lands in the slot that was pressed.
        data->transportHubId = m_transportHubId;
        data->turretSlotIndex = index;
        gameUI().openGameWindow(data);
    }

    /// Whether a held button goes on: the upgrade went through, and the turret has a level left.
    bool onUPgrade(int index) { return m_transportHubId != 0 && requestUpgrade(planetOf(m_transportHubId), index); }

    // The answer to a held button. A refusal gives false before anything is shown, which ends the
    // repeat.
    bool requestUpgrade(int normalPlanetId, int index)
    {
        const auto res = tryRequest(Req_UpgradeTurret{.normalPlanetId = normalPlanetId, .turretSlotIndex = index});
        if (!res)
            return false;
        GameSoundHelper::instance()->playShare(eSfx::ClickLevelUpButton);
        GamePoolHelper::instance()->popLevelUpEffect(m_title);
        // Uses the amount from the answer, so the counter follows the cost that was really charged
        // and nothing is subtracted here.
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->energyCore);
        // The panel with the turret's battle power listens for this, so the answer's turret goes
        // along and the panel need not ask again.
        sendMessage(eUIMessage::UpdateTurret, res->turret, res->energyCore);
        // The turret in the world is updated by hub and slot, while the request above goes by
        // planet and slot; both ids are needed here.
        NormalPlanetEntityManager::instance()->updateTurret(m_transportHubId, index);
        sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
        // Runs before the effect and the return, so a held button finds the new level and price in
        // place when it repeats.
        updateTurrets(normalPlanetId);
        popUpgradeEffect(index);
        // Taken from the answer and not from the slot. Going from 9 to 10 where 10 is the highest
        // gives false, so the hold ends on the upgrade that reaches the last level.
        return res->turret->level() < res->maxTurretLevel;
    }

    void popUpgradeEffect(int index)
    {
        // The effect is placed on the button that was pressed, while the level-up effect goes to
        // the title.
        GamePoolHelper::instance()->popUIExpandMercenarySlotEffect(&slotAt(index).upgrade->node());
    }

    void onGoToLaboratory()
    {
        gameUI().closeWindow(eResource::UITurretBuyWindowBuy);
        gameUI().openLaboratoryWindow(UIWindowData::eInactiveCurrent::None);
    }

    // An index outside the slots throws. The slot comes back const, but its references still lead
    // to widgets that can be changed, which is how the fills work.
    const TurretSlot& slotAt(int index) const { return m_turretSlots.at(static_cast<std::size_t>(index)); }

public:
    /// Whether the node is in the slot where the quest goes on: the quest counts the highest level of the turrets it
    /// names, so the first slot holding the highest of them, or else the first empty one, where one can be bought.
    bool isInSlotFor(const LocalQuest& quest, const Node& node) const
    {
        // Asks for the planet afresh instead of reading the labels, so the mark follows the
        // turrets' real levels. With no answer no slot is marked.
        const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = m_transportHubId, .isMinimumData = true});
        if (!res || !res->normalPlanet)
            return false;
        const bool isUpgrade = isUpgradeQuest(quest);
        std::optional<int> chosen, firstEmpty;
        // Together with the strict comparison below, this keeps the first slot on a tie: with
        // levels 3, 7 and 7 the slot at index 1 is chosen.
        int highest = 0;
        for (int index = 0; index < std::ssize(m_turretSlots); ++index) {
            const auto turret = res->normalPlanet->turrets()->findTurret(index);
            // Remembered in the same pass, but used only when no turret counts. For a quest that
            // is not about upgrades no turret is considered at all, so the first empty slot wins.
            if (!turret && !firstEmpty)
                firstEmpty = index;
            if (turret && isUpgrade && isCountedFor(quest, *turret) && turret->level() > highest) {
                highest = turret->level();
                chosen = index;
            }
        }
        // If no turret counts and no slot is empty, this stays unset and the result is false for
        // any node.
        if (!chosen)
            chosen = firstEmpty;
        // A slot has one part for a turret and one for the empty state, and the guide may sit on a
        // button in either, so both are tried.
        return chosen
            && (node.isBelowOrSame(*slotAt(*chosen).gameObject) || node.isBelowOrSame(*slotAt(*chosen).emptySlot));
    }

private:
    Ref<Node> m_title;
    Ref<UIObjectUpgradeLaboratoryAbilities> m_laboratoryAbilities;
    std::vector<TurretSlot> m_turretSlots;
    // Zero until initialize; the message handlers and the upgrade take that to mean that no planet
    // has been chosen yet.
    int m_transportHubId = 0;
};
REGISTER_COMPONENT(UITurretBuyWindowBuy);

/// On a slot's upgrade or buy button: only one slot is marked, so that one halo stands out.
class UITurretSlotQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        const auto window = node().findInParents<UITurretBuyWindowBuy>();
        // Each button asks the window about its own node, so the choice of slot is made in one
        // place and two slots cannot both be marked. Outside such a window the guide is switched
        // off.
        setActive(window && window->isInSlotFor(quest, node()), quest.questId());
    }
};
REGISTER_COMPONENT(UITurretSlotQuestGuide);

/// The choice of a turret for one pad of the planet, picture by picture.
class UITurretSelectWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_turretImage", m_turretImage);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onSetTurretInfoImg", &UITurretSelectWindow::onSetTurretInfoImg);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto select = dataAs<UITurretSelectWindowData>();
        m_transportHubId = select->transportHubId;
        m_turretLayoutIndex = select->turretLayoutIndex;
        m_slotPositionNum = select->selectSlotNum;
        // The first kind in sorted order is the opening picture. The table must hold at least one
        // turret, as front() on an empty list is undefined.
        showTurret(getTable<TurretTable>().getSortIds().front());
    }

    int turretId() const { return m_turretId; }

private:
    /// The first three kinds, counted from 1.
    void onSetTurretInfoImg(int number)
    {
        const std::vector<int> ids = getTable<TurretTable>().getSortIds();
        // Numbers outside 1 to 3 are ignored, and so are those beyond a shorter table: with two
        // kinds, 3 does nothing. The picture then stays as it was.
        if (number < 1 || number > 3 || number > std::ssize(ids))
            return;
        // Moves from the count that starts at 1 to the list that starts at 0, so number 2 takes
        // ids[1].
        m_turretId = ids[static_cast<std::size_t>(number - 1)];
        showTurret(m_turretId);
    }

    void showTurret(int turretId)
    {
        GameResourceHelper::instance()->setSprite(m_turretImage, getRow<TurretRow>(turretId)->m_spriteId);
    }

    Ref<Image> m_turretImage;
    int m_transportHubId = 0;
    int m_turretLayoutIndex = 0;
    int m_slotPositionNum = 0;
    int m_turretId = 0;
};
REGISTER_COMPONENT(UITurretSelectWindow);

void UITurretBuyWindowSlot::describe(Fields& fields)
{
    fields("m_inactive", m_inactive)("m_number", m_number)("m_icon", m_icon);
}

void UITurretBuyWindowSlot::initialize(bool isActive, const LocalTurret* turret)
{
    m_inactive->setActive(!isActive);
    // A null turret stands for an empty pad. The number and the picture exclude each other, while
    // the cover depends on isActive alone and may lie over either.
    m_number->setActive(turret == nullptr);
    m_icon->node().setActive(turret != nullptr);
    if (turret)
        setIcon(turret->id());
}

void UITurretBuyWindowSlot::setIcon(int turretId)
{
    GameResourceHelper::instance()->setSprite(m_icon, getRow<TurretRow>(turretId)->m_spriteId);
}
REGISTER_COMPONENT(UITurretBuyWindowSlot);

void UINormalPlanetInfoTurret::describe(Fields& fields)
{
    fields("m_battlePower", m_battlePower)("m_turretName", m_turretName)("m_attackTypeIcon", m_attackTypeIcon);
    fields("m_attackTypeName", m_attackTypeName)("m_turretModelParent", m_turretModelParent);
}

void UINormalPlanetInfoTurret::setTurret(const LocalTurret& turret)
{
    // Set here and not by the message handler, so it names the turret last given to setTurret.
    m_turretId = turret.id();
    const auto row = getRow<TurretRow>(m_turretId);
    setBattlePower(turret);
    m_turretName.setText(StringHelper::get(row->m_nameId));
    m_attackTypeName.setText(StringHelper::get(row->m_attackTypeNameId));
    GameResourceHelper::instance()->setSprite(m_attackTypeIcon, row->m_attackTypeIconId);
    // The model may come later, through a callback, so the texts and the icon do not wait for it.
    load(row->m_modelId);
}

void UINormalPlanetInfoTurret::onCreate()
{
    // An upgrade leaves the name, the attack type and the model alone, so the battle power is
    // rewritten without loading the model anew.
    registMessage(eUIMessage::UpdateTurret, [this](const Ptr<LocalTurret>& turret) {
        if (turret)
            setBattlePower(*turret);
    });
}

void UINormalPlanetInfoTurret::onDispose()
{
    // The model belongs to the pool and is only borrowed, so it has to go back before the
    // component is gone.
    returnModel();
}

void UINormalPlanetInfoTurret::setBattlePower(const LocalTurret& turret)
{
    m_battlePower.setText(StringHelper::toString(turret.getBattlePower(), "N0"));
}

void UINormalPlanetInfoTurret::load(int modelId)
{
    // The old model is given back before the next is asked for, so the stage is empty until the
    // callback runs and two models never share it.
    returnModel();
    GamePoolHelper::instance()->pop<TurretModel>(modelId, bound([this](Ref<TurretModel> model) {
                                                     // Without a model the stage stays empty, and
                                                     // m_turretModel stays null, so there is nothing to
                                                     // give back later.
                                                     if (!model)
                                                         return;
                                                     m_turretModel = model;
                                                     // Scale and layer are set on each model taken, since
                                                     // a pooled one may still carry the values of its
                                                     // last use.
                                                     model->node().setLocalScale(Vec3(turretModelScaleInUpgradeUi));
                                                     model->setTempLayer(windowModelLayer);
                                                     m_turretModelParent->place(&model->node());
                                                 }));
}

void UINormalPlanetInfoTurret::returnModel()
{
    // The member is cleared before the model is let go, so a second call finds null and does
    // nothing. This matters because both load and onDispose come through here.
    if (const Ref<TurretModel> model = std::exchange(m_turretModel, nullptr))
        model->Dispose();
}
REGISTER_COMPONENT(UINormalPlanetInfoTurret);

} // namespace orefall
