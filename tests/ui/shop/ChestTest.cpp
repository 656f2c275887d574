#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/game/GameTest.h"

namespace orefall {
namespace {

class ChestTest : public GameTest {
protected:
    /// The colour on the screen where a point of the chest shows.
    Vec3 colorAt(const Node& part, Vec3 point)
    {
        const Vec3 onScreen = m_camera->worldToScreen(part.localToWorld(point));
        const Bitmap picture = m_display.capture();
        return Vec3(picture.at(static_cast<int>(onScreen.x), picture.height - 1 - static_cast<int>(onScreen.y)).vec4());
    }

    Display m_display{{.isOffscreen = true}};
    Ref<Camera> m_camera =
        instantiate("{position: [0, 3.4, 6.5], rotation: [22, 180, 0], Camera: {fieldOfView: 40, background: '#000'}}")
            ->find<Camera>();
};

TEST_F(ChestTest, TheOpenedChestShowsALinedLidAndAGoldLockWithAKeyhole)
{
    instantiate("{rotation: [40, 200, 0], Light: {}}");
    const Ref<Node> chest = instantiate("use: UI/Shop/Chest");
    chest->find<Animator>()->play("Open");
    step(60);
    // The glow and the sparks of its opening aside.
    chest->findChild("Hop/Gleam")->setActive(false);
    chest->findChild("Burst")->setActive(false);
    step();

    // The lid's inside, beside its straps and its middle, is a dark blue lining, no flat slab of the trim's gold.
    const Vec3 lining = colorAt(*chest->findChild("Hop/Lid"), {0.5f, -0.05f, 0.45f});
    EXPECT_GT(lining.b, lining.r + 0.05f) << lining.r << ' ' << lining.g << ' ' << lining.b;
    EXPECT_LT(glm::length(lining), 0.9f);
    // The lock's plate is gold around a dark keyhole.
    const Vec3 plate = colorAt(*chest, {0.22f, 0.62f, 0.87f}), keyhole = colorAt(*chest, {0, 0.9f, 0.91f});
    EXPECT_GT(plate.r, 0.5f);
    EXPECT_GT(plate.r, 1.6f * plate.b) << plate.r << ' ' << plate.g << ' ' << plate.b;
    EXPECT_LT(glm::length(keyhole), 0.5f * glm::length(plate));
}

} // namespace
} // namespace orefall
