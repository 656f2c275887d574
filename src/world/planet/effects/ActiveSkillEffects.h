#pragma once

#include "data/enums/Ability.h"
#include "world/combat/skills/SkillEffect.h"

namespace orefall {

/// The blast of a nuclear bomb.
class NuclearEffect : public SkillEffect {};

/// The fall and the blast of a quantum bomb. It strikes when the shortest emission of its listed systems is over.
class QuantumBombEffect : public SkillEffect {};

/// The glow on a character that is healed.
class HealingEffect : public SkillEffect {};

/// The mark on the ground that follows the finger while a bomb is aimed.
class ActiveSkillBombTarget : public Disposable {
public:
    void describe(Fields& fields) override;

    /// Sizes it to the player's range of that bomb.
    void setRadius(eActiveSkill skillType);
    void playParticles();
    void StopAllEffect();
    /// Destroys it, unless one of its particle systems still plays.
    void onDestroyEffect();

private:
    Ref<Node> m_objectTransform;
    std::vector<Ref<ParticleSystem>> m_particles;
};

/// The bomber of an air strike. Its three markers' local positions are offsets from the target.
class AirStrikeCraft : public PoolObject {
public:
    void describe(Fields& fields) override;

    /// Flies level over the target, calls back there, flies on and gives itself back.
    void startMoveCraft(Vec3 targetPosition, std::function<void()> callback = {});
    Ref<Node> dropPoint() const { return m_dropPoint; }

private:
    Routine coFly(Vec3 targetPosition, std::function<void()> callback);
    Routine coMoveCraft(Vec3 startPosition, Vec3 targetPosition);

    Ref<Node> m_craftStartPoint;
    Ref<Node> m_craftEndPoint;
    Ref<Node> m_dropPoint;
};

/// The missile that carries a nuclear bomb straight down.
class NuclearMissile : public PoolObject {
public:
    void describe(Fields& fields) override;

    /// Rises from the ground below the target to its start marker's height and falls from where the marker then
    /// stands. Calls back at the hit, then hides itself and goes back up to the height of its start marker.
    void startDropMissile(Vec3 targetPosition, std::function<void()> callback = {});

private:
    Routine coMoveMissile(float originPosY, std::function<void()> callback);
    /// The marker rides on the missile, so the height it gives depends on where the missile is.
    float startHeight() const;
    void setHeight(float height);

    Ref<Node> m_missileStartPoint;
    Curve m_animationCurve; ///< The share of its first height that is left.
};

} // namespace orefall
