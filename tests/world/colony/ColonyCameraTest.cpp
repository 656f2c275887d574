#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "support/engine/EngineTest.h"
#include "world/colony/scene/ColonyCameras.h"

namespace orefall {
namespace {

using ColonyCameraTest = EngineTest;

TEST_F(ColonyCameraTest, AFlightCountsEachFramesOwnTimeAndEndsAFrameAfterItArrives)
{
    const Ref<Node> camera = instantiate("{Camera: {}}");
    const Ref<ColonyCamera> flight = camera->add<ColonyCamera>();
    const Ref<Node> marker = instantiate("{position: [0, 10, 0]}");
    step();
    bool isArrived = false;
    // Its first step counts the frame before it: 1/30 s, then four more and a long one of 0.3 s.
    flight->move(marker, 3, 1, [&] { isArrived = true; });
    step(4);
    Frame::step(0.3f);
    EXPECT_NEAR(camera->position().y, 10 * (5 / 30.0f + 0.3f), 0.01f);

    Frame::step(0.3f);
    Frame::step(0.3f);
    EXPECT_FLOAT_EQ(camera->position().y, 10);
    EXPECT_FLOAT_EQ(camera->find<Camera>()->orthographicSize(), 3);
    EXPECT_FALSE(isArrived);
    step();
    EXPECT_TRUE(isArrived);
}

} // namespace
} // namespace orefall
