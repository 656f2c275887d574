/*
 * Checks which of two overlapping camera shakes wins, read off the camera's local position, which
 * is zero when it is still.
 */
#include "engine/render/Camera.h"
#include "framework/routines/CoroutineHelper.h"
#include "support/game/GameTest.h"
#include "world/planet/camera/BattleCameraShakeHelper.h"

namespace orefall {
namespace {

class CameraShakeTest : public GameTest {
protected:
    static void shake(float intensity, float time)
    {
        // The flat curve holds the intensity for the whole time, so strength and length can be
        // compared cleanly.
        BattleCameraShakeHelper::instance()->play({intensity, time, Curve::through({{0, 1}, {1, 1}})});
    }

    static bool isShaking() { return Camera::main()->node().localPosition() != Vec3(0); }

    static float secondsUntilStill()
    {
        float passed = 0;
        // Stops at 10 seconds in case a shake doesn't end.
        for (; isShaking() && passed < 10; passed += frameSeconds)
            step();
        return passed;
    }

private:
    Ref<Node> m_camera = instantiate("{tag: MainCamera, Camera: {}}");
};

TEST_F(CameraShakeTest, AStrongerShakeReplacesAnEqualOneLengthensAndAWeakerOneIsLost)
{
    // The first shake has 1 second: a stronger one cuts that to its own 0.5, an equal one makes it
    // 1.5, and a weaker one changes nothing.
    for (const auto& [second, lasts] : {std::pair{0.8f, 0.5f}, {0.4f, 1.5f}, {0.2f, 1.0f}}) {
        shake(0.4f, 1);
        shake(second, 0.5f);
        EXPECT_NEAR(secondsUntilStill(), lasts, 0.1f) << second;
    }
}

TEST_F(CameraShakeTest, AShakeCutOffByTheScenesEndDoesNotBlockWeakerOnes)
{
    shake(0.8f, 1);
    CoroutineHelper::instance()->Dispose();
    // The stopped routine can't bring the camera back itself.
    Camera::main()->node().setLocalPosition(Vec3(0));

    // Forgets the 0.8, which would otherwise turn the 0.2 away.
    BattleCameraShakeHelper::instance()->initialize();
    shake(0.2f, 1);
    EXPECT_TRUE(isShaking());
}

} // namespace
} // namespace orefall
