/*
 * Collects rewards, serves quests, researches and strengthens the line-up, all through requests to
 * the server, which holds the state between calls. Many helpers take one step and answer whether
 * it worked, so the public functions can chain them with || as first choice and fallbacks, or
 * repeat them until nothing works. Steps that may fail for want of currency go through
 * tryRequest(), as demand() would throw.
 */
#include "autoplayer/Quartermaster.h"

#include "data/tables/ItemTables.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/UpgradeTables.h"
#include "framework/time/TimeHelper.h"
#include "model/GameHelper.h"
#include "model/records/AllRecords.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "server/protocols/RepairProtocols.h"
#include "server/protocols/ShopProtocols.h"
#include "server/protocols/UpgradeProtocols.h"

namespace autoplay {

namespace {

/// Gems that only a quest may spend.
constexpr int gemReserve = 200;
/// A gold offer is cheap when it costs no more than so many seconds of income.
constexpr double cheapSeconds = 5;

/// The first offer of that item in `Row`'s shop that is paid for in that way.
template <class Row>
Ptr<const Row> findOffer(int itemId, eBuyType payment)
{
    return findFirst(getRows<Row>(), [&](const auto& offer) {
        return offer->m_rewardItemId == itemId && offer->m_purchaseType == payment;
    });
}

template <class Req, class Row>
bool buy(const Row& offer, const BigMoney& price)
{
    return bool(tryRequest(Req{.shopId = offer.m_id,
                               .shopType = Row::key,
                               .buyType = offer.m_purchaseType,
                               .currencyType = offer.getPurchaseCurrencyType(),
                               .useValue = price.value()}));
}

bool buyWithGems(int itemId)
{
    const auto offer = findOffer<CurrencyShopRow>(itemId, eBuyType::Gem);
    return buy<Req_BuyCurrency>(*offer, offer->m_costValue);
}

void buyWithGoldIfCheap(int itemId, double income)
{
    const auto offer = findOffer<CurrencyShopRow>(itemId, eBuyType::Gold);
    // The price depends on how often the offer has been bought, so it is worked out for the next
    // purchase. With an income of 100 per second, up to 500 gold counts as cheap.
    const BigMoney price = offer->getBuyCost(demand(Req_GetShop{})->currencyShop->getBuyCount(offer->m_id));
    if (price.value().toDouble() <= cheapSeconds * income)
        buy<Req_BuyCurrency>(*offer, price);
}

void claimCatalog(eCatalog catalog, const LocalCatalogs& page)
{
    for (const auto& entry : page) {
        // Entries that are not new are skipped, as a refusal would throw.
        if (entry->isNew())
            demand(Req_GetNewCatalogReward{.catalog = catalog, .objectId = entry->id()});
    }
}

void explorePurifiedColonies()
{
    const auto explores = demand(Req_GetExplores{})->explores;
    for (int colonyId = 1; colonyId < playingColonyId(); ++colonyId) {
        // An idle colony is sent out at once. For a busy one the reward is tried first, and if
        // that is refused the exploration is left to run on.
        if (!explores->findExplore(colonyId)->isExploring() || tryRequest(Req_GetExploreReward{.colonyId = colonyId}))
            demand(Req_StartExplore{.colonyId = colonyId});
    }
}

void useBooster()
{
    const auto isBooster = [](const LocalItem& item) { return item.type().main == toInt(eItem::Boost); };
    if (const auto booster = demand(Req_GetAllItems{})->items->find(LocalItems::Predicate(isBooster)))
        tryRequest(Req_ActiveItemBoost{.itemId = booster->id()});
}

int getPaidChestId(eDrawItemType contents)
{
    return findFirst(getTable<ChestShopTable>().findRows(contents), [](const auto& row) { return !row->isAd(); })->m_id;
}

/// The player watches what came, the cards of a draw turning over or the result of a synthesis, as the game would
/// otherwise show it at its next start.
template <class Seen>
bool watch(bool isDone)
{
    // Sent after a success alone: a refused draw or synthesis has nothing to show.
    if (isDone)
        demand(Seen{});
    return isDone;
}

bool drawBooster()
{
    return watch<Req_SeenDraw>(bool(tryRequest(Req_DrawBoosterShopItem{
        .boosterShopId = getPaidChestId(eDrawItemType::Booster), .purchaseItemId = Define::GEM_ITEM_ID})));
}

/// The highest grade first, then the highest level.
LocalMercenaries getRanking()
{
    LocalMercenaries all = demand(Req_GetBarracks{})->barracks->getMercenaries();
    // Pairs compare by grade and then by level, so grade 3 at level 1 ranks above grade 2 at level
    // 50. Equals keep the order of the barracks.
    std::ranges::stable_sort(all, std::greater(),
                             [](const auto& mercenary) { return std::pair(mercenary->grade(), mercenary->level()); });
    return all;
}

/// Those worth training. The line-up always takes a defender, so the best one is among them.
LocalMercenaries getTeam()
{
    LocalMercenaries team = getRanking();
    const auto defender =
        std::ranges::find(team, eAttackType::Defensive, [](const auto& m) { return m->attackType(); });
    // The best defender moves to the front and the rest keep their order: A B C D, with D the
    // first defender, becomes D A B C. Without this, the cut below could drop him.
    if (defender != team.end())
        std::rotate(team.begin(), defender, defender + 1);
    // The minimum keeps a small team from being padded with empty entries.
    team.resize(std::min<std::size_t>(team.size(), Define::MAX_DEPLOY_MERCENARY_COUNT));
    return team;
}

/// Makes room first, by selling the weakest.
bool drawMercenary()
{
    const auto barracks = demand(Req_GetBarracks{})->barracks;
    // The last in the ranking has the lowest level within the lowest grade.
    if (barracks->mercenaryCount() >= barracks->maxMercenarySlot())
        demand(Req_SellBarracksItems{.uuids = {getRanking().back()->uuid()}});
    return watch<Req_SeenDraw>(bool(tryRequest(Req_DrawMercenaryShopItem{
        .mercenaryShopId = getPaidChestId(eDrawItemType::Mercenary), .purchaseItemId = Define::GEM_ITEM_ID})));
}

bool synthesise()
{
    const LocalMercenaries ranking = getRanking();
    // A synthesis that makes one mercenary out of SYNTHESIS_COUNT costs one less than that, and a
    // full line-up has to remain. If the line-up were 5 and a synthesis took 3, at least 7 would
    // be needed.
    if (std::ssize(ranking) < Define::MAX_DEPLOY_MERCENARY_COUNT + Define::SYNTHESIS_COUNT - 1)
        return false;
    std::map<int, std::vector<Uuid>> twins;
    // Goes from the weakest upwards, so the first set of twins to fill up is made of the lowest
    // ranks and better twins are spared. One call makes one attempt at most.
    for (const auto& mercenary : ranking | std::views::reverse) {
        std::vector<Uuid>& uuids = twins[mercenary->id()];
        uuids.push_back(mercenary->uuid());
        if (std::ssize(uuids) == Define::SYNTHESIS_COUNT)
            return watch<Req_SeenSynthesis>(bool(tryRequest(Req_SynthesisMercenary{.sourceMercenaryUuids = uuids})));
    }
    return false;
}

bool train(const LocalMercenary& mercenary)
{
    return bool(tryRequest(Req_LevelUpMercenary{.mercenaryUuid = mercenary.uuid()}));
}

/// Where an energy core buys the most power.
bool trainTeam()
{
    const auto laboratory = demand(Req_GetLaboratory{})->laboratory;
    const int maxLevel = demand(Req_GetMaxMercenaryLevel{})->maxMercenaryLevel;
    const auto yield = [&](const Ptr<LocalMercenary>& mercenary) {
        // A mercenary at the highest level yields 0 and is not priced. If the whole team yields 0,
        // the first is still tried, and the answer to the request decides.
        if (mercenary->isMaxLevel(maxLevel))
            return 0.0;
        const auto gain =
            GameHelper::getBattlePower(mercenary->getNextLastAbilities(laboratory)) - mercenary->getBattlePower();
        // 300 more power for 60 cores yields 5, and 200 for 25 yields 8, so the second is trained.
        return static_cast<double>(gain)
             / mercenary->getMercenaryUpgradeRow()->calcUpgradeCurrency(mercenary->level() + 1).toDouble();
    };
    return train(*std::ranges::max(getTeam(), {}, yield));
}

bool trainVeteran()
{
    // Goes by level alone, so repeated calls keep raising the same mercenary instead of spreading
    // the cores over the team. The team must not be empty, since std::ranges::max needs an
    // element.
    return train(*std::ranges::max(getTeam(), {}, [](const auto& mercenary) { return mercenary->level(); }));
}

/// Among the nodes up to `lastId`, since a node needs only those before it.
bool researchCheapest(const Chronicle& chronicle, int lastId)
{
    const auto open = demand(Req_GetLaboratory{})->laboratory->findMembersLinq([&](const auto& node) {
        return !node->isMaxLevel() && node->id() <= lastId;
    });
    // This also guards std::ranges::min, which needs an element.
    if (open.empty())
        return false;
    const auto node = std::ranges::min(open, {}, [&](const auto& candidate) {
        const BigInteger price = getRow<LaboratoryRow>(candidate->id())->getUpgradeCurrency(candidate->level() + 1);
        // False sorts before true, so the node lastId comes first while it is open, whatever it
        // costs, and the others follow by price. With the largest int, which research() passes,
        // price alone decides.
        return std::pair(candidate->id() != lastId, price);
    });
    if (!tryRequest(Req_UpgradeLaboratoryAbility{.laboratoryId = node->id()}))
        return false;
    if (node->level() == 1)
        chronicle.note(fmt::format("  laboratory node {}", node->id()));
    return true;
}

bool upgradeSkill(const Chronicle& chronicle, int abilityId)
{
    const auto res = tryRequest(Req_UpgradeActiveSkillAbility{.activeSkillAilityId = abilityId});
    // Further levels of a skill are bought without an entry in the chronicle.
    if (res && res->activeSkillAbility->activeSkillAbilityType == eActiveSkillAbility::OpenLock)
        chronicle.note(fmt::format("  skill {}", enumName(res->activeSkillAbility->activeSkillType)));
    return bool(res);
}

bool upgradeStorageFacility(int hubId)
{
    const int level = demand(Req_GetNormalPlanet{.transportHubId = hubId})->normalPlanet->level();
    return bool(tryRequest(Req_UpgradeNormalPlanet{.transportHubId = hubId, .upgradeLevel = level + 1}));
}

/// Buys or raises a turret of that kind on the very first planet, which has a slot for each kind.
bool improveTurret(int turretId)
{
    const auto planet = demand(Req_GetNormalPlanet{.transportHubId = 1})->normalPlanet;
    // A turret of that kind that already stands is raised in its own slot. Otherwise the count
    // gives the slot for the new one: with turrets in slots 0 and 1, it is 2.
    if (const auto turret = planet->turrets()->findSpecificTurret(turretId))
        return bool(
            tryRequest(Req_UpgradeTurret{.normalPlanetId = planet->id(), .turretSlotIndex = turret->slotIndex()}));
    return bool(tryRequest(Req_BuyTurret{
        .normalPlanetId = planet->id(), .turretId = turretId, .turretSlotIndex = planet->turrets()->count()}));
}

} // namespace

void collectRewards(double income)
{
    // Gifts are asked about first, because demand() throws when one cannot be received yet.
    if (demand(Req_GetLoginGift{})->loginGift->isCanReceive())
        demand(Req_ReceiveLoginGift{});
    if (demand(Req_GetPlayTimeGift{})->isCanRecieve)
        demand(Req_ReceivePlayTimeGift{});
    const auto catalogs = demand(Req_GetCatalogs{});
    claimCatalog(eCatalog::Mercenary, *catalogs->mercenaryCatalogs);
    claimCatalog(eCatalog::Alien, *catalogs->alineCatalogs);
    explorePurifiedColonies();
    useBooster();
    buyWithGoldIfCheap(Define::DNA_ITEM_ID, income);
    buyWithGoldIfCheap(Define::ENERGY_CORE_ITEM_ID, income);
}

// True means that something was done, be it a step of the quest or just the purchase of currency
// for it, so the step itself may need another call. False when no quest is open, when its kind has
// no case here, or when every attempt was refused.
bool spendOnQuest(const Chronicle& chronicle)
{
    const auto quest = openQuest();
    if (!quest)
        return false;
    const int target = quest->typeArg();
    const auto buyCores = [] { return buyWithGems(Define::ENERGY_CORE_ITEM_ID); };
    const auto buyDna = [] { return buyWithGems(Define::DNA_ITEM_ID); };
    switch (quest->questType()) {
    case eQuest::UpgradeStorageFacility: return upgradeStorageFacility(target) || buyCores();
    case eQuest::BuyTurret:
    case eQuest::UpgradeTurret: return improveTurret(1) || buyCores();
    case eQuest::BuySpecificTurret:
    case eQuest::UpgradeSpecificTurret: return improveTurret(target) || buyCores();
    case eQuest::UpgradeMercenary: return trainVeteran() || buyCores();
    case eQuest::UnlockLaboratorySkill:
    case eQuest::UpgradeLaboratorySkill: return researchCheapest(chronicle, target) || buyDna();
    case eQuest::UnlockActiveSkill:
    case eQuest::UpgradeActiveSkill: return upgradeSkill(chronicle, target) || buyDna();
    case eQuest::GetMercenary:
    case eQuest::GetSpecificMercenary: return drawMercenary();
    // Each synthesis that fails leads to a draw, which may bring the missing twin.
    case eQuest::SynthesisMercenary: return synthesise() || drawMercenary();
    case eQuest::GetBoosterItem: return drawBooster();
    default: return false;
    }
}

void research(const Chronicle& chronicle)
{
    // These quests need DNA, which spendOnQuest() buys with gems when a step fails, so other
    // research waits while one is open.
    if (isQuestOpen({eQuest::UnlockLaboratorySkill, eQuest::UpgradeLaboratorySkill, eQuest::UnlockActiveSkill,
                     eQuest::UpgradeActiveSkill}))
        return;
    // Ends when no node is open or a request is refused, for example because the currency has run
    // out.
    while (researchCheapest(chronicle, std::numeric_limits<int>::max())) {}
}

std::int64_t deploy()
{
    // Recovery comes before the line-up is chosen, so that the fallen can be part of it. If it is
    // refused, the deployment goes ahead with those who are left.
    if (demand(Req_GetBarracks{})->barracks->isExistDeadMercenary())
        tryRequest(Req_RecoveryAllMercenaries{});
    const auto lineUp = demand(Req_AutoDeployMercenaries{});
    std::int64_t power = 0;
    for (const auto& mercenary : lineUp->mercenaries)
        power += mercenary->getBattlePower();
    return power;
}

// Each pass deploys anew, since the step before may have changed who is best, and then takes the
// first step that works. Cores bought at the end of the chain are there for trainTeam() in the
// next pass. It ends when the power suffices or when all four steps fail in the same pass.
void strengthenLineUp(std::int64_t wantedPower)
{
    // The balance has to exceed the reserve: with exactly 200 gems nothing is drawn.
    const auto drawWithSpareGems = [] { return balance(eCurrency::Gem) > gemReserve && drawMercenary(); };
    // New mercenaries first: levels given to one who is then replaced are wasted.
    while (deploy() < wantedPower
           && (synthesise() || drawWithSpareGems() || trainTeam() || buyWithGems(Define::ENERGY_CORE_ITEM_ID))) {}
}

bool procureWormHoleTicket()
{
    const auto offer = findOffer<TicketShopRow>(Define::STAGE_WORMHOLE_TICEKT, eBuyType::Gem);
    // A ticket in stock settles it, so no gems are spent on another.
    return itemCount(Define::STAGE_WORMHOLE_TICEKT) > 0 || buy<Req_BuyTicket>(*offer, offer->m_costValue);
}

} // namespace autoplay
