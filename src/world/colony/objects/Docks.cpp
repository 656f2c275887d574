/*
 * Builds the deck of one hub according to the hub's status and takes it apart again. Derived
 * classes run Dock::initialize first, because it stores the hub id that the robot system, mineral
 * box and occupation ship are given. Pieces are owned in two ways: pooled ones arrive through a
 * callback and go back with release, while instantiated ones are recorded by addPart and destroyed
 * in Dock::onDispose. Derived classes that hold references of their own clear them before calling
 * that base method.
 */
#include "world/colony/objects/Docks.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "engine/render/Camera.h"
#include "model/GameHelper.h"
#include "model/battle/Invasion.h"
#include "model/colony/TransportHubs.h"
#include "ui/common/SmallWidgets.h"
#include "world/colony/objects/DockParts.h"

namespace orefall {

REGISTER_COMPONENT(NotBuildDock);
REGISTER_COMPONENT(BuildingDock);
REGISTER_COMPONENT(CompletedDock);

void Dock::describe(Fields& fields)
{
    fields("m_model", m_model)("m_dockNumber", m_dockNumber)("m_areaNumber", m_areaNumber);
    fields("m_fovBottomBoundary", m_fovBottomBoundary)("m_uiSyncObject", m_uiSyncObject);
    fields("m_lastDockObjectParent", m_lastDockObjectParent);
}

void Dock::initialize(const Data& data)
{
    placeUnder(data.parent, data.offsetY);
    setDockNumber(data.dockNumber, data.transportHubId);
    m_transportHubId = data.transportHubId;
    UISyncPositionToWorldObject::start(data.uiSyncObject, m_uiSyncObject);
}

void Dock::setDockNumber(int dockNumber, int transportHubId)
{
    m_dockNumber.setText(std::to_string(dockNumber));
    m_areaNumber.setText(StringHelper::getNormalPlanetName(transportHubId));
}

bool Dock::hasBottomDock() const
{
    return static_cast<bool>(m_bottomDock);
}

void Dock::loadBottomDock()
{
    if (m_bottomDock)
        return;
    GamePoolHelper::instance()->pop<BottomDock>(eResource::BottomDock, m_lastDockObjectParent,
                                                [this](Ref<BottomDock> piece) { m_bottomDock = piece; });
}

void Dock::startRepair()
{
    // Valid only once a robot system has been loaded; a CompletedDock never loads one.
    m_repairRobotSystem->startRepair();
}

void Dock::disposeRepairRobotSystem()
{
    release(m_repairRobotSystem);
}

void Dock::loadRepairRobotSystem(bool isStartRepair)
{
    GamePoolHelper::instance()->pop<DockRepairRobotSystem>(eResource::DockRepairRobotSystem, &node(),
                                                           [this, isStartRepair](Ref<DockRepairRobotSystem> system) {
                                                               m_repairRobotSystem = system;
                                                               // Passes on the stored hub id, by which the system
                                                               // later recognises its own ReturnRepairRobot
                                                               // message.
                                                               system->initialize(m_transportHubId, isStartRepair);
                                                           });
}

Ref<Node> Dock::addPart(eResource resourceId, Ref<Node> parent)
{
    const Ref<Node> part = GameResourceHelper::instance()->instantiate(resourceId, parent);
    part->resetLocalPose();
    // This list is what ties the part's lifetime to the dock, so callers need not destroy what
    // they receive.
    m_parts.push_back(part);
    return part;
}

void Dock::onDispose()
{
    disposeRepairRobotSystem();
    release(m_bottomDock);
    // Swapping in an empty list first leaves nothing behind for the dock's next use.
    for (const Ref<Node>& part : std::exchange(m_parts, {})) {
        // A part destroyed early, such as the invasion alarm, keeps its entry in the list, so each
        // entry is checked before use.
        if (part)
            part->destroy();
    }
    ColonyObject::onDispose();
}

void NotBuildDock::initialize(const Data& data)
{
    Dock::initialize(data);
    // A building dock's robot starts as soon as it has come.
    loadRepairRobotSystem(data.transportHubStatus == eTransportHubStatus::Building);
    loadDockCover(data.transportHubStatus);
    loadDockBarrierObject(data.transportHubStatus);
}

void NotBuildDock::loadDockCover(eTransportHubStatus status)
{
    using enum eTransportHubStatus;
    // Only these three statuses get a cover; with any other, m_cover stays empty.
    if (status != None && status != NotBuild && status != Building)
        return;
    m_cover = addPart(eResource::DockCover, m_model)->find<DockCover>();
    // On a site already being built the cover is added and told to open straight away, so the
    // opening plays whenever the dock is initialized in that status.
    if (status == Building)
        m_cover->show();
}

void NotBuildDock::loadDockBarrierObject(eTransportHubStatus status)
{
    if (status == eTransportHubStatus::Building)
        m_barrierObject = addPart(eResource::DockBarrierObject, &node());
}

void NotBuildDock::onDispose()
{
    // Only the references are dropped here. The nodes are in the parts list, and Dock::onDispose
    // destroys them.
    m_cover = nullptr;
    m_barrierObject = nullptr;
    Dock::onDispose();
}

void BuildingDock::initialize(const Data& data)
{
    Dock::initialize(data);
    // The robot starts whatever status the data holds, unlike on a NotBuildDock, where only
    // Building sets it to work.
    loadRepairRobotSystem(true);
}

void CompletedDock::describe(Fields& fields)
{
    Dock::describe(fields);
    fields("m_occupationSuccessEventCameraPosition", m_occupationSuccessEventCameraPosition);
    fields("m_occupationStartEventCameraPosition", m_occupationStartEventCameraPosition);
    fields("m_dockMineralBoxPosition", m_dockMineralBoxPosition)("m_stationBigShipPosition", m_stationBigShipPosition);
}

void CompletedDock::initialize(const Data& data)
{
    using enum eTransportHubStatus;
    Dock::initialize(data);
    listen(eObjectMessage::SetReadyForInvasion, [this](const Args& args) { setReadyForInvasionCallback(args); });
    listen(eObjectMessage::SetDefenseSimulationBattleResult,
           [this](const Args& args) { setDefenseSimulationBattleResultCallback(args); });

    const eTransportHubStatus status = data.transportHubStatus;
    // These checks are independent, so one status can bring several pieces:
    // ReadyForFirstOccupation with isShowEffect loads both the occupation ship and the build
    // effect, and without the flag only the ship.
    if (GameHelper::isOccupied(status))
        loadDockMineralBox();
    if (status == ReadyForReoccupation || status == ReadyForFirstOccupation)
        loadDockOccupationShip();
    if (status == ReadyForFirstOccupation && data.isShowEffect)
        loadDockBuildCompleteEffect();
    if (status == ReadyForInvasion)
        loadInvasionAlarm();
}

bool CompletedDock::hasOccupationShip() const
{
    return static_cast<bool>(m_dockOccupationShip);
}

void CompletedDock::setReadyForInvasionCallback(const Args& data)
{
    // A repeated message for the same hub is harmless, since loadInvasionAlarm keeps an alarm that
    // is already there.
    if (data.get<Ptr<LocalInvasion>>(0)->transportHubId() == transportHubId())
        loadInvasionAlarm();
}

void CompletedDock::setDefenseSimulationBattleResultCallback(const Args& data)
{
    if (data.get<Ptr<LocalTransportHub>>(0)->id() != transportHubId())
        return;
    // Either result ends the alarm. After a victory the mineral box stays; after a defeat the
    // occupation ship takes its place.
    destroyInvasionAlarm();
    if (const bool isVictory = data.get<bool>(1); !isVictory) {
        loadDockOccupationShip();
        disposeDockMineralBox();
    }
}

void CompletedDock::loadDockMineralBox()
{
    if (m_dockMineralBox)
        return;
    GamePoolHelper::instance()->pop<DockMineralBox>(eResource::DockMineralBox, m_dockMineralBoxPosition,
                                                    [this](Ref<DockMineralBox> box) {
                                                        // Once stored, this reference makes later calls
                                                        // return early, so loadRestoreDock can be called on
                                                        // a dock that still has its box.
                                                        m_dockMineralBox = box;
                                                        box->initialize(transportHubId());
                                                    });
}

void CompletedDock::loadDockOccupationShip()
{
    if (m_dockOccupationShip)
        return;
    m_dockOccupationShip = addPart(eResource::DockOccupationShip, m_stationBigShipPosition)->find<DockOccupationShip>();
    // From here on the ship listens for its hub's MoveDockOccupationShip message; before this call
    // it has no hub id to compare.
    m_dockOccupationShip->initialize(transportHubId());
}

void CompletedDock::disposeDockMineralBox()
{
    release(m_dockMineralBox);
}

void CompletedDock::loadDockBuildCompleteEffect()
{
    // The effect destroys its own node after playing; destroyBuildCompleteEffect is for a dock
    // that is disposed of sooner.
    m_buildCompleteEffect = addPart(eResource::Eff_DockBuildComplete, m_model)->find<DockBuildCompleteEffect>();
    m_buildCompleteEffect->initialize();
}

void CompletedDock::loadInvasionAlarm()
{
    if (!m_invasionAlarm)
        m_invasionAlarm = addPart(eResource::DockInvasionAlarm, m_model);
}

void CompletedDock::destroyInvasionAlarm()
{
    // Emptying the reference lets a later invasion load a new alarm, and makes a second call do
    // nothing.
    if (const Ref<Node> alarm = std::exchange(m_invasionAlarm, nullptr))
        alarm->destroy();
}

void CompletedDock::destroyDockOccupationShip()
{
    if (const Ref<DockOccupationShip> ship = std::exchange(m_dockOccupationShip, nullptr))
        ship->node().destroy();
}

void CompletedDock::destroyBuildCompleteEffect()
{
    if (const Ref<DockBuildCompleteEffect> effect = std::exchange(m_buildCompleteEffect, nullptr))
        effect->node().destroy();
}

void CompletedDock::restoreOccupationStartEventCamera()
{
    // A camera placed under this position is detached to the top level, so that it does not share
    // the fate of the dock's nodes. With no camera there, nothing happens.
    if (const auto camera = m_occupationStartEventCameraPosition->findInChildren<Camera>())
        camera->node().setParent(nullptr);
}

void CompletedDock::onDispose()
{
    // Runs before anything is taken down, while the camera can still be found under the dock.
    restoreOccupationStartEventCamera();
    disposeDockMineralBox();
    // The load methods for the ship and the alarm test these references, so one left over would
    // make a reused dock skip loading its piece.
    destroyDockOccupationShip();
    destroyInvasionAlarm();
    destroyBuildCompleteEffect();
    Dock::onDispose();
}

} // namespace orefall
