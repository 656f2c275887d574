/*
 * Checks how cameras built from YAML text take points between world, viewport and screen, with
 * expected numbers that rest on the 500 by 1000 screen set first, and which camera counts as the
 * main one.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

void expectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, APerspectiveCameraConvertsBetweenWorldAndScreen)
{
    Screen::setSize(500, 1000);
    // It looks along +x, so its right is -z. Ten units ahead it sees 10 by 20 units.
    const auto camera =
        instantiate("{position: [1, 2, 3], rotation: [0, 90, 0], Camera: {fieldOfView: 90, near: 1}}")->find<Camera>();

    // The point lies 5 up out of 20 units and 2.5 to the right out of 10, so both shares are 0.5 +
    // 0.25 = 0.75, which makes 375 of 500 and 750 of 1000.
    expectNear(camera->worldToScreen({11, 7, 0.5f}), {375, 750, 10});
    expectNear(camera->screenToWorld({375, 750, 10}), {11, 7, 0.5f});
    EXPECT_LT(camera->worldToViewport({-4, 2, 3}).z, 0);
    const Ray ray = camera->screenPointToRay({250, 1000});
    // The ray starts on the near plane, one unit ahead, where the top edge of the view is one unit
    // up.
    expectNear(ray.origin, {2, 3, 3});
    expectNear(ray.direction, {0.707f, 0.707f, 0});
}

TEST_F(CameraTest, AnOrthographicCamerasRaysAreParallel)
{
    Screen::setSize(500, 1000);
    const auto camera = instantiate("Camera: {orthographic: true, orthographicSize: 4, near: 0}")->find<Camera>();

    // Half the height is 4 and half the width 4 * 500 / 1000 = 2, so x = 1 gives (1 + 2) / 4 =
    // 0.75.
    expectNear(camera->worldToViewport({1, -4, 50}), {0.75f, 0, 50});
    expectNear(camera->screenPointToRay({0, 1000}).at(7), {-2, 4, 7});
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWhileItIsShown)
{
    instantiate("Camera: {}");
    const Ref<Node> tagged = instantiate("{tag: MainCamera, Camera: {}}");
    EXPECT_TRUE(Camera::main() == tagged->find<Camera>());
    tagged->setActive(false);
    // The untagged camera is still shown but does not step in.
    EXPECT_FALSE(Camera::main());
}

} // namespace
} // namespace engine
