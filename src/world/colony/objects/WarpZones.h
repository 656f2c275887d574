#pragma once

#include "data/values/LocalAbilities.h"
#include "world/colony/ColonyObject.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace orefall {

/// The gate at the end of a hub's lane, which its row's right panel follows.
class EmptyWarpZone : public ColonyObject {
public:
    void describe(Fields& fields) override { fields("m_uiSyncObject", m_uiSyncObject); }
    void initialize(Ref<Node> parent, float offsetY, Ref<Node> uiSyncObject);

    Ref<Node> uiSyncPosition() const { return m_uiSyncObject; }

private:
    Ref<Node> m_uiSyncObject;
};

/// A whirl of particles that takes the colour and the pace of a planet's status effect while that lasts.
class WarpZoneModel : public PoolObject {
public:
    void describe(Fields& fields) override;

    Ref<Node> uiSyncObject() const { return m_uiSyncObject; }
    void setAbilityStatusEffect(const LocalAbilityStatusEffect& effect);

protected:
    void onCreate() override { getOriParticleDatas(); }
    virtual void setOriParticleAbilityStatusEffect();

    std::vector<Ref<ParticleSystem>> m_particles;

private:
    /// Notes the looks that a status effect changes, to give them back when it is over.
    void getOriParticleDatas();
    Routine coAbilityStatusEffect(LocalAbilityStatusEffect effect);

    struct OriParticleData {
        Color startColor;
        float simulationSpeed = 1;
    };

    Ref<Node> m_uiSyncObject;
    std::vector<OriParticleData> m_oriParticleDatas; ///< One for each of the particles.
};

/// A wormhole stage's whirl: dark while it is locked, blue while open, gold once every mission is cleared.
class WormHoleModel : public WarpZoneModel {
public:
    NESTED_ENUM(eMotion, Idle, Rotating);

    void describe(Fields& fields) override;
    void initialize(int stageId);

protected:
    void onCreate() override;
    void setOriParticleAbilityStatusEffect() override;

private:
    void requestGetWormHole();
    /// None hides them.
    void showParticles(std::optional<Color> color);

    Ref<Animator> m_Animator;
    int m_stageId = 0;
};

/// A warp zone with a model that can show status effects, and with markers for a camera's visit.
class WarpZone : public ModelHolder<WarpZoneModel> {
public:
    void describe(Fields& fields) override;
    void initialize(Ref<Node> parent, float offsetY, Ref<Node> uiSyncObject);

    Ref<Node> entrancePosition() const { return m_entrancePosition; }
    Ref<Node> exitPosition() const { return m_exitPosition; }
    Ref<Node> occupationEventCameraPosition() const { return m_occupationEventCameraPosition; }
    Ref<Node> uiSyncPosition() const { return model()->uiSyncObject(); }
    void setAbilityStatusEffect(const LocalAbilityStatusEffect& effect) { model()->setAbilityStatusEffect(effect); }

private:
    Ref<Node> m_entrancePosition;
    Ref<Node> m_exitPosition;
    Ref<Node> m_occupationEventCameraPosition;
};

} // namespace orefall
