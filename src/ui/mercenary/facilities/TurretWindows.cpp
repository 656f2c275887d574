// A planet's turret slots, and the list that fills an empty one.

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/colony/NormalPlanet.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "server/protocols/UpgradeProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "ui/mercenary/UIAbilities.h"
#include "ui/mercenary/UICharacterInfoAbility.h"
#include "world/planet/NormalPlanetEntityManager.h"

namespace orefall {

/// What the list of turrets for sale is opened with.
struct UITurretBuyWindowData : UIGameWindowData {
    int transportHubId = 0;
    int turretSlotIndex = 0;
};

namespace {

int planetOf(int transportHubId)
{
    return getRow<TransportHubRow>(transportHubId)->m_normalPlanetId;
}

LocalAbilities turretAbilities(int turretId, int level, const LocalLaboratory& laboratory)
{
    return getTable<TurretUpgradeTable>().findRow(turretId)->getAbilities(level, eAbilityOwner::Turret, &laboratory,
                                                                          eLabAppliedEntityType::Turret);
}

/// A grey button still takes the press, whose refusal leads to the shop.
void showPrice(UICurrencyInteractableButton& button, const BigInteger& price, const BigMoney& energyCore)
{
    button.setNeedCurrency(price.toString());
    button.setCurrencyAvaliable(price <= energyCore.value(), true);
}

} // namespace

/// A row for each of a turret's abilities.
class UITurretAbilities : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_itemParent", m_itemParent); }

    /// The rows of a turret for sale have no next value.
    void initialize(const LocalAbilities& abilities, bool isMaxLevel, bool isBuy)
    {
        std::size_t index = 0;
        for (const LocalAbility& ability : abilities) {
            if (!isShown(ability.type()))
                continue;
            if (index == m_abilityItems.size())
                addRow(isBuy ? eResource::UICharacterInfoAbility_TurretBuy : eResource::UITurretInfoAbility);
            const Ref<UICharacterInfoAbility> row = m_abilityItems[index++];
            row->initiaize(ability, isMaxLevel);
            if (isBuy) {
                row->arrow()->setActive(false);
                row->nextValue().setActive(false);
            }
        }
    }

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
        return type != eAbility::CriticalProbability && type != eAbility::CriticalDamagePercent
            && getTable<AbilityTable>().isShowUI(type);
    }

    void addRow(eResource resource)
    {
        m_abilityItems.push_back(
            GameResourceHelper::instance()->instantiate<UICharacterInfoAbility>(resource, m_itemParent));
    }

    Ref<Node> m_itemParent;
    std::vector<Ref<UICharacterInfoAbility>> m_abilityItems;
};
REGISTER_COMPONENT(UITurretAbilities);

/// What an owned turret and one for sale both show.
class UITurretCard : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("turretName", turretName)("turretIcon", turretIcon)("attckTypeIcon", attckTypeIcon);
        fields("attackTypeInfo", attackTypeInfo)("abilities", abilities)("button", button);
    }

    void setTurret(const TurretRow& row, int spriteId) const
    {
        turretName.setText(StringHelper::get(row.m_nameId));
        attackTypeInfo.setText(StringHelper::get(row.m_attackTypeNameId));
        GameResourceHelper::instance()->setSprite(turretIcon, spriteId);
        GameResourceHelper::instance()->setSprite(attckTypeIcon, row.m_attackTypeIconId);
    }

    TextSelector turretName, attackTypeInfo;
    Ref<Image> turretIcon, attckTypeIcon;
    Ref<UITurretAbilities> abilities;
    Ref<UICurrencyInteractableButton> button;
};
REGISTER_COMPONENT(UITurretCard);

