#pragma once

#include "app/services/GameMsgHelper.h"
#include "data/enums/SceneState.h"
#include "framework/core/Args.h"

// The commands to the current scene. One that is meant for another scene does nothing.

namespace orefall {

/// What the colony's world scene implements to receive its commands.
class ColonyCommandTarget {
public:
    virtual ~ColonyCommandTarget() = default;

    /// `callback`, which may be empty, runs when the camera has arrived.
    virtual void snapCameraPositionToTransportHub(int transportHubId, std::function<void()> callback) = 0;
    virtual void snapCameraPositionToShaft() = 0;
    virtual void snapCameraPositionToCargoShip() = 0;
    /// Glides it so that what shows at the one height of the screen, in pixels, comes to the other, as a drag would.
    virtual void snapCameraPositionToScreenHeight(float from, float to) = 0;
    virtual void checkPanPositionBounary() = 0;
};

/// Marks the world scene whose cases are keyed by `eNormalPlanetState`.
class NormalPlanetCommandTarget {
public:
    virtual ~NormalPlanetCommandTarget() = default;
};

/// Switches the planet scene to a state that it is not in already.
class SetNormalPlanetStateMsg : public Msg {
public:
    explicit SetNormalPlanetStateMsg(eNormalPlanetState state) : m_state(state) {}
    void action() override;

private:
    eNormalPlanetState m_state;
};

/// Switches the colony scene to a state that it is not in already.
class SetColonyStateMsg : public Msg {
public:
    explicit SetColonyStateMsg(eColonyState state, Args args = {}) : m_state(state), m_args(std::move(args)) {}
    void action() override;

private:
    eColonyState m_state;
    Args m_args;
};

/// Makes the scene's interface swallow all touches, or take them again.
class SetActiveSceneBlockMsg : public Msg {
public:
    explicit SetActiveSceneBlockMsg(bool isBlock) : m_isBlock(isBlock) {}
    void action() override;
    std::string toString() const override;

private:
    bool m_isBlock;
};

/// Glides the colony's camera to a hub.
class SnapCameraPositionToTransportHubMsg : public Msg {
public:
    explicit SnapCameraPositionToTransportHubMsg(int transportHubId, std::function<void()> callback = {})
        : m_transportHubId(transportHubId)
        , m_callback(std::move(callback))
    {
    }
    void action() override;

private:
    int m_transportHubId;
    std::function<void()> m_callback;
};

/// Glides the colony's camera to where the shaft is seen above its upgrade window.
class SnapCameraPositionToShaftMsg : public Msg {
public:
    void action() override;
};

/// Glides the colony's camera to where the cargo ships are seen above their upgrade window.
class SnapCameraPositionToCargoShipMsg : public Msg {
public:
    void action() override;
};

/// Glides the colony's camera so that what shows at one height of the screen, in pixels, comes to another.
class SnapCameraPositionToScreenHeightMsg : public Msg {
public:
    SnapCameraPositionToScreenHeightMsg(float from, float to) : m_from(from), m_to(to) {}
    void action() override;

private:
    float m_from, m_to;
};

/// Brings the colony's camera back between the lowest dock and the top of the station.
class CheckPanPositionBounaryMsg : public Msg {
public:
    void action() override;
};

} // namespace orefall
