#pragma once

#include "world/combat/weapons/Bullet.h"

namespace engine {
class LineRenderer;
}

namespace orefall {

/// Turns one attack into a shot from each of its muzzles. This base only flashes them.
class BulletMachine : public Component {
public:
    void describe(Fields& fields) override;

    /// Takes its effects, projectile and speed from the bullet's row; none for an id of 0 or less.
    virtual void initialize(const Character& owner, int bulletId);
    /// Starts a volley, whose shots share the damage.
    virtual void fire(Ref<Character> target, Damage damage, float raycastMaxDistance, bool isLoadFireEffect);
    virtual void endFire() {}
    void loadFireEffects() const;

protected:
    struct Shot {
        ShotTarget target;
        Damage damage;
        float raycastMaxDistance = 0;
        bool isLoadFireEffect = true;
    };

    virtual void fireBullet(Node& firePoint, const Shot& shot);
    /// Lands a hit with no projectile.
    void setDirectlyDamage(const Node& firePoint, Character& target, Damage damage) const;
    /// The impact on the side of the target that faces the muzzle.
    void loadHitEffect(const Node& firePoint, const Character& target) const;

    int m_bulletModelId = 0;
    int m_hitEffectId = 0;
    float m_bulletMoveSpeed = 0;

private:
    Routine coFire(Shot shot);
    void loadFireEffect(Node& firePoint) const;

    std::vector<Ref<Node>> m_firePoints;
    float m_fireInterval = 0; ///< Seconds from one muzzle to the next.
    int m_fireEffectId = 0;
};

/// Launches projectiles.
class AmmoMachine : public BulletMachine {
public:
    void describe(Fields& fields) override;
    void initialize(const Character& owner, int bulletId) override;

private:
    void fireBullet(Node& firePoint, const Shot& shot) override;
    void popBullet(const Node& firePoint, const Shot& shot) const;

    bool m_isHideAmmo = false;
    Bullet::eMoveDirection m_moveDirectionType = Bullet::eMoveDirection::Target;
    eTeam m_team = eTeam::None;
};

/// Hits at once.
class MachineGun : public BulletMachine {
    void fireBullet(Node& firePoint, const Shot& shot) override;
};

/// Keeps a beam running, from the first shot until `endFire`, that hurts the first alien it touches.
class LaserMachine : public BulletMachine {
public:
    void describe(Fields& fields) override;
    void initialize(const Character& owner, int bulletId) override;
    void fire(Ref<Character> target, Damage damage, float raycastMaxDistance, bool isLoadFireEffect) override;
    void endFire() override;

private:
    /// Hides the beam, at length 0.
    void initLaser();
    /// A beam that is already on keeps its damage.
    void startAttack(Damage damage);
    void stopAttack() { std::exchange(m_coAttack, {}).stop(); }
    Routine coAttack(Damage damage);
    void setLaserPostions(float length);

    Ref<LineRenderer> m_laser;
    Ref<Node> m_endParticle;
    RoutineHandle m_coAttack;
    float m_attackTime = 0; ///< Seconds between two hits.
};

} // namespace orefall
