#pragma once

#include "world/colony/ColonyObject.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace orefall {

class LocalPurification;
class UICorePlanetPurificationPercent;

/// Whether the delivered mineral has reached a step that has not been fired.
bool isReadyToFire(int colonyId, LocalPurification& purification);

struct CannonData {
    int cannonId = 0;
    int colonyId = 0;
    Ref<Node> parent;
    Ref<Node> uiCannonPanel;
};

/// The cannon's look: at rest, on alert while a shot is ready, or aiming and firing.
class CannonModel : public ColonyObject {
public:
    NESTED_ENUM(eMotion, Default, Alert, AimFire);
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void initialize(int colonyId, Ref<Node> uiCannonPanel);

    /// `beamCallback` runs as the beam leaves, and `fireCallback` at the end of the shot.
    void fire(Callback fireCallback, Callback beamCallback);
    void onCargingAnimationEvent();
    void onBeamAnimationEvent();
    void endAimFireAnimationEvent();

private:
    void setPurificationFireAlertCallback(const Args& data);
    eMotion checkCurrentMotion() const;
    void setMotion(eMotion motion);
    Routine coLoadPurificationEffect();

    Ref<Node> m_uiCannonPanel;
    Ref<Animator> m_animator;
    float m_purificationEffectDelay = 1.5f; ///< The beam's flight.
    int m_colonyId = 0;
    Callback m_fireCallback, m_beamCallback;
};

/// A beam of particles for a cannon whose model has none of its own.
class PurificationCannonBeam : public Component {
public:
    void describe(Fields& fields) override;

    /// Calls back when the particles have played, and removes itself.
    void fire(std::function<void()> callback) { startRoutine(coDestroy(std::move(callback))); }

private:
    Routine coDestroy(std::function<void()> callback);

    std::vector<Ref<ParticleSystem>> m_particleSystems;
};

/// Where the cargo ships unload; it fires what they have brought at the core planet.
class Cannon : public ModelHolder<CannonModel> {
public:
    struct FirePurificationEvent {
        Ref<Node> cameraPosition;
        float animationTime = 1; ///< Of the percentage's count.

        void describe(Fields& fields) { fields("cameraPosition", cameraPosition)("animationTime", animationTime); }
    };

    void describe(Fields& fields) override;
    void initialize(const CannonData& data);

    Ref<Node> purificationCameraPosition() const { return m_firePurificationEvent.cameraPosition; }
    /// Calls back when the shot is over and a label shows that percentage.
    void fire(int purificationPercent, std::function<void()> callback);
    /// Counts that label up.
    Routine animationPurificationPercent(int curPercent, int targetPercent);

private:
    /// The beam leaves.
    void playFireMotion();
    void createCorePlanetPurificationPerceent(int percent);
    /// The label removes itself when it has closed.
    void clearCorePlanetPurificationPerceent() { m_corePlanetPurificationPercent = nullptr; }

    Ref<Animator> m_animator;
    FirePurificationEvent m_firePurificationEvent;
    Ref<UICorePlanetPurificationPercent> m_corePlanetPurificationPercent;
};

} // namespace orefall
