#pragma once

#include "framework/numbers/BigInteger.h"

namespace engine {
class Node;
}

/// Float comparisons, directions and angles, and the fixed-point arithmetic of the money formulas.
namespace CorvaneHelper::MathHelper {

inline bool isZero(float v)
{
    return std::abs(v) <= 1e-6f;
}
inline bool isZero(Vec3 v)
{
    return isZero(v.x) && isZero(v.y) && isZero(v.z);
}
inline bool isEqual(float a, float b)
{
    return isZero(b - a);
}

inline float calcS(float time, float speed)
{
    return time * speed;
}
inline float clacT(float speed, float distance)
{
    return distance / speed;
}
inline float calcV(float time, float distance)
{
    return distance / time;
}

/// Zero when the two coincide.
Vec3 getDir(Vec3 start, Vec3 end);
Vec3 getDir(const Node& start, const Node& end);
/// 270 gives -90; a negative angle is only reduced by whole turns.
float wrapAngle(float degrees);
/// -90 gives 270; a positive angle stays.
float unwrapAngle(float degrees);
inline float degreeToRadian(float degrees)
{
    return degrees * 0.017453292f;
}
inline float radianToDgree(float radians)
{
    return radians * 57.295776f;
}
/// The turn about z from (1, 0) to `direction`.
Quat getTargetRotation(Vec2 direction);
Vec3 bezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// One step of a critically damped spring, whose decay over the step is a cubic that stays close to the exponential.
/// A step that would pass `dest` stops on it, at rest.
Vec3 smoothDamp(Vec3 position, Vec3 dest, Vec3& velocity, float smoothTime, float dt);

float getNormalDistribution(float sigma, float x, float mu);
/// Cuts to 1, 2 or 3 decimals in single precision; any other count leaves the value.
double cutOff(float value, int digits);

// A real factor counts to three decimals, cut, and every division cuts toward zero. Prices rely on that.
BigInteger lerp(const BigInteger& a, const BigInteger& b, double t);
BigInteger multiply(const BigInteger& a, double t);
BigInteger divide(const BigInteger& dividend, double divisor);
double divide(const BigInteger& dividend, const BigInteger& divisor);
BigInteger divide2(const BigInteger& dividend, const BigInteger& divisor);
void checkValidBigInteger(std::string_view text);

} // namespace CorvaneHelper::MathHelper
