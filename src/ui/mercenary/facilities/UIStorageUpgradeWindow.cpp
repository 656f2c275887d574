/*
 * Drives the window that levels up a planet's storage facility, from fetching the planet to
 * redrawing after a purchase. Opening it requests the planet for a transport hub and passes it to
 * setData, which refreshes battle power, title, abilities and finally the price selector. The
 * selector makes its own currency and laboratory requests to work out price, button state and
 * previewed gains. A successful upgrade runs the reply's planet through the same setData, then
 * refreshes the planet's entities. Window and selector share one abilities widget, which the
 * window fills first.
 */
#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIButtons.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/colony/NormalPlanet.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/UpgradeProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "ui/mercenary/UIAbilities.h"
#include "ui/mercenary/UIUpgradeSelector.h"
#include "world/planet/NormalPlanetEntityManager.h"

namespace orefall {

/// Prices the storage facility's next level, and shows what it gains.
class UIStorageUpgradeSelector : public UIUpgradeSelector {
public:
    void describe(Fields& fields) override
    {
        UIUpgradeSelector::describe(fields);
        fields("m_maxLevelObject", m_maxLevelObject);
    }

    // Runs again after each upgrade, so it overwrites every field. uiAbilities must be stored
    // before the currency request, because updateCurrencyCallback does nothing while it is null.
    void initialize(int storageFacilityId, int level, int maxLevel, Ref<UIAbilities> uiAbilities)
    {
        m_storageFacilityId = storageFacilityId;
        m_maxLevel = maxLevel;
        m_uiAbilities = uiAbilities;
        setLevel(level);
        setCurrencyType(eCurrency::EnergyCore);
        if (const auto res = tryRequest(Req_GetCurrency{}))
            updateCurrencyCallback(res->energyCore);
    }

    // The level being bought: 5 for a current level of 4. It is not capped, so level 10 of 10
    // still gives 11.
    int upgradeLevel() const { return level() + 1; }
    bool isMaxLevel() const { return level() >= m_maxLevel; }

private:
    // The check on m_uiAbilities covers a call that comes before initialize: the conditional
    // yields null and no laboratory is requested. A failed request also leaves the upgrade status
    // as it was.
    void updateCurrencyCallback(const Ptr<LocalBigMoneyItem>& energyCore) override
    {
        if (const auto res = m_uiAbilities ? tryRequest(Req_GetLaboratory{}) : nullptr)
            setUpgradeStatus(energyCore->count(), *res->laboratory);
    }

    // Needs m_uiAbilities set, which its caller has checked. Max mark and button visibility are
    // settled before the table lookup, because a lookup without a result returns early.
    void setUpgradeStatus(const BigMoney& energyCore, const LocalLaboratory& laboratory)
    {
        m_maxLevelObject->setActive(isMaxLevel());
        setActiveUpgradeButton(!isMaxLevel());
        m_uiAbilities->setLaboratoryStatus();
        const auto next = getTable<StorageFacilityUpgradeTable>().tryGetUpgradeInfoToUpgrade(
            m_storageFacilityId, level(), m_maxLevel, upgradeLevel(), &laboratory);
        if (!next)
            return setDisableUpgrade();
        // An exact amount is enough: a price of 500 with 500 held counts as affordable.
        setCurrencyAvaliableUpgradeButton(next->needCurrency <= energyCore);
        setNeedCurrencyUpgradeButton(next->needCurrency);
        setUpgradeLevel(upgradeLevel());
        for (const LocalAbilities& gains : next->incAbilitiesList)
            m_uiAbilities->setIncAbilities(gains);
    }

    Ref<Node> m_maxLevelObject;
    Ref<UIAbilities> m_uiAbilities;
    int m_storageFacilityId = 0;
    int m_maxLevel = 0;
};
REGISTER_COMPONENT(UIStorageUpgradeSelector);

/// The facility's picture and battle power, with what the last upgrade added.
class UIStorageUpgradeWindowStorageFacility : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_storageIcon", m_storageIcon)("m_battlePower", m_battlePower)("m_battlePowerInc", m_battlePowerInc);
    }

    void setStorageIcon()
    {
        // Row 1 is used for every planet, so the picture does not change with planet or level.
        GameResourceHelper::instance()->setSprite(m_storageIcon, getRow<StorageFacilityRow>(1)->m_spriteId);
    }

    // Shows the gain over the previous call, so the old value is replaced only after the
    // difference is taken. A first call has nothing to compare with and shows a grey (+0); 1200
    // followed by 1350 shows a green (+150), and an equal or lower value shows (+0) again.
    void setBattlePower(std::int64_t value)
    {
        const std::int64_t gain = m_oldBattlePowerValue > 0 ? value - m_oldBattlePowerValue : 0;
        m_battlePowerInc.setText(gain > 0 ? formatText("<color=green>(+{0})</color>", gain)
                                          : "<color=grey>(+0)</color>");
        m_battlePower.setText(formatText("{0}", value));
        m_oldBattlePowerValue = value;
    }

