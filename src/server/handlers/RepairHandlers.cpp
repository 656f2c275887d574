/*
 * Prices and carries out the recovery of dead mercenaries and of the dead entities around a
 * transport hub. Costs come from the summed maximum health of the dead, run through one table
 * calculation, and cost requests answer with the price next to the current gold. Mercenaries are
 * paid for in gold before they recover. A hub's entities are collected by getDeadEntities, which
 * serves both the price and the recovery, so the two cover the same set.
 */
#include "server/handlers/RepairHandlers.h"

#include "data/tables/BattleTables.h"
#include "server/GameFirebaseHelper.h"

namespace orefall {

namespace {

BigInteger recoveryCost(const BigInteger& health)
{
    return getTable<RecoveryCostTable>().calcCost(health);
}

// Adds up the health of the dead only, so living mercenaries in the list cost nothing. The table
// is asked once for the total: dead with 300 and 500 health are priced as 800, not one by one.
BigInteger recoveryCost(const LocalMercenaries& mercenaries)
{
    std::int64_t health = 0;
    for (const auto& mercenary : findDead(mercenaries))
        health += mercenary->maxHealth();
    // Picks the BigInteger overload above, as the argument is a number, so this is no recursion.
    return recoveryCost(health);
}

template <class Res>
Res costAnswer(const BigInteger& cost)
{
    Res res;
    res.cost = cost;
    res.currentGold = GameLocalProtocol::getCurrency(eCurrency::Gold);
    return res;
}

} // namespace

// The hub must exist, since it is used here without a test. Both paths into this method check the
// id first, and a new caller has to do the same.
std::vector<GameLocalProtocolRepair::DeadEntity> GameLocalProtocolRepair::getDeadEntities(int transportHubId)
{
    const Ptr<LocalNormalPlanet> planet = getNormalPlanetByTransportHubId(transportHubId);
    const Ptr<LocalTransportShips> ships = findTransportHub(transportHubId)->dock()->transportShips();

    std::vector<DeadEntity> dead;
    // The maximum health is passed beside the entity because miners, ships and drones keep it on
    // their group, not on the single member. Storing the pair lets callers price or recover an
    // entity without knowing its kind.
    const auto addIfDead = [&](const Ptr<LocalEntityMember>& entity, int maxHealth) {
        if (entity->isDead())
            dead.push_back({entity, maxHealth});
    };
    addIfDead(planet->storageFacility(), planet->storageFacility()->maxHealth());
    for (const auto& miner : planet->miners()->miners())
        addIfDead(miner, planet->miners()->maxHealth());
    for (const auto& turret : planet->turrets()->turrets())
        addIfDead(turret, turret->maxHealth());
    for (const auto& ship : *ships)
        addIfDead(ship, ships->maxHealth());
    for (const auto& drone : planet->drones()->drones())
        addIfDead(drone, planet->drones()->maxHealth());
    return dead;
}

void GameLocalProtocolRepair::recoverAllEntities(int transportHubId)
{
    // The list is complete before the first recovery, so bringing an entity back cannot change
    // which others are found.
    for (const DeadEntity& dead : getDeadEntities(transportHubId))
        dead.entity->recovery(dead.maxHealth);
}

Res_GetAllEntitiesRepairCost LocalProtocolGetAllEntitiesRepairCost::answer(const Req_GetAllEntitiesRepairCost& req)
{
    if (!findTransportHub(req.transportHubId))
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    // Summed in 64 bits, because many int values together can exceed the range of int.
    std::int64_t health = 0;
    for (const DeadEntity& dead : getDeadEntities(req.transportHubId))
        health += dead.maxHealth;
    return costAnswer<Res_GetAllEntitiesRepairCost>(recoveryCost(health));
}

Res_GetAllMercenairesRecoveryCost
LocalProtocolGetAllMercenariesRecoveryCost::answer(const Req_GetAllMercenairesRecoveryCost&)
{
    return costAnswer<Res_GetAllMercenairesRecoveryCost>(recoveryCost(getBarracks()->getAllMercenaries()));
}

Res_GetMercenaryRepairCost LocalProtocolGetMercenaryRepairCost::answer(const Req_GetMercenaryRepairCost& req)
{
    const Ptr<LocalMercenary> mercenary = getMercenary(req.mercenaryUuid);
    if (!mercenary)
        return refuse(eLocalProtocolError::NotExistCard);
    // A living mercenary is priced for 0 health instead of being refused, unlike in the recovery
    // request, which turns it down.
    return costAnswer<Res_GetMercenaryRepairCost>(recoveryCost(mercenary->isDead() ? mercenary->maxHealth() : 0));
}

Res_RecoveryAllMercenaries LocalProtocolRecoveryAllMercenaries::answer(const Req_RecoveryAllMercenaries&)
{
    // The list is taken once and used for both the price and the recovery, so exactly those who
    // were paid for come back.
    const LocalMercenaries dead = findDead(getBarracks()->getAllMercenaries());
    const auto gold = tryUseCurrency(eCurrency::Gold, recoveryCost(dead));
    // Payment comes first: without enough gold the request ends here and nobody recovers, not even
    // a part of the list.
    if (!gold)
        return refuse(eLocalProtocolError::NotEnoughGold);

    Res_RecoveryAllMercenaries res;
    res.gold = gold;
    for (const auto& mercenary : dead) {
        mercenary->recovery();
        res.recoveryMercenaryUuids.push_back(mercenary->uuid());
    }
    // Counted after the loop, so that the number reflects the barracks with the recovered
    // mercenaries in it.
    res.enableSynthesisMercenaryCount = countSyntheses();
    return res;
}

Res_RecoveryMercenary LocalProtocolRecoveryMercenary::answer(const Req_RecoveryMercenary& req)
{
    const Ptr<LocalMercenary> mercenary = getMercenary(req.mercenaryUuid);
    if (!mercenary)
        return refuse(eLocalProtocolError::NotExistCard);
    // Tested before the payment, so that no gold is spent on a mercenary who is alive.
    if (!mercenary->isDead())
        return refuse(eLocalProtocolError::CannotBeRecovery);
    const auto gold = tryUseCurrency(eCurrency::Gold, recoveryCost(mercenary->maxHealth()));
    if (!gold)
        return refuse(eLocalProtocolError::NotEnoughGold);

    mercenary->recovery();

    Res_RecoveryMercenary res;
    res.gold = gold;
    res.enableSynthesisMercenaryCount = countSyntheses();
    return res;
}

Res_RecoveryDock LocalProtocolRecoveryDock::answer(const Req_RecoveryDock& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    // No currency is used on this path; the recovery is logged as an ad recovery instead. The hub
    // was checked above, as getDeadEntities requires.
    recoverAllEntities(hub->id());
    // The hub returns to supplying mineral and its planet to mining. Both belong together, so a
    // change to one status needs a look at the other.
    hub->setStatus(eTransportHubStatus::MineralSupply);
    getNormalPlanetByTransportHubId(hub->id())->setEndRestore(eMineralStatus::Mining);
    GameFirebaseHelper::logAdRecovery();

    Res_RecoveryDock res;
    res.transportHub = hub;
    return res;
}

Res_GetRecoveryCoolTime LocalProtocolGetRecoveryCoolTime::answer(const Req_GetRecoveryCoolTime& req)
{
    // The dock is looked up by colony and hub together, and a miss is reported as a missing hub.
    const Ptr<LocalDock> dock = getDock(req.colonyId, req.transportHubId);
    if (!dock)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    Res_GetRecoveryCoolTime res;
    res.coolTime = dock->recoveryCoolTime();
    return res;
}

} // namespace orefall
