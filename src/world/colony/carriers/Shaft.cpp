/*
 * Drives the shaft's carrier down the docks and back up to the station. Each round asks the server
 * for the next dock, rides there and loads, until the carrier is full or no dock is left; then it
 * rides to the upper dock, unloads and starts again. m_curVisitDockIndex holds the place in the
 * round, and noDock means that none has been visited yet. Each transfer first asks for its time,
 * waits, and then makes the request that moves the mineral.
 */
#include "world/colony/carriers/Shaft.h"

#include "data/enums/UIMessage.h"
#include "data/tables/ColonyTables.h"
#include "framework/numbers/MathHelper.h"
#include "framework/ui/UIHelper.h"
#include "model/colony/Carriers.h"
#include "server/Requests.h"
#include "server/protocols/ShaftProtocols.h"
#include "ui/common/SmallWidgets.h"
#include "world/colony/scene/ColonyObjectLayout.h"

namespace orefall {

REGISTER_COMPONENT(Shaft);
REGISTER_COMPONENT(ShaftModel);

void ShaftModel::describe(Fields& fields)
{
    fields("m_uiShaftPanel", m_uiShaftPanel)("m_storedMinerals", m_storedMinerals);
}

void ShaftModel::initialize(Ref<Node> uiShaftPanel)
{
    setEmptyStoredMineral();
    UISyncPositionToWorldObject::start(uiShaftPanel, m_uiShaftPanel);
}

void ShaftModel::setStoredMineral(const BigInteger& payLoad, const BigMoney& storedMineral, bool isFull)
{
    const int pieces = static_cast<int>(m_storedMinerals.size());
    // Being full outweighs an amount of 0. With 5 pieces and a payload of 200, 90 stored gives
    // 2.25 and shows 2 pieces; 10 gives 0.25, which the lower limit raises to 1, so a small load
    // is still seen. With a payload of 0 any positive amount takes the second branch, so the
    // division is not reached.
    if (!isFull && storedMineral == 0)
        setEmptyStoredMineral();
    else if (isFull || storedMineral.value() >= payLoad)
        setActiveStoredMinerals(pieces);
    else
        setActiveStoredMinerals(
            std::max(1, static_cast<int>(MathHelper::divide(storedMineral.value(), payLoad) * pieces)));
}

void ShaftModel::setActiveStoredMinerals(int count)
{
    // The count runs down along the list, so the first pieces are the ones shown: a count of 2
    // turns on two and leaves the rest off.
    for (const Ref<Node>& piece : m_storedMinerals)
        piece->setActive(count-- > 0);
}

void Shaft::initialize(int colonyId, const LocalShaft& localShaft, Ref<Node> uiShaftPanel)
{
    m_colonyId = colonyId;
    // Hub ids and speed are set before the swap, because its callback starts the first round.
    setTransportHubIds(colonyId);
    setAbilities(localShaft.lastAbilities());
    swapModel(getRow<ShaftRow>(localShaft.id())->m_modelId, [this, uiShaftPanel] {
        model()->initialize(uiShaftPanel);
        initStateFunction();
    });
}

void Shaft::setTransportHubIds(int colonyId)
{
    m_transportHubIds = getTable<TransportHubTable>().findRowIdsByColony(colonyId);
}

void Shaft::setAbilities(const LocalAbilities& abilities)
{
    // Each ride is given the speed when it starts, so a change counts from the next ride and not
    // for one under way.
    m_moveSpeed = abilities.getFloatValue(eAbility::ShaftMoveSpeed);
}

void Shaft::initStateFunction()
{
    // Clears the cases of an earlier initialize before adding them again.
    m_stateFunction.Dispose();
    legs().add(eState::Idle, [this] { beginIdle(); });
    // The only case here that takes an argument: the index of the dock to visit, which
    // coFindVisitToNextDock passes along.
    legs().add(eState::VisitToDock, [this](const Args& args) { beginVisitToDock(args.get<int>(0)); });
    legs().add(eState::LoadMineralFromDock, [this] { beginLoadMineralFromDock(); });
    legs().add(eState::MoveToUpperDock, [this] { beginMoveToUpperDock(); });
    legs().add(eState::UnloadMineralToStation, [this] { beginUnloadMineralToStation(); });
    legs().add(eState::FindVisitToNextDock, [this] { beginFindVisitToNextDock(); });
    legs().go(eState::Idle);
}

void Shaft::visitToFirstDock()
{
    // Resets the place in the round, so the next search begins before the first dock.
    m_curVisitDockIndex = noDock;
    legs().go(eState::FindVisitToNextDock);
}

void Shaft::beginIdle()
{
    // Put there directly, without a ride. Idle is entered only at the start; later rounds come
    // back by MoveToUpperDock.
    m_transform->setPosition(ColonyObjectLayout::current().getUpperDockShaftPosition());
    visitToFirstDock();
}

void Shaft::beginVisitToDock(int dockIndex)
{
    // Stored before the ride, as the load requests on arrival and the next search go by it.
    m_curVisitDockIndex = dockIndex;
    legs().move(ColonyObjectLayout::current().getDockShaftPosition(dockIndex), m_moveSpeed,
                eState::LoadMineralFromDock);
}

void Shaft::beginMoveToUpperDock()
{
    legs().move(ColonyObjectLayout::current().getUpperDockShaftPosition(), m_moveSpeed, eState::UnloadMineralToStation);
}

Routine Shaft::coFindVisitToNextDock()
{
    // The wait is the loop's step, so the first request goes out at once. It is repeated each
    // second only while there is no dock to visit and none has been visited in this round.
    for (;; co_await seconds(1)) {
        const auto res =
            tryRequest(Req_GetNextVisitDockIndex{.colonyId = m_colonyId, .curVisitDockIndex = m_curVisitDockIndex});
        if (const int next = res ? res->nextVisitDockIndex : 0; next != noDock)
            co_return legs().go(eState::VisitToDock, Args::of(next));
        // No further dock, but at least one visited: the round is over, even if the carrier is not
        // full.
        if (m_curVisitDockIndex != noDock)
            co_return legs().go(eState::MoveToUpperDock);
    }
}

void Shaft::requestGetLoadMineralTimeFromDockToShaft()
{
    // Read once and handed to the coroutine, so the Begin and End messages name the same hub.
    const int hubId = getCurVisitTransportHubId();
    if (const auto res =
            tryRequest(Req_GetLoadMineralTimeFromDockToShaft{.colonyId = m_colonyId, .transportHubId = hubId}))
        startRoutine(coLoadMineralFromDock(res->loadTime, hubId));
}

Routine Shaft::coLoadMineralFromDock(float loadTime, int transportHubId)
{
    // With a time of 0 the gauge, the messages and the wait are left out, and the load is
    // requested at once.
    if (loadTime > 0) {
        UIHelper::instance()->sendMessage(eUIMessage::PlayShaftLoadGauge, loadTime);
        sendObjectMessage(eObjectMessage::BeginLoadMineralFromDockToShaft, transportHubId);
        co_await seconds(loadTime);
        sendObjectMessage(eObjectMessage::EndLoadMineralFromDockToShaft, transportHubId);
    }
    requestLoadMineralFromDockToShaft();
}

void Shaft::requestLoadMineralFromDockToShaft()
{
    const int hubId = getCurVisitTransportHubId();
    const auto res = tryRequest(Req_LoadMineralFromDockToShaft{.colonyId = m_colonyId, .transportHubId = hubId});
    if (!res)
        return;
    UIHelper::instance()->sendMessage(eUIMessage::LoadMineralFromDockToShaft, res->dockStoredMineral,
                                      res->shaftStoredMineral, res->loadMineral, hubId);
    model()->setStoredMineral(res->shaftPayLoad, res->shaftStoredMineral, res->isFull);
    // When not full, the search goes on from the dock just visited.
    legs().go(res->isFull ? eState::MoveToUpperDock : eState::FindVisitToNextDock);
}

void Shaft::requestGetUnloadMineralTimeFromShaftToStation()
{
    if (const auto res = tryRequest(Req_GetUnloadMineralTimeFromShaftToStation{.colonyId = m_colonyId}))
        startRoutine(coUnloadMineralToStation(res->unloadTime));
}

Routine Shaft::coUnloadMineralToStation(float unloadTime)
{
    if (unloadTime > 0) {
        sendObjectMessage(eObjectMessage::BeginUnloadMineralFromShaftToStation);
        UIHelper::instance()->sendMessage(eUIMessage::PlayShaftLoadGauge, unloadTime);
        co_await seconds(unloadTime);
        sendObjectMessage(eObjectMessage::EndUnloadMineralFromShaftToStation);
    }
    requestUnloadMineralFromShaftToStation();
}

void Shaft::requestUnloadMineralFromShaftToStation()
{
    const auto res = tryRequest(Req_UnloadMineralFromShaftToStation{.colonyId = m_colonyId});
    if (!res)
        return;
    UIHelper::instance()->sendMessage(eUIMessage::UnloadMineralFromShaftToStation, res->stationStoredMineral,
                                      res->unloadMineral);
    // Emptied only once the server has answered, so a refusal leaves the pieces showing.
    model()->setEmptyStoredMineral();
    // The carrier already stands at the upper dock, so the new round begins without passing
    // through Idle.
    visitToFirstDock();
}

} // namespace orefall
