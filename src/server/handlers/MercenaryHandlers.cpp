/*
 * Manages the player's mercenaries: their line-up, levels, slots, sale and synthesis, and the
 * catalog rewards. The barracks own the mercenaries, while DeployedMercenaryHelper holds the
 * line-up as uuids by slot, so whatever leaves the barracks must leave the line-up too; dismiss()
 * does both for sales and syntheses. Handlers that spend or consume something make their checks
 * first and change state afterwards. A synthesis also leaves a record in the game data, which
 * stays until the client reports that its result was seen.
 */
#include "server/handlers/MercenaryHandlers.h"

#include "data/Define.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "model/units/DeployedMercenaryHelper.h"

namespace orefall {

namespace {

using eSetting = GameSettingRow::eType;

// Integer division gives the middle index of an odd maximum: 5 would give 2. The signed type
// matches std::ssize, as std::min needs two arguments of one type.
constexpr std::ptrdiff_t middleSlot = Define::MAX_DEPLOY_MERCENARY_COUNT / 2;

void undeployIfDeployed(Uuid uuid)
{
    if (DeployedMercenaryHelper::isDeployed(uuid))
        DeployedMercenaryHelper::undeploy(uuid);
}

/// Takes it out of the barracks and the line-up. False for an unknown uuid.
bool dismiss(Uuid uuid)
{
    // The line-up goes first, so that it never refers to a mercenary the barracks have already
    // dropped.
    undeployIfDeployed(uuid);
    return GameLocalProtocol::getBarracks()->removeMercenary(uuid);
}

// Puts the strongest defensive mercenary in the middle and the other living ones around it in
// battle power order. The defender is left out of the sorted list, or it would appear twice.
LocalMercenaries chooseLineUp(const LocalBarracks& barracks)
{
    const Ptr<LocalMercenary> defender = barracks.findHighestBattlePowerMercenary(eAttackType::Defensive);
    LocalMercenaries lineUp = LocalBarracks::sortOrderByBattlePower(
        barracks.findMembersLinq([&](const auto& mercenary) { return !mercenary->isDead() && mercenary != defender; }));
    // With fewer others than middleSlot the defender goes to the end: with a middle of 2 and one
    // other mercenary it lands at index 1. Without a defender the sorted order stands as it is.
    if (defender)
        lineUp.insert(lineUp.begin() + std::min(middleSlot, std::ssize(lineUp)), defender);
    // Cut after the insertion, so the defender keeps its place and the tail of the order drops
    // out. The check matters because resize() would fill a shorter list with null pointers.
    if (std::ssize(lineUp) > Define::MAX_DEPLOY_MERCENARY_COUNT)
        lineUp.resize(Define::MAX_DEPLOY_MERCENARY_COUNT);
    return lineUp;
}

// An unknown catalog gives null, which the reward handler treats like a missing entry.
Ptr<LocalCatalogs> getCatalog(eCatalog catalog)
{
    const Ptr<LocalCatalogData> pages = recordOf<LocalCatalogData>();
    switch (catalog) {
    case eCatalog::Mercenary: return pages->mercenaryCatalogs();
    case eCatalog::TransportShip: return pages->transportShipCatalogs();
    case eCatalog::Doctor: return pages->doctorCatalogs();
    case eCatalog::LastBossAlien: return pages->lastBossAlienCatalogs();
    case eCatalog::Alien: return pages->alienCatalogs();
    default: return nullptr;
    }
}

/// The energy core that went into their levels.
BigInteger calcReturnCurrencies(const LocalMercenaries& sources)
{
    BigInteger total;
    for (const auto& source : sources) {
        // Starts at 2 because level 1 was never bought. A mercenary at level 4 returns the prices
        // of levels 2, 3 and 4, the same prices that LevelUpMercenary charges; one at level 1
        // returns nothing.
        for (int level = 2; level <= source->level(); ++level)
            total += source->getMercenaryUpgradeRow()->calcUpgradeCurrency(level);
    }
    return total;
}

} // namespace

Res_GetBarracks LocalProtocolGetBarracks::answer(const Req_GetBarracks&)
{
    Res_GetBarracks res;
    res.barracks = getBarracks();
    res.energyCore = getCurrency(eCurrency::EnergyCore);
    res.maxMercenaryLevel = getMaxMercenaryLevel();
    return res;
}

Res_GetMercenary LocalProtocolGetMercenary::answer(const Req_GetMercenary& req)
{
    Res_GetMercenary res;
    res.mercenary = getMercenary(req.mercenaryUuid);
    // An unknown uuid gives a null mercenary and the index -1, not a refusal.
    res.deployedMercenaryIndex = res.mercenary ? DeployedMercenaryHelper::getDeployedIndex(req.mercenaryUuid) : -1;
    res.energyCore = getCurrency(eCurrency::EnergyCore);
    res.maxMercenaryLevel = getMaxMercenaryLevel();
    res.laboratory = getLaboratory();
    return res;
}

Res_GetDeployedMercenaries LocalProtocolGetDeployedMercenaries::answer(const Req_GetDeployedMercenaries&)
{
    Res_GetDeployedMercenaries res;
    for (const Uuid uuid : DeployedMercenaryHelper::e_uuids()) {
        const Ptr<LocalMercenary> mercenary = getMercenary(uuid);
        const bool isAlive = mercenary && !mercenary->isDead();
        // An empty slot or a dead mercenary is answered with a placeholder, so that an index in
        // the list remains the slot's index. Only the living are counted.
        res.mercenaries.push_back(isAlive ? mercenary : LocalMercenary::empty());
        res.aliveDeployedCount += isAlive;
    }
    return res;
}

Res_DeployMercenary LocalProtocolDeployMercenary::answer(const Req_DeployMercenary& req)
{
    const int slot = req.normalPlanetDeploySlotIndex;
    // Checked before the slot is used as an index into the uuids below; valid slots run from 0 to
    // the maximum less one.
    if (slot < 0 || slot >= Define::MAX_DEPLOY_MERCENARY_COUNT)
        return refuse(eLocalProtocolError::InvalidDeployMercenarySlot);
    const Ptr<LocalMercenary> mercenary = getMercenary(req.mercenaryUuid);
    if (!mercenary)
        return refuse(eLocalProtocolError::NotExistCard);

    // The slot is cleared first, then the mercenary's former slot, so it never stands in two
    // places. If it already holds this slot, the first call removes it and the second finds
    // nothing to do.
    undeployIfDeployed(DeployedMercenaryHelper::e_uuids()[static_cast<std::size_t>(slot)]);
    undeployIfDeployed(req.mercenaryUuid);
    DeployedMercenaryHelper::deploy(req.mercenaryUuid, slot);

    Res_DeployMercenary res;
    res.mercenary = mercenary;
    res.gem = getCurrency(eCurrency::Gem);
    return res;
}

Res_AutoDeployMercenaries LocalProtocolAutoDeployMercenaries::answer(const Req_AutoDeployMercenaries&)
{
    Res_AutoDeployMercenaries res;
    // The line-up is chosen before the old one is cleared, and it is drawn from the whole
    // barracks, so mercenaries deployed until now can be chosen again.
    res.mercenaries = chooseLineUp(*getBarracks());
    DeployedMercenaryHelper::undeployAll();
    for (const auto& mercenary : res.mercenaries)
        DeployedMercenaryHelper::deploy(mercenary->uuid());
    return res;
}

Res_UndeployMercenaries LocalProtocolUndeployMercenaries::answer(const Req_UndeployMercenaries& req)
{
    Res_UndeployMercenaries res;
    for (const Uuid uuid : req.mercenaryUuids) {
        // Empty uuids stand for empty slots and are skipped, so the answer can be shorter than the
        // request.
        if (!uuid)
            continue;
        res.mercenaries.push_back(getMercenary(uuid));
        undeployIfDeployed(uuid);
    }
    res.gem = getCurrency(eCurrency::Gem);
    return res;
}

Res_LevelUpMercenary LocalProtocolLevelUpMercenary::answer(const Req_LevelUpMercenary& req)
{
    const Ptr<LocalMercenary> mercenary = getMercenary(req.mercenaryUuid);
    if (!mercenary)
        return refuse(eLocalProtocolError::NotExistCard);
    // Tested before paying, so a mercenary at its limit costs the player nothing.
    if (mercenary->isMaxLevel(getMaxMercenaryLevel()))
        return refuse(eLocalProtocolError::DontLevelUpAnymore);
    const auto upgradeRow = mercenary->getMercenaryUpgradeRow();
    // The price is that of the level to be reached: a mercenary at level 4 pays for level 5. The
    // kind of currency comes from the upgrade row.
    const auto currency =
        tryUseCurrency(upgradeRow->m_upgradeCostType, upgradeRow->calcUpgradeCurrency(mercenary->level() + 1));
    if (!currency)
        return refuse(eLocalProtocolError::NotEnoughEnergyCore);

    mercenary->tryLevelUp(getLaboratory());

    Res_LevelUpMercenary res;
    res.isUpdateQuest = checkQuest(eQuest::UpgradeMercenary, 0, mercenary->level());
    res.mercenary = mercenary;
    res.upgradeCurrency = currency;
    res.maxMercenaryLevel = getMaxMercenaryLevel();
    res.laboratory = getLaboratory();
    return res;
}

Res_GetMercenarySlot LocalProtocolGetMercenarySlot::answer(const Req_GetMercenarySlot&)
{
    Res_GetMercenarySlot res;
    res.maxMercenarySlot = getBarracks()->maxMercenarySlot();
    res.gem = getCurrency(eCurrency::Gem);
    return res;
}

Res_ExpandMercenarySlot LocalProtocolExpandMercenarySlot::answer(const Req_ExpandMercenarySlot&)
{
    const Ptr<LocalBarracks> barracks = getBarracks();
    const int slotsLeft =
        tables().getGameSettingValueInt(eSetting::ExpandedMaxMercenarySlot) - barracks->maxMercenarySlot();
    // Also covers a barracks that is already beyond the limit, where slotsLeft is negative.
    if (slotsLeft <= 0)
        return refuse(eLocalProtocolError::DontExpandMercenarySlotAnymore);
    const auto gem = tryUseCurrency(eCurrency::Gem, tables().getGameSettingValueInt(eSetting::MercenarySlotExpandGem));
    if (!gem)
        return refuse(eLocalProtocolError::NotEnoughGem);

    // The last expansion may be smaller than usual, though its price is the same: with a limit of
    // 100, 97 slots and a step of 5, it adds 3.
    barracks->expandMercenarySlot(
        std::min(tables().getGameSettingValueInt(eSetting::MercenarySlotExpanded), slotsLeft));

    Res_ExpandMercenarySlot res;
    res.mercenaryCount = barracks->mercenaryCount();
    res.maxMercenarySlot = barracks->maxMercenarySlot();
    res.gem = gem;
    return res;
}

std::optional<Res_GetNewCatalogReward> LocalProtocolGetNewCatalogReward::answer(const Req_GetNewCatalogReward& req)
{
    const Ptr<LocalCatalogs> page = getCatalog(req.catalog);
    const Ptr<LocalCatalog> entry = page ? page->findMember(req.objectId) : nullptr;
    if (!entry)
        return refuse(eLocalProtocolError::DontHaveMercenaryCatalog);
    // An entry that is no longer new is no error: the empty optional means that there is nothing
    // to pay.
    if (!entry->isNew())
        return std::nullopt;

    // Clearing the mark makes the reward a single payment, since a repeated request ends at the
    // check above.
    entry->setNew(false);

    Res_GetNewCatalogReward res;
    res.gem = addCurrency(eCurrency::Gem, tables().getGameSettingValueInt(eSetting::NewMercenaryRewardGem));
    return res;
}

Res_GetCatalogs LocalProtocolGetCatalogs::answer(const Req_GetCatalogs&)
{
    Res_GetCatalogs res;
    res.mercenaryCatalogs = getCatalog(eCatalog::Mercenary);
    res.transportShipCatalogs = getCatalog(eCatalog::TransportShip);
    res.doctorCatalogs = getCatalog(eCatalog::Doctor);
    res.lastBossAlienCatalogs = getCatalog(eCatalog::LastBossAlien);
    res.alineCatalogs = getCatalog(eCatalog::Alien);
    return res;
}

// Turns a fixed number of mercenaries into one of the next grade and returns the energy core spent
// on their levels. Nothing is changed until all checks have passed, so a refused request keeps its
// sources.
Res_SynthesisMercenary LocalProtocolSynthesisMercenary::answer(const Req_SynthesisMercenary& req)
{
    const std::vector<Uuid>& uuids = req.sourceMercenaryUuids;
    if (std::ssize(uuids) != Define::SYNTHESIS_COUNT)
        return refuse(eLocalProtocolError::NotEnoughCount);
    // Each owned mercenary is found once at most, so a uuid that is unknown or listed twice makes
    // this list shorter than the request, and the size check refuses it.
    const LocalMercenaries sources = getBarracks()->findMembersLinq(
        [&](const auto& mercenary) { return std::ranges::count(uuids, mercenary->uuid()) > 0; });
    if (sources.size() != uuids.size())
        return refuse(eLocalProtocolError::NotExistCard);
    // The new grade is one above that of the first source. If the table has no mercenary of that
    // grade, as above the highest one, the request is refused before anything is consumed.
    const auto grade = static_cast<eGrade>(toInt(getMercenary(uuids.front())->grade()) + 1);
    const auto& mercenaryTable = getTable<MercenaryTable>();
    if (!mercenaryTable.findRowBy(&MercenaryRow::m_grade, grade))
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_SynthesisMercenary res;
    res.returnEnergyCore = calcReturnCurrencies(sources);
    if (res.returnEnergyCore > 0)
        res.energyCore = addCurrency(eCurrency::EnergyCore, res.returnEnergyCore);
    const auto added = grantMercenary(mercenaryTable.draw(grade)->m_id);
    // The sources go after the refund was worked out from their levels. The count of further
    // syntheses below is taken later still, so it no longer includes them.
    for (const Uuid uuid : uuids)
        dismiss(uuid);

    res.isUpdateQuest |= checkMercenaryQuests(grade);
    res.isUpdateQuest |= checkQuest(eQuest::SynthesisMercenary, 0, 1);
    res.synthesisMercenary = getMercenary(added->mercenaryUuid);
    res.enableSynthesisMercenaryCount = countSyntheses();
    res.isNew = added->isNew;
    // Kept in the same save as the synthesis itself, and forgotten when its result window has shown it.
    getGameData()->setUnseenSynthesis({.mercenaryId = added->mercenaryId,
                                       .mercenaryUuid = added->mercenaryUuid,
                                       .returnEnergyCore = res.returnEnergyCore});
    return res;
}

Res_GetUnseenSynthesis LocalProtocolGetUnseenSynthesis::answer(const Req_GetUnseenSynthesis&)
{
    const UnseenSynthesis& synthesis = getGameData()->unseenSynthesis();
    Res_GetUnseenSynthesis res;
    // An id of 0 means that no result is waiting, and the answer then keeps its default values.
    if (synthesis.mercenaryId == 0)
        return res;
    // The mercenary itself may have been sold since.
    res.synthesisMercenary = getMercenary(synthesis.mercenaryUuid);
    // Falls back to a placeholder built from the stored id, which is why the record keeps the id
    // beside the uuid.
    if (!res.synthesisMercenary)
        res.synthesisMercenary = LocalMercenary::empty(getLaboratory(), synthesis.mercenaryId);
    res.energyCore = getCurrency(eCurrency::EnergyCore);
    res.returnEnergyCore = synthesis.returnEnergyCore;
    return res;
}

Res_SeenSynthesis LocalProtocolSeenSynthesis::answer(const Req_SeenSynthesis&)
{
    // Until this request arrives, GetUnseenSynthesis gives the same result again, for instance
    // after a restart.
    getGameData()->setUnseenSynthesis({});
    return {};
}

Res_IsEnableSynthesisMercenary LocalProtocolIsEnableSynthesisMercenary::answer(const Req_IsEnableSynthesisMercenary&)
{
    Res_IsEnableSynthesisMercenary res;
    res.isEnableSynthesis = countSyntheses() > 0;
    return res;
}

Res_GetEnableSynthesisMercenaryCount
LocalProtocolGetEnableSynthesisMercenaryCount::answer(const Req_GetEnableSynthesisMercenaryCount&)
{
    Res_GetEnableSynthesisMercenaryCount res;
    res.count = countSyntheses();
    return res;
}

Res_UnsetNewMercenaryStatus LocalProtocolUnsetNewMercenaryStatus::answer(const Req_UnsetNewMercenaryStatus& req)
{
    const Ptr<LocalMercenary> mercenary = getMercenary(req.mercenaryUuid);
    if (!mercenary)
        return refuse(eLocalProtocolError::NotExistCard);

    mercenary->setNew(false);
    return {};
}

Res_SellBarracksItems LocalProtocolSellBarracksItem::answer(const Req_SellBarracksItems& req)
{
    int gems = 0;
    for (const Uuid uuid : req.uuids) {
        // Only a mercenary that was really removed is paid for, so an unknown uuid, or the second
        // mention of one, earns nothing. Three uuids with one unknown pay twice gemsPerSale.
        if (dismiss(uuid))
            gems += Req_SellBarracksItems::gemsPerSale;
    }

    Res_SellBarracksItems res;
    res.gem = addCurrency(eCurrency::Gem, gems);
    return res;
}

Res_GetMaxMercenaryLevel LocalProtocolGetMaxMercenaryLevel::answer(const Req_GetMaxMercenaryLevel&)
{
    Res_GetMaxMercenaryLevel res;
    res.maxMercenaryLevel = getMaxMercenaryLevel();
    return res;
}

} // namespace orefall
