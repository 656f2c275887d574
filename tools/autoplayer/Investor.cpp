/*
 * Decides what the gold goes to and buys it through server requests. spend() has choose() name one
 * wish at a time and buys it if the balance covers it; a wish that is still too dear ends the
 * round, so that the gold is saved up. The capacities of the MineralChain serve both as the
 * estimate of income and to find the stage that holds the others back.
 */
#include "autoplayer/Investor.h"

#include "data/tables/CarrierTables.h"
#include "data/tables/ColonyTables.h"
#include "model/colony/Colony.h"
#include "model/colony/TransportHubs.h"
#include "model/progress/Progress.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "server/protocols/UpgradeProtocols.h"

namespace autoplay {

namespace {

using enum eObjectUpgradeType;

// For how many seconds the player will save up.
constexpr double patienceForDock = 75;
constexpr double patienceForQuest = 15;

// ownerId is a hub's id for transport ships, and a colony's id for the shaft and the cargo ships.
int getLevel(eObjectUpgradeType carrier, int ownerId)
{
    if (carrier == TransportShip)
        return demand(Req_GetDock{.transportHubId = ownerId})->dock->level();
    if (carrier == Shaft)
        return demand(Req_GetStation{.colonyId = ownerId})->station->level();
    return demand(Req_GetCannon{.colonyId = ownerId})->cannon->level();
}

/// The share by which the next level raises what a dock's ships carry.
double getGrowth(int level)
{
    const auto loadAt = [](int rowId) {
        const auto row = getRow<TransportShipUpgradeRow>(rowId);
        return row->m_count * BigMoney::toValue(row->m_payLoad).toDouble();
    };
    // Three ships of 100 that become four of 110 give 440 / 300 - 1, about 0.47. The next level
    // needs a row, so wishForLevel() has to rule out the highest level beforehand.
    return loadAt(level + 1) / loadAt(level) - 1;
}

} // namespace

void Investor::spend()
{
    for (auto wish = choose(); wish && wish->price <= balance(eCurrency::Gold); wish = choose()) {
        // Noted before the purchase, which can move the bottleneck. For the same reason the next
        // wish is chosen afresh.
        m_chronicle.noteUpgrade(getBottleneck());
        buy(*wish);
    }
}

eStage Investor::getBottleneck() const
{
    // On a tie, the stage that enumValues() lists first wins.
    return std::ranges::min(enumValues<eStage>(), {}, [this](eStage stage) { return m_chain.getCapacity(stage); });
}

auto Investor::choose() const -> std::optional<Wish>
{
    const eStage bottleneck = getBottleneck();
    const double income = m_chain.getCapacity(bottleneck);
    const double gold = balance(eCurrency::Gold).toDouble();
    // With 1000 gold and an income of 20, a quest's upgrade may cost up to 1300 and a dock up to
    // 2500. Dearer ones are passed over in favour of the bottleneck, for which there is no such
    // limit.
    if (auto wish = wishForQuest(); wish && wish->price.toDouble() <= gold + patienceForQuest * income)
        return wish;
    if (auto wish = wishForDock(); wish && wish->price.toDouble() <= gold + patienceForDock * income)
        return wish;
    if (bottleneck == eStage::Docks)
        return wishForBestTransportShips();
    return wishForLevel(bottleneck == eStage::Shaft ? Shaft : CargoShip, playingColonyId());
}

auto Investor::wishForLevel(eObjectUpgradeType carrier, int ownerId) -> std::optional<Wish>
{
    const IObjectUpgradeTable& table = getObjectUpgradeTable(carrier);
    const int level = getLevel(carrier, ownerId);
    if (level >= table.maxLevel())
        return std::nullopt;
    return Wish{carrier, ownerId, level + 1, table.getUpgradeGold(ownerId, level, level + 1)};
}

auto Investor::wishForDock() -> std::optional<Wish>
{
    for (const auto& hub : hubsOf(playingColonyId())) {
        if (hub->isActivate() && hub->status() == eTransportHubStatus::NotBuild)
            return Wish{TransportShip, hub->id(), 0, getTable<DockBuildTable>().findRow(hub->id())->m_openGold.value()};
    }
    return std::nullopt;
}

auto Investor::wishForQuest() -> std::optional<Wish>
{
    const auto quest = openQuest();
    switch (quest ? quest->questType() : eQuest::None) {
    case eQuest::UpgradeTransportShip: return wishForLevel(TransportShip, quest->typeArg());
    case eQuest::UpgradeShaft: return wishForLevel(Shaft, quest->typeArg());
    case eQuest::UpgradeCargoShip: return wishForLevel(CargoShip, quest->typeArg());
    default: return std::nullopt;
    }
}

auto Investor::wishForBestTransportShips() -> std::optional<Wish>
{
    std::optional<Wish> best;
    double bestYield = 0;
    for (const auto& hub : hubsOf(playingColonyId())) {
        const auto wish = hub->isOccupied() ? wishForLevel(TransportShip, hub->id()) : std::nullopt;
        if (!wish)
            continue;
        // The extra mineral per second is set against the price. A dock of 100 that grows by 0.2
        // for 400 gold yields 0.05; one of 50 that grows by 0.5 for the same price yields 0.0625
        // and wins.
        const double gain = MineralChain::getCapacity(*hub->dock()) * getGrowth(hub->dock()->level());
        if (const double yield = gain / wish->price.toDouble(); !best || yield > bestYield) {
            best = wish;
            bestYield = yield;
        }
    }
    return best;
}

void Investor::buy(const Wish& wish)
{
    // Level 0 has to be tested first, because a dock to build carries TransportShip as its carrier
    // as well.
    if (wish.level == 0)
        demand(Req_BuildTransportHub{.transportHubId = wish.ownerId});
    else if (wish.carrier == TransportShip)
        demand(Req_UpgradeTransportShip{.transportHubId = wish.ownerId, .upgradeLevel = wish.level});
    else if (wish.carrier == Shaft)
        demand(Req_UpgradeShaft{.upgradeLevel = wish.level});
    else
        demand(Req_UpgradeCargoShip{.upgradeLevel = wish.level});
}

} // namespace autoplay
