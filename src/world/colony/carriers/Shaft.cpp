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
    for (const Ref<Node>& piece : m_storedMinerals)
        piece->setActive(count-- > 0);
}

void Shaft::initialize(int colonyId, const LocalShaft& localShaft, Ref<Node> uiShaftPanel)
{
    m_colonyId = colonyId;
    m_transportHubIds = getTable<TransportHubTable>().findRowIdsByColony(colonyId);
    setAbilities(localShaft.lastAbilities());
    swapModel(getRow<ShaftRow>(localShaft.id())->m_modelId, [this, uiShaftPanel] {
        model()->initialize(uiShaftPanel);
        initStateFunction();
    });
}

void Shaft::setAbilities(const LocalAbilities& abilities)
{
    m_moveSpeed = abilities.getFloatValue(eAbility::ShaftMoveSpeed);
}

void Shaft::initStateFunction()
{
    m_stateFunction.Dispose();
    legs().add(eState::Idle, [this] { beginIdle(); });
    legs().add(eState::FindVisitToNextDock, [this] { startRoutine(coFindVisitToNextDock()); });
    legs().add(eState::VisitToDock, [this] {
        legs().move(ColonyObjectLayout::current().getDockShaftPosition(m_curVisitDockIndex), m_moveSpeed,
                    eState::LoadMineralFromDock);
    });
    legs().add(eState::LoadMineralFromDock, [this] { startRoutine(coLoadMineralFromDock()); });
    legs().add(eState::MoveToUpperDock, [this] {
        legs().move(ColonyObjectLayout::current().getUpperDockShaftPosition(), m_moveSpeed,
                    eState::UnloadMineralToStation);
    });
    legs().add(eState::UnloadMineralToStation, [this] { startRoutine(coUnloadMineralToStation()); });
    legs().go(eState::Idle);
}

void Shaft::beginIdle()
{
    node().setPosition(ColonyObjectLayout::current().getUpperDockShaftPosition());
    visitToFirstDock();
}

void Shaft::visitToFirstDock()
{
    m_curVisitDockIndex = noDock;
    legs().go(eState::FindVisitToNextDock);
}

Routine Shaft::coFindVisitToNextDock()
{
    for (;; co_await seconds(1)) {
        const auto res =
            tryRequest(Req_GetNextVisitDockIndex{.colonyId = m_colonyId, .curVisitDockIndex = m_curVisitDockIndex});
        if (const int next = res ? res->nextVisitDockIndex : 0; next != noDock) {
            m_curVisitDockIndex = next;
            co_return legs().go(eState::VisitToDock);
        }
        if (m_curVisitDockIndex != noDock)
            co_return legs().go(eState::MoveToUpperDock);
    }
}

Routine Shaft::coLoadMineralFromDock()
{
    const int hubId = m_transportHubIds.at(m_curVisitDockIndex);
    const auto time =
        tryRequest(Req_GetLoadMineralTimeFromDockToShaft{.colonyId = m_colonyId, .transportHubId = hubId});
    if (!time)
        co_return;
    if (time->loadTime > 0) {
        UIHelper::instance()->sendMessage(eUIMessage::PlayShaftLoadGauge, time->loadTime);
        sendObjectMessage(eObjectMessage::BeginLoadMineralFromDockToShaft, hubId);
        co_await seconds(time->loadTime);
        sendObjectMessage(eObjectMessage::EndLoadMineralFromDockToShaft, hubId);
    }

    const auto res = tryRequest(Req_LoadMineralFromDockToShaft{.colonyId = m_colonyId, .transportHubId = hubId});
    if (!res)
        co_return;
    UIHelper::instance()->sendMessage(eUIMessage::LoadMineralFromDockToShaft, res->dockStoredMineral,
                                      res->shaftStoredMineral, res->loadMineral, hubId);
    model()->setStoredMineral(res->shaftPayLoad, res->shaftStoredMineral, res->isFull);
    legs().go(res->isFull ? eState::MoveToUpperDock : eState::FindVisitToNextDock);
}

Routine Shaft::coUnloadMineralToStation()
{
    const auto time = tryRequest(Req_GetUnloadMineralTimeFromShaftToStation{.colonyId = m_colonyId});
    if (!time)
        co_return;
    if (time->unloadTime > 0) {
        sendObjectMessage(eObjectMessage::BeginUnloadMineralFromShaftToStation);
        UIHelper::instance()->sendMessage(eUIMessage::PlayShaftLoadGauge, time->unloadTime);
        co_await seconds(time->unloadTime);
        sendObjectMessage(eObjectMessage::EndUnloadMineralFromShaftToStation);
    }

    const auto res = tryRequest(Req_UnloadMineralFromShaftToStation{.colonyId = m_colonyId});
    if (!res)
        co_return;
    UIHelper::instance()->sendMessage(eUIMessage::UnloadMineralFromShaftToStation, res->stationStoredMineral,
                                      res->unloadMineral);
    model()->setEmptyStoredMineral();
    visitToFirstDock();
}

} // namespace orefall
