#pragma once

#include "framework/core/Disposable.h"
#include "framework/core/Singleton.h"
#include "framework/messages/MessageBus.h"

namespace CorvaneHelper {

/// The ids of the object bus.
ENUM(eObjectMessage, ChangeCargoShip, ChangeTransportShip, ChangeStation, UpgradeDock, UpdatePurificationPercent,
     SetNormalPlanetMineralStatus, PurificationCompleteEventCameraStartMove, PurificationCompleteEventCameraRestoreMove,
     BeginLoadMineralFromDockToShaft, EndLoadMineralFromDockToShaft, ReturnRepairRobot,
     BeginUnloadMineralFromShaftToStation, EndUnloadMineralFromShaftToStation, BeginLoadMineralFromStationToCargoShip,
     EndLoadMineralFromStationToCargoShip, MoveDockOccupationShip, SetReadyForInvasion, SetDefenseSimulationBattle,
     SetDefenseSimulationBattleResult, SetPurificationFireAlert);

using ObjectMsgComponentCallback = MessageBus::Handler;

/// The bus over which world objects talk. It is emptied with each world scene.
class ObjectMsgHelper : public MonoSingleton<ObjectMsgHelper> {
public:
    MessageBus::Token registMessage(EnumKey id, ObjectMsgComponentCallback handler)
    {
        return m_bus.add(id, std::move(handler));
    }
    void unregistMessage(EnumKey id, MessageBus::Token token) { m_bus.remove(id, token); }
    bool isRegistedMessage(EnumKey id) const { return m_bus.knows(id); }

    template <class... Data>
    void sendMessage(EnumKey id, const Data&... data) const
    {
        m_bus.send(id, Args::of(data...));
    }

    void Dispose() { m_bus.clear(); }

private:
    friend class ObjectMsgComponent;

    MessageBus m_bus;
};

/// A component whose handlers leave the object bus when it is destroyed.
class ObjectMsgComponent : public Disposable {
public:
    /// Takes the place of this component's earlier handler for the id. Nothing while there is no bus.
    void registMessage(EnumKey id, ObjectMsgComponentCallback handler);
    bool isRegistedMessage(EnumKey id) const { return m_callbacks.contains(id); }
    void unregistMessages();
    /// Null while there is none.
    static MessageBus* bus();

    template <class... Data>
    void sendMessage(EnumKey id, const Data&... data) const
    {
        ObjectMsgHelper::instance()->sendMessage(id, data...);
    }

protected:
    void onDestroy() override { unregistMessages(); }

private:
    MessageSubscriptions m_callbacks;
};

} // namespace CorvaneHelper
