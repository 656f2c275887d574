#pragma once

#include "framework/motion/Bezier.h"

namespace orefall {

class Bullet;

/// An arc that bows upward, with the bullet's model turned along it. It ends when the bullet goes back to its pool.
class ShellBezierMove : public BezierMove {
public:
    /// A curve without keys is an even pace.
    void move(Bullet& bullet, Vec3 start, Vec3 dest, float speed, const Curve& curve,
              std::function<void()> arriveCallback);

protected:
    using BezierMove::move;

private:
    float getCenterPositionAngle() override { return 90; }
    Vec3 getCenterPositionAngleAxis(Vec3 moveDir) override { return {-moveDir.z, 0, moveDir.x}; }
};

/// An arc that bows early, and the more the further the muzzle points from the destination.
class MissileBezierMove : public ShellBezierMove {
public:
    void move(Bullet& bullet, const Node& muzzle, Vec3 start, Vec3 dest, float speed, const Curve& curve,
              std::function<void()> arriveCallback);

private:
    using ShellBezierMove::move;
};

} // namespace orefall