/// One turret for sale.
class UITurretBuyAbilitiesItem : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_card", m_card); }
    void expose(Methods& methods) override { methods("onBuy", &UITurretBuyAbilitiesItem::onBuy); }

    void initailize(const UITurretBuyWindowData& place, int turretId, const BigMoney& energyCore,
                    const LocalLaboratory& laboratory)
    {
        m_transportHubId = place.transportHubId;
        m_slotIndex = place.turretSlotIndex;
        m_turretId = turretId;
        const auto row = getRow<TurretRow>(turretId);
        m_card->setTurret(*row, row->m_thumbnailId);
        m_card->abilities->initialize(turretAbilities(turretId, 1, laboratory), false, true);
        checkEnoughCurrency(energyCore);
    }

private:
    void onCreate() override
    {
        registMessage(eUIMessage::UpdateCurrency, [this](eCurrency type, const Ptr<LocalBigMoneyItem>& currency) {
            if (type == eCurrency::EnergyCore && m_turretId > 0)
                checkEnoughCurrency(currency->count());
        });
    }

    void checkEnoughCurrency(const BigMoney& energyCore)
    {
        showPrice(*m_card->button, getTable<TurretUpgradeTable>().getOpenCurrency(m_turretId).value(), energyCore);
    }

    void onBuy()
    {
        const auto res = tryRequest(Req_BuyTurret{
            .normalPlanetId = planetOf(m_transportHubId), .turretId = m_turretId, .turretSlotIndex = m_slotIndex});
        if (!res)
            return;
        GameSoundHelper::instance()->playShare(eSfx::ClickMainButton);
        sendMessage(eUIMessage::BuyTurret, m_slotIndex, res->turret, res->energyCore);
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->energyCore);
        sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
        NormalPlanetEntityManager::instance()->updateTurretsModel(m_transportHubId, m_slotIndex);
        gameUI().closeWindow(eResource::UITurretBuyWindow);
    }

    Ref<UITurretCard> m_card;
    int m_transportHubId = 0;
    int m_turretId = 0;
    int m_slotIndex = 0;
};
REGISTER_COMPONENT(UITurretBuyAbilitiesItem);

/// Offers every kind of turret for one slot.
class UITurretBuyWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_title", m_title)("m_itemParent", m_itemParent);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        const auto place = dataAs<UITurretBuyWindowData>();
        m_title.setText(StringHelper::get("buy_turret_slot", place->turretSlotIndex + 1));
        for (const Ref<Node>& item : m_itemParent->children())
            item->destroy();
        const auto currency = tryRequest(Req_GetCurrency{});
        const auto research = tryRequest(Req_GetLaboratory{});
        if (!currency || !research)
            return;
        for (const int turretId : getTable<TurretTable>().getSortIds()) {
            GameResourceHelper::instance()
                ->instantiate<UITurretBuyAbilitiesItem>(eResource::UITurretBuyAbilitiesItem, m_itemParent)
                ->initailize(*place, turretId, currency->energyCore->count(), *research->laboratory);
        }
    }

private:
    TextSelector m_title;
    Ref<Node> m_itemParent;
};
REGISTER_COMPONENT(UITurretBuyWindow);

/// The turret facility: each slot is empty, or shows its turret and upgrades it.
class UITurretBuyWindowBuy : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_title", m_title)("m_laboratoryAbilities", m_laboratoryAbilities)("m_turretSlots", m_turretSlots);
    }
    void expose(Methods& methods) override
    {
        UIGameSubCurrencyWindow::expose(methods);
        methods("onOpenBuyWindow", &UITurretBuyWindowBuy::onOpenBuyWindow);
        methods("onUPgrade", &UITurretBuyWindowBuy::onUPgrade);
        methods("onGoToLaboratory", &UITurretBuyWindowBuy::onGoToLaboratory);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        m_transportHubId = dataAs<UITurretBuyWindowBuyData>()->transportHubId;
        updateTurrets();
        m_laboratoryAbilities->initialize(eLabAppliedEntityType::Turret);
    }

