/*
 * Collects stateless helpers for directions, angles, smoothing and big-number arithmetic. To
 * combine a `BigInteger` with a fraction, the fraction is turned into whole thousandths, the
 * integer arithmetic is done, and the scale is divided out again.
 */
#include "framework/numbers/MathHelper.h"

#include "engine/scene/Node.h"
#include "framework/core/Logx.h"

namespace CorvaneHelper::MathHelper {

namespace {

constexpr int fixedScale = 1000;

BigInteger toFixed(double factor)
{
    // Places beyond the third are cut: 1.2345 becomes 1234, and 0.0005 becomes 0.
    return BigInteger::fromDouble(factor * fixedScale);
}

} // namespace

Vec3 getDir(Vec3 start, Vec3 end)
{
    const float length = glm::distance(start, end);
    // Points that nearly coincide have no usable direction and would divide by almost zero.
    return length > 1e-5f ? (end - start) / length : Vec3(0);
}

Vec3 getDir(const Node& start, const Node& end)
{
    return getDir(start.position(), end.position());
}

float wrapAngle(float degrees)
{
    const float rest = std::fmod(degrees, 360.0f);
    return rest > 180 ? rest - 360 : rest;
}

float unwrapAngle(float degrees)
{
    // -90 gives 270, and so does -450. Angles from 0 up are returned unchanged, even beyond a full
    // turn.
    return degrees >= 0 ? degrees : 360 - std::fmod(-degrees, 360.0f);
}

Quat getTargetRotation(Vec2 direction)
{
    if (glm::length(direction) < 1e-15f)
        return noRotation;
    return rotationAbout(axis::forward, radianToDgree(std::atan2(direction.y, direction.x)));
}

Vec3 bezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2)
{
    // Blends the two legs and then the results. The clamping keeps `t` outside 0 to 1 at the end
    // points.
    return lerpClamped(lerpClamped(p0, p1, t), lerpClamped(p1, p2, t), t);
}

Vec3 smoothDamp(Vec3 position, Vec3 dest, Vec3& velocity, float smoothTime, float dt)
{
    // The lower bound avoids dividing by a zero `smoothTime`. The caller must pass the same
    // `velocity` back on each step.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 offset = position - dest;
    const Vec3 drift = (velocity + omega * offset) * dt;
    const Vec3 next = dest + (offset + drift) * decay;
    // True when the step has gone past `dest`. Stopping there with no speed prevents swinging
    // back.
    if (glm::dot(dest - position, next - dest) > 0) {
        velocity = Vec3(0);
        return dest;
    }
    velocity = (velocity - omega * drift) * decay;
    return next;
}

float getNormalDistribution(float sigma, float x, float mu)
{
    const float deviations = (x - mu) / sigma;
    return std::exp(-deviations * deviations / 2) / (sigma * 2.5066283f);
}

double cutOff(float value, int digits)
{
    constexpr std::array scales{10.0f, 100.0f, 1000.0f};
    constexpr std::array steps{0.1f, 0.01f, 0.001f};
    if (digits < 1 || digits > 3)
        return value;
    // Cuts toward zero: 1.29 to one digit goes through 12.9 and 12 to about 1.2.
    return static_cast<double>(std::trunc(value * scales[digits - 1])) * static_cast<double>(steps[digits - 1]);
}

BigInteger lerp(const BigInteger& a, const BigInteger& b, double t)
{
    return a + multiply(b - a, t);
}

BigInteger multiply(const BigInteger& a, double t)
{
    // Multiplies first to keep precision: 7 * 0.5 is 7 * 500 / 1000 = 3.
    return a * toFixed(t) / fixedScale;
}

BigInteger divide(const BigInteger& dividend, double divisor)
{
    // 10 / 2.5 is 10,000 / 2,500 = 4. A divisor nearer to zero than 0.001 becomes 0 and throws.
    return dividend * fixedScale / toFixed(divisor);
}

double divide(const BigInteger& dividend, const BigInteger& divisor)
{
    // Scaling before the division keeps three places: 1 / 3 gives 0.333.
    return (dividend * fixedScale / divisor).toDouble() / fixedScale;
}

BigInteger divide2(const BigInteger& dividend, const BigInteger& divisor)
{
    return dividend / divisor;
}

void checkValidBigInteger(std::string_view text)
{
    Logx::check(BigInteger::tryParse(text).has_value(), "Failed Parse BigInteger {0}", text);
}

} // namespace CorvaneHelper::MathHelper