private:
    Ref<Image> m_storageIcon;
    TextSelector m_battlePower, m_battlePowerInc;
    std::int64_t m_oldBattlePowerValue = 0;
};
REGISTER_COMPONENT(UIStorageUpgradeWindowStorageFacility);

/// Raises a planet's level, which is that of its storage facility and its drones.
class UIStorageUpgradeWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_title", m_title)("m_storageAbilities", m_storageAbilities)("m_upgradeSelector", m_upgradeSelector);
        fields("m_storageFacility", m_storageFacility)("m_laboratoryAbilities", m_laboratoryAbilities);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("upgrade", &UIStorageUpgradeWindow::upgrade);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_transportHubId = dataAs<UIStorageUpgradeWindowData>()->transportHubId;
        requestGetNormalPlanet(m_transportHubId);
        initLaboratoryAbilities();
    }

    int selectUpgradeLevel() const { return m_upgradeSelector->upgradeLevel(); }

private:
    void requestGetNormalPlanet(int transportHubId)
    {
        const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = transportHubId});
        if (!res || !res->normalPlanet)
            return;
        m_storageFacility->setStorageIcon();
        setData(res->maxNormalPlanetLevel, *res->normalPlanet);
    }

    // Both opening and upgrading end here. The selector comes last because its setUpgradeStatus
    // puts the laboratory status and the next gains on m_storageAbilities, which initAbilities has
    // to initialize for the new level first.
    void setData(int maxLevel, const LocalNormalPlanet& planet)
    {
        calcEntityBattlePower(planet);
        m_title.setText(StringHelper::get("storage_facility_level", planet.level()));
        initAbilities(planet.storageFacility()->lastAbilities(), planet.drones()->lastAbilities(),
                      planet.level() >= maxLevel);
        initUpgradeSelector(maxLevel, planet);
    }

    void initLaboratoryAbilities() { m_laboratoryAbilities->initialize(); }

    void calcEntityBattlePower(const LocalNormalPlanet& planet)
    {
        m_storageFacility->setBattlePower(planet.storageFacility()->getBattlePower());
    }

    void initAbilities(const LocalAbilities& storageAbilities, const LocalAbilities& droneAbilities, bool isMaxLevel)
    {
        m_storageAbilities->initialize({storageAbilities, droneAbilities}, isMaxLevel);
    }

    void initUpgradeSelector(int maxLevel, const LocalNormalPlanet& planet)
    {
        m_upgradeSelector->initialize(planet.storageFacility()->id(), planet.level(), maxLevel, m_storageAbilities);
    }

    // The completion is called once on every path, and gets true only if requestUpgrade succeeded.
    // Too little currency below the maximum level opens the shop for energy cores before reporting
    // false; at the maximum the shop stays closed.
    void upgrade(UIAutoHoldButton::Completion callback)
    {
        if (m_upgradeSelector->isEnoughCurrency())
            return callback(requestUpgrade());
        if (!m_upgradeSelector->isMaxLevel())
            gameUI().openGoToShopWindow(eCurrency::EnergyCore);
        callback(false);
    }

    bool requestUpgrade()
    {
        // The wanted level is read from the selector before setData moves it on: at level 4 this
        // asks for 5, and a returned planet at 5 makes the selector offer 6.
        const auto res = tryRequest(
            Req_UpgradeNormalPlanet{.transportHubId = m_transportHubId, .upgradeLevel = selectUpgradeLevel()});
        if (!res)
            return false;
        GameSoundHelper::instance()->playShare(eSfx::ClickLevelUpButton);
        GamePoolHelper::instance()->popLevelUpEffect(m_title.gameObject());
        setData(res->maxNormalPlanetLevel, *res->normalPlanet);
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->energyCore, true, true, false);

        const auto entities = NormalPlanetEntityManager::instance();
        // Drones are unloaded before being loaded again from local data, so the old set does not
        // stay beside the new one; the storage facility is updated in place.
        entities->unloadEntity(eEntity::Drone);
        entities->loadDronesFromLocalData(m_transportHubId);
        entities->updateStorageFacility(m_transportHubId);
        entities->setLevelHud(eEntity::StorageFacility);
        sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
        return true;
    }

    TextSelector m_title;
    Ref<UIStorageUpgradeAbilities> m_storageAbilities;
    Ref<UIStorageUpgradeSelector> m_upgradeSelector;
    Ref<UIStorageUpgradeWindowStorageFacility> m_storageFacility;
    Ref<UIStorageUpgradeLaboratoryAbilities> m_laboratoryAbilities;
    int m_transportHubId = 0;
};
REGISTER_COMPONENT(UIStorageUpgradeWindow);

} // namespace orefall
