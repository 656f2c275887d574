#pragma once

#include "framework/resources/Pool.h"

namespace engine {
class Animator;
}

namespace orefall {

class Entity;

/// The value of an animator's "motion" parameter, and the name of the state that it leads to.
ENUM(eMotion, None, Idle, Move, Attack, Skill, AttackIdle);

/// What is seen of an entity. Without an animator, the calls about motion do nothing.
class EntityModel : public PoolObject {
public:
    void describe(Fields& fields) override;

    /// `entity` is empty for a model that a window shows.
    virtual void initialize(int id, Ref<Entity> entity);

    /// Leaves it to the animator's own transitions.
    virtual void setMotion(eMotion motion);
    /// Enters the state at a random time, so that a crowd does not march in step.
    virtual void crossFadeMotion(eMotion motion);
    virtual void playMotion(eMotion motion, float normalizedTime);
    virtual void setFocused(bool /*isFocused*/) {}
    /// Makes the HUD appear.
    virtual void fadeOutHud() {}

    int id() const { return m_id; }
    float radius() const { return m_radius; }
    float sqrtRadius() const { return m_radius * m_radius; }
    Ref<Animator> animator() const { return m_animator; }
    eMotion motion() const;

    void setActive(bool isActive) { node().setActive(isActive); }
    void setRotation(Quat rotation) { node().setRotation(rotation); }
    Quat getRotation() const { return node().rotation(); }
    void setScale(float scale);
    Vec3 getScale() const { return node().localScale(); }
    void setForward(Vec3 forward);
    Vec3 getForward() const { return node().forward(); }
    void lerpModelDir(Vec3 dir, float t) { setForward(lerpClamped(getForward(), dir, t)); }
    void lerpModelDir(Vec2 dir, float t) { lerpModelDir(Vec3(dir.x, 0, dir.y), t); }

    void setAnimSpeed(float speed);
    void setAnimatorParameter(std::string_view name, float value);
    /// Seconds of the first clip whose name contains the motion's.
    float getMotionLength(eMotion motion) const;
    /// Over all clips.
    int getEventCount(std::string_view functionName) const;
    /// Measures it from the size marker, if there is one.
    void setRadius();

private:
    Ref<Node> m_radiusObject;
    Ref<Animator> m_animator;
    float m_radius = 0;
    int m_id = 0;
};

/// The wreck or the remains that take a dead character's place.
class EntityDeadModel : public EntityModel {};

/// Turns a node's +z along `forward`; a zero direction leaves it as it is.
void faceAlong(Node& node, Vec3 forward);

} // namespace orefall