private:
    struct TurretSlot {
        Ref<Node> emptySlot;
        Ref<UITurretCard> card;
        TextSelector slotName, turretLevel;

        void describe(Fields& fields)
        {
            fields("emptySlot", emptySlot)("card", card)("slotName", slotName)("turretLevel", turretLevel);
        }
    };

    void initMessage() override
    {
        registMessage(eUIMessage::UpdateCurrency, [this](eCurrency currency) {
            if (currency == eCurrency::EnergyCore)
                updateTurrets();
        });
        registMessage(eUIMessage::BuyTurret, &UITurretBuyWindowBuy::updateTurrets);
    }

    void updateTurrets()
    {
        if (m_transportHubId == 0)
            return;
        for (int index = 0; index < std::ssize(m_turretSlots); ++index)
            updateTurret(index);
    }

    void updateTurret(int index)
    {
        const auto res =
            tryRequest(Req_GetTurret{.normalPlanetId = planetOf(m_transportHubId), .turretSlotIndex = index});
        if (!res)
            return;
        const TurretSlot& slot = slotAt(index);
        slot.emptySlot->setActive(!res->turret);
        slot.card->node().setActive(res->turret != nullptr);
        slot.slotName.setText(StringHelper::get("buy_turret_slot", index + 1));
        if (res->turret)
            showTurret(slot, *res->turret, res->turret->level() >= res->maxTurretLevel, *res->laboratory);
    }

    static void showTurret(const TurretSlot& slot, const LocalTurret& turret, bool isMaxLevel,
                           const LocalLaboratory& laboratory)
    {
        const UITurretCard& card = *slot.card;
        const auto row = getRow<TurretRow>(turret.id());
        card.setTurret(*row, row->m_spriteId);
        card.abilities->initialize(turret.lastAbilities(), isMaxLevel, false);
        slot.turretLevel.setText(StringHelper::toLevel(turret.level()));
        if (isMaxLevel) {
            card.button->setCurrencyAvaliable(false, true);
            card.button->setNeedCurrency(StringHelper::get("max"));
            return;
        }
        const int nextLevel = turret.level() + 1;
        card.abilities->setIncAbilities(turretAbilities(turret.id(), nextLevel, laboratory) - turret.lastAbilities());
        if (const auto res = tryRequest(Req_GetCurrency{})) {
            const BigInteger price =
                getTable<TurretUpgradeTable>().findRow(turret.id())->calcUpgradeCurrency(nextLevel);
            showPrice(*card.button, price, res->energyCore->count());
        }
    }

    void onOpenBuyWindow(int index)
    {
        const auto data = GameUIHelper::makeWindowData<UITurretBuyWindowData>(
            eResource::UITurretBuyWindow, UIWindowData::eInactiveCurrent::Immediately, eUINormalPlanetLayer::Medium);
        data->transportHubId = m_transportHubId;
        data->turretSlotIndex = index;
        gameUI().openGameWindow(data);
    }

    void onUPgrade(int index)
    {
        const auto res =
            tryRequest(Req_UpgradeTurret{.normalPlanetId = planetOf(m_transportHubId), .turretSlotIndex = index});
        if (!res)
            return;
        GameSoundHelper::instance()->playShare(eSfx::ClickLevelUpButton);
        GamePoolHelper::instance()->popLevelUpEffect(m_title);
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->energyCore); // which also redraws the slots
        sendMessage(eUIMessage::UpdateTurret, res->turret, res->energyCore);
        sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
        GamePoolHelper::instance()->popUIExpandMercenarySlotEffect(&slotAt(index).card->button->node());
    }

    void onGoToLaboratory()
    {
        gameUI().closeWindow(eResource::UITurretBuyWindowBuy);
        gameUI().openLaboratoryWindow(UIWindowData::eInactiveCurrent::None);
    }

    const TurretSlot& slotAt(int index) const { return m_turretSlots.at(static_cast<std::size_t>(index)); }

    Ref<Node> m_title;
    Ref<UIObjectUpgradeLaboratoryAbilities> m_laboratoryAbilities;
    std::vector<TurretSlot> m_turretSlots;
    int m_transportHubId = 0;
};
REGISTER_COMPONENT(UITurretBuyWindowBuy);

} // namespace orefall
