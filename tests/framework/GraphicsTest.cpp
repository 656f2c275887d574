/*
 * Checks the graphics helpers on small scenes: colour conversion, tag search, object preview,
 * picking, line circles, clip lengths, particle fades, canvas scaling and texture downloads.
 * Components do their work while frames run, so most tests build a scene, step or advance, and
 * then read the result. The coroutines run on the shared CoroutineHelper and report through
 * callbacks that write to the test's locals.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/graphics/GraphicObjects.h"
#include "framework/routines/CoroutineHelper.h"
#include "support/framework/FrameworkTest.h"

namespace CorvaneHelper {
namespace {

using namespace GraphicHelper;
using GraphicUtilities = FrameworkTest;

TEST_F(GraphicUtilities, ColoursAreCutToHexadecimalBytes)
{
    // 0.5 * 255 = 127.5 is cut to 127, or 7F, and not rounded up. Alpha is dropped, so the way
    // back yields an opaque colour.
    EXPECT_EQ(colorToHex({1, 0.5f, 0, 0.3f}), "FF7F00");
    EXPECT_EQ(hexToColor("FF7F00"), (Color{1, 127.0f / 255, 0, 1}));
}

TEST_F(GraphicUtilities, ATagSearchGoesDeepFirst)
{
    const auto root = instantiate("children: [{name: A, children: [{name: Deep, tag: T}]}, {name: Near, tag: T}]");
    // The first search enters A before it looks at A's sibling and so meets Deep; the second
    // passes over the deeper match.
    EXPECT_EQ(findInChildsWithTag(root, "T")->name(), "Deep");
    EXPECT_EQ(findInChildWithTag(root, "T")->name(), "Near");
}

TEST_F(GraphicUtilities, APreviewedObjectGetsItsMixedLayersBack)
{
    const auto model = instantiate("{layer: 1, position: [1, 2, 3], children: [{name: Part, layer: 2}]}");
    // Both fields point at the preview's own node, which stands at the origin, so the model is
    // moved to 0.
    const auto preview = instantiate("{ObjectTextureRenderer: {m_camera: ., m_objectPosition: .}, Camera: {}}");
    preview->find<ObjectTextureRenderer>()->setObject(model, 12);
    EXPECT_EQ(model->position(), Vec3(0));
    EXPECT_EQ(model->child(0).layer(), 12);
    preview->find<ObjectTextureRenderer>()->restoreObjectLayers();
    EXPECT_EQ(model->layer(), 1);
    // Layers are remembered node by node: giving the root's layer 1 to the whole tree would lose
    // the 2 here.
    EXPECT_EQ(model->child(0).layer(), 2);
}

TEST_F(GraphicUtilities, PickingFindsWhatIsUnderThePointer)
{
    const Ref<Camera> camera = place<Camera>();
    const auto wall = instantiate("{tag: Wall, layer: 2, position: [0, 0, 5.5], BoxCollider: {}}");
    // The finger only moves and is not pressed; the step lets the pointer position take effect
    // before the ray is cast.
    Input::moveFinger(0, Screen::size() / 2.0f);
    step();
    // The box is 1 deep around z 5.5, so its near face is at 5.
    EXPECT_NEAR(getPickingPoint(camera, getLayerMask({2}), "Wall").value().z, 5, 1e-4);
    EXPECT_FALSE(getPickingPoint(camera, getLayerMask({2}), "Floor"));
    EXPECT_FALSE(getPickingPoint(camera, getLayerMask({1, 3}), ""));
    EXPECT_TRUE(isInCamera(camera, wall));
    wall->setPosition({0, 0, -5});
    EXPECT_FALSE(isInCamera(camera, wall));
}

TEST_F(GraphicUtilities, ACircleOfFourArcsIsAClosedSquare)
{
    const auto line = instantiate("{LineRenderer: {}, LineRendererCircle: {m_arcCount: 4}}")->find<LineRenderer>();
    step();
    // Four arcs need five points, the last repeating the first. Point 2 is half way round, at x -1
    // on a circle of radius 1.
    ASSERT_EQ(line->pointCount(), 5);
    EXPECT_NEAR(line->point(2).x, -1, 1e-5);
    EXPECT_EQ(line->point(4), line->point(0));
}

TEST_F(GraphicUtilities, APartOfANameFindsTheFirstClipThatHasIt)
{
    const auto animator =
        instantiate("Animator: {states: {SkillAttack: {length: 2}, Attack: {length: 0.5}}}")->find<Animator>();
    EXPECT_EQ(getLength(animator, "Attack"), 0.5f);
    // SkillAttack also contains the text and stands first, so its 2 seconds win over the exact
    // name. The exact search gives 0 when nothing matches.
    EXPECT_EQ(getLengthContainClipName(animator, "Attack"), 2);
    EXPECT_EQ(getLength(animator, "Skill"), 0);
}

TEST_F(GraphicUtilities, AParticleFadeThinsBothStartColours)
{
    const auto sparks = instantiate("ParticleSystem: {}")->find<ParticleSystem>();
    sparks->setStartColor({Color{1, 0, 0, 1}, Color{0, 0, 1, 1}});
    int ends = 0;
    CoroutineHelper::instance()->start(CoroutineHelper::coParticleFadeOut({sparks}, 1, [&] { ++ends; }));
    advance(0.5f);
    EXPECT_NEAR(sparks->startColor().max.a, 0.5f, 0.1f);
    advance(0.7f);
    // Only alpha is faded: red and blue stay as they were, so the two colours remain distinct.
    EXPECT_EQ(sparks->startColor().min, (Color{1, 0, 0, 0}));
    EXPECT_EQ(sparks->startColor().max, (Color{0, 0, 1, 0}));
    EXPECT_EQ(ends, 1);
}

TEST_F(GraphicUtilities, ACanvasMatchesTheHeightOnlyBeyondSixteenToTen)
{
    const auto scaleAt = [&](int width) {
        // The size is set before the canvas is made, which then fits itself in the next frame.
        Screen::setSize(width, 1000);
        const auto canvas = instantiate("{Canvas: {}, AutoReferenceResolutionMatch: {}}")->find<Canvas>();
        step();
        return canvas->pixelsPerUnit();
    };
    // 1600 by 1000 is exactly 16 to 10 and still follows the width; one pixel more switches to the
    // height, and the scale drops from about 2.22 to 0.78.
    EXPECT_FLOAT_EQ(scaleAt(1600), 1600.0f / 720);
    EXPECT_FLOAT_EQ(scaleAt(1601), 1000.0f / 1280);
}

TEST_F(GraphicUtilities, ADownloadAlwaysAnswersOnce)
{
    // A file that loads but holds no picture is the third case: it answers with no texture and no
    // error text.
    Assets::addText("web/words.png", "not a picture");
    std::string answers;
    for (const char* url : {"", "https://example.org/missing.png", "https://example.org/words.png"}) {
        CoroutineHelper::instance()->start(coDownloadTexture(url, [&](Ptr<Texture> texture, const std::string& error) {
            answers += formatText("{0}:{1};", texture != nullptr, error);
        }));
        advance(0.5f);
    }
    EXPECT_EQ(answers, "False:imageUrl is empty;False:not found;False:;");
    // Only the missing file is logged; the empty address reaches the callback alone.
    EXPECT_EQ(takeErrors(), "Failed download profile, error : not found\n");
}

} // namespace
} // namespace CorvaneHelper
