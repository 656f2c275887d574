/*
 * Draws small scenes into an offscreen picture of 100 by 100 pixels and compares single pixels,
 * whole pictures or the display's statistics with what the scene must give. The fixture holds the
 * display and a main camera, and its helpers build blocks of one flat colour, quads and a window
 * that draws models through a second camera. Scenes are mostly YAML text, so positions in the text
 * and positions given to the pixel helper share one scale. Quality and the switches of Display and
 * Mesh are set through static calls, so a test sets them before the draw they are meant for and
 * turns the switches off afterwards.
 */
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};

MATCHER_P(Shows, expected, "")
{
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
    // The distance runs over all four channels together, so a single channel may be off by 12 of
    // 255 steps (0.047) but not by 13 (0.051).
    return glm::distance(arg.vec4(), expected.vec4()) < 0.05f;
}

/// Stands in for a canvas.
class Sheet : public Drawable {
public:
    // The function runs anew at each draw, not once here. Whatever it captures by reference must
    // outlive the drawing, and a change to it shows in the next picture.
    explicit Sheet(std::function<void(CameraPass&)> paint) : m_paint(std::move(paint)) {}

    bool isOverlay() const override { return true; }
    void draw(CameraPass& pass) override { m_paint(pass); }

private:
    std::function<void(CameraPass&)> m_paint;
};

/// The camera sees x and y from -5 to 5, at ten pixels to a unit.
class DrawingTest : public EngineTest {
protected:
    // Takes a new picture at each call, so a change to the scene between two calls is seen. Rows
    // count from the top while y counts upwards, hence the minus: (2.6, 3) is column 76, row 20.
    // At x = 5 the column would be 100, one past the last, so points must stay inside the edge.
    Color pixel(float x, float y)
    {
        return m_display.capture().at(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10));
    }

    // The glow without gloss makes the box show its own colour whatever the light, so pixels can
    // be compared with plain constants. The box reaches 1 unit to each side of its centre before
    // scaling. The keys are pasted into the YAML map as they are, so they must be valid entries of
    // it.
    static Ref<Node> block(const std::string& color, const std::string& keys, Ref<Node> parent = nullptr)
    {
        return instantiate("{parts: [{box: 2, glow: 1, gloss: 0, color: '" + color + "'}], " + keys + "}", parent);
    }

    // Adds a square centred on the x axis that reaches half a side each way: x = 3 with a half of
    // 1 covers columns 70 to 90. It lies at z = -5, nearer to the camera than the models used with
    // it, so a model seen over it owes that to the order of drawing and not to its depth.
    static void fill(CameraPass& pass, const Sprite& sprite, float x, float half, Color color)
    {
        pass.quads().add(sprite, {x, 0, -5}, axis::right * half, axis::up * half, color);
    }

    /// An interface camera over the main one, with a stand-in canvas that draws the models below it as a window would,
    /// within a clip when one is given.
    static Ref<Node> windowWithModels(std::optional<Rect> clip = std::nullopt)
    {
        // Clearing only the depth keeps the main camera's picture beneath. Layer 9 is hidden from
        // the main camera and is the only one this camera sees, so the window is drawn once, by
        // this camera.
        instantiate("{position: [0, 0, -10], Camera: {orthographic: true, clear: Depth, depth: 10, layers: [9]}}");
        const Ref<Node> window = Node::create("Window");
        window->setLayer(9);
        // The function belongs to a component of the very node it points to, so it holds a plain
        // pointer. It reads the children at each draw, which lets a test add models after this
        // returns, or switch one off and on between pictures.
        window->add<Sheet>([window = window.get(), clip](CameraPass& pass) {
            pass.quads().setClip(clip);
            for (const Ref<Node>& model : window->children()) {
                if (model->isActiveSelf())
                    pass.drawSubtree(*model);
            }
        });
        return window;
    }

    Display m_display{{.width = 100, .height = 100, .isOffscreen = true}};
    // The black background is what a pixel shows where nothing was drawn, so comparing with black
    // proves absence. Things on layer 9 reach the picture only through another camera.
    Ref<Camera> m_camera =
        instantiate("{position: [0, 0, -10], Camera: {orthographic: true, background: '#000', hiddenLayers: [9]}}")
            ->find<Camera>();
};

TEST_F(DrawingTest, TheNearestShownMeshWinsAtEveryQuality)
{
    // The red block covers x from 2 to 4 and the green one, farther off, from 1 to 3, so 2.6 lies
    // in both and 1.5 in the green one alone. The negative scale mirrors the red block, which
    // turns the winding of its triangles round, and it must still show its front. Both blue blocks
    // would be nearest, but one is on the hidden layer and the other is destroyed.
    block("#f00", "position: [3, 3, 0], scale: [-1, 1, 1]");
    block("#0f0", "position: [2, 3, 3]");
    block("#00f", "position: [3, 3, -3], layer: 9");
    block("#00f", "position: [3, 3, -3]")->destroy();
    for (const eQuality quality : enumValues<eQuality>()) {
        Screen::setQuality(quality);
        EXPECT_THAT(pixel(2.6f, 3), Shows(red));
        EXPECT_THAT(pixel(1.5f, 3), Shows(green));
        EXPECT_THAT(pixel(-3, -3), Shows(black));
    }
}

TEST_F(DrawingTest, LightFallsOnTheSideThatFacesItAndFogHidesTheDistance)
{
    // Turned by 90 degrees, the light shines along +x and reaches the left side of the ball. All
    // ambient colours are black, so the far side gets nothing at all. The second ball is 39 units
    // or more from the camera at z = -10, past the fog's end at 30, so only the fog's colour is
    // left of it.
    instantiate("{rotation: [0, 90, 0], Light: {sky: '#000', equator: '#000', ground: '#000', fog: true, fogColor: "
                "'#00f', fogStart: 20, fogEnd: 30}}");
    instantiate("parts: [{sphere: 2, gloss: 0}, {sphere: 1, at: [0, 4, 30]}]");
    EXPECT_GT(pixel(-1.6f, 0).g, 0.3f);
    EXPECT_THAT(pixel(1.6f, 0), Shows(black));
    EXPECT_THAT(pixel(0, 4), Shows(blue));
}

TEST_F(DrawingTest, OnlyAGlossyMeshShowsAHighlightOrARimLight)
{
    instantiate("{position: [-2.5, 0, 0], parts: [{sphere: 2, gloss: 0, color: '#888'}]}");
    instantiate("{position: [2.5, 0, 0], parts: [{sphere: 2, gloss: 1, color: '#888'}]}");
    for (const eQuality quality : {eQuality::Medium, eQuality::High}) {
        Screen::setQuality(quality);
        const Bitmap picture = m_display.capture();
        // Holds the greatest sum of red, green and blue for the left half, which has the dull
        // ball, and for the right half, which has the glossy one. The balls are otherwise alike,
        // so the margin of 0.3, or 0.1 a channel, can only come from the gloss.
        float brightest[2]{};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Color color = picture.at(x, y);
                float& side = brightest[x >= picture.width / 2];
                side = std::max(side, color.r + color.g + color.b);
            }
        }
        EXPECT_GT(brightest[1], brightest[0] + 0.3f) << enumName(quality);
    }
}

TEST_F(DrawingTest, AnOutlineSurroundsItsMesh)
{
    // The block ends at x = 1, so the green at 1.3 comes from the second material, which draws the
    // same mesh again as an outline. The empty first entry leaves the block its own look.
    block("#f00", "MeshRenderer: {materials: [{}, {shader: Outline, _BaseColor: '#0f0', _Width: 120}]}");
    EXPECT_THAT(pixel(0, 0), Shows(red));
    EXPECT_THAT(pixel(1.3f, 0), Shows(green));
    EXPECT_THAT(pixel(3, 0), Shows(black));
}

TEST_F(DrawingTest, AnOverlayCameraDrawsOverNearerThings)
{
    block("#f00", "scale: 2");
    block("#0f0", "position: [0, 0, 20], layer: 9");
    // The overlay's depth of -1 is below the main camera's, yet it draws on top because it was
    // added as an overlay. The green block is also behind the red one, so a depth kept from the
    // main camera would hide it.
    m_camera->addOverlay(instantiate("Camera: {orthographic: true, layers: [9], depth: -1}")->find<Camera>());
    EXPECT_THAT(pixel(0, 0), Shows(green));
    EXPECT_THAT(pixel(1.5f, 0), Shows(red));
}

TEST_F(DrawingTest, AWindowsModelIsClippedAndLiesBetweenItsWindowAndTheNext)
{
    const Ref<Node> window = Node::create("Window");
    block("#0f0", "scale: 3", window);
    Node::create("Next")
        ->add<Sheet>([](CameraPass& pass) { fill(pass, Sprite::white(), 0, 1, blue); })
        ->setSortingOrder(1);
    window->add<Sheet>([&](CameraPass& pass) {
        fill(pass, Sprite::white(), 0, 4, red);
        // The clip is in pixels and ends at column 70, which is x = 2. The model reaches from -3
        // to 3, so at 2.5 the window's red quad is seen instead. The clip is set after that quad,
        // which therefore keeps its full width.
        pass.quads().setClip(Rect{{0, 0}, {70, 100}});
        pass.drawSubtree(*window);
    });
    EXPECT_THAT(pixel(0, 0), Shows(blue));
    EXPECT_THAT(pixel(-2.5f, 0), Shows(green));
    EXPECT_THAT(pixel(2.5f, 0), Shows(red));
}

TEST_F(DrawingTest, QuadsJoinAnEarlierRunOnlyWhenNothingBetweenOverlapsThem)
{
    const Sprite other(makePtr<Texture>(Bitmap(1, 1, green)));
    float lastX = 3;
    // The third quad has the first one's sprite. At x = 3 it does not touch the green one between
    // them, so it may join the first run, which leaves two draw calls for three quads. At x = 0
    // joining would put it beneath the green quad, so it has to be drawn last on its own.
    Node::create("Sheet")->add<Sheet>([&](CameraPass& pass) {
        fill(pass, Sprite::white(), -3, 1, red);
        fill(pass, other, 0, 1, {});
        fill(pass, Sprite::white(), lastX, 1, blue);
    });
    EXPECT_THAT(pixel(3, 0), Shows(blue));
    EXPECT_EQ(m_display.statistics().drawCalls, 2);
    lastX = 0;
    EXPECT_THAT(pixel(0, 0), Shows(blue));
}

TEST_F(DrawingTest, SpritesPortraitsAndRenderTexturesStandUpright)
{
    // The sprite, the model and the picture of the model all have red above blue, so a flip on any
    // of the three ways to the screen swaps the two colours compared below.
    Assets::addText("sprites/Flag.svg", R"(<svg width="20" height="20"><rect width="20" height="10" fill="#f00"/>
        <rect y="10" width="20" height="10" fill="#00f"/></svg>)");
    Assets::addText("templates/Flag.yaml", "parts: [{glow: 1, gloss: 0, group: [{box: [2, 1, 1], at: [0, 1, 0], color: "
                                           "'#f00'}, {box: [2, 1, 1], color: '#00f'}]}]");
    Assets::addText("sprites/Likeness.yaml", "{model: Flag, yaw: 0, pitch: 0}");
    const auto film = makePtr<RenderTexture>(32, 32);
    // This camera sees y from -0.5 to 1.5 and x from -1 to 1, exactly the two stacked boxes, so
    // the model fills the square picture and its colours meet in the middle.
    instantiate("{position: [0, 0.5, -5], Camera: {orthographic: true, orthographicSize: 1, layers: [9]}}")
        ->find<Camera>()
        ->setTargetTexture(film);
    instantiate("{use: Flag, layer: 9}");
    Node::create("Sheet")->add<Sheet>([&](CameraPass& pass) {
        fill(pass, *Sprite::find("Flag"), -3, 1, {});
        fill(pass, *Sprite::find("Likeness"), 0, 1, {});
        fill(pass, Sprite(film), 3, 1, {});
    });
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        EXPECT_THAT(pixel(x, 0.5f), Shows(red)) << x;
        EXPECT_THAT(pixel(x, -0.5f), Shows(blue)) << x;
    }
}

TEST_F(DrawingTest, ATrailCoversTheWayGoneAndFades)
{
    const Ref<Node> ship = instantiate("{position: [-4, 0, 0], TrailRenderer: {time: 0.5, width: 2, endWidth: 2, "
                                       "endColor: '#fff', color: '#f00', sprite: ~}}");
    // The trail needs a step at each end: the first records the start at x = -4 and the second the
    // new place at 4. The ship never stood at x = 0, so red there can only be the stretch drawn
    // between the two. The later 0.6 seconds outlast the trail's 0.5.
    step();
    ship->setPosition({4, 0, 0});
    step();
    EXPECT_THAT(pixel(0, 0.5f), Shows(red));
    advance(0.6f);
    EXPECT_THAT(pixel(0, 0.5f), Shows(black));
}

TEST_F(DrawingTest, ASoftwareDriverIsHandedABigFrameInParts)
{
    Assets::addFolder(Assets::programFolder() / "source-tests/assets");
    Template::find("Sample/Field")->instantiate();
    m_display.draw();
    // The comparison holds on both kinds of driver: a software one must take several hand-overs
    // for the frame, and any other must not take more than one.
    EXPECT_EQ(m_display.statistics().handOvers > 1, Gl::isSoftwareDriver());
}

TEST_F(DrawingTest, ACrowdOfEqualUnitsTakesFewDrawCalls)
{
    Assets::addFolder(Assets::programFolder() / "source-tests/assets");
    // With the fixture's camera gone, the counts come from the view that the template brings
    // along.
    m_camera->node().destroy();
    Template::find("Sample/Field")->instantiate();
    step(3);
    m_display.draw();
    EXPECT_GT(m_display.statistics().triangles, 130 * 100);
    EXPECT_LT(m_display.statistics().drawCalls, 30);
}

TEST_F(DrawingTest, CountedByNodeEachTriangleBelongsToTheNodeThatDrewIt)
{
    Assets::addText("sprites/Square.svg",
                    R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
    // The two blocks share one draw call.
    const Ref<Node> left = block("#f00", "position: [-3, 0, 0]"), right = block("#f00", "position: [3, 0, 0]");
    const Ref<Node> glow = instantiate("{position: [0, 3, 0], SpriteRenderer: {sprite: Square}}");
    const Ref<Node> model = block("#0f0", "position: [0, -3, 0], scale: 0.5", windowWithModels());
    Screen::setQuality(eQuality::Low);
    // A first draw without counting shows that the map stays empty unless it is asked for.
    m_display.draw();
    EXPECT_TRUE(m_display.statistics().trianglesByNode.empty());

    Display::setCountingByNode(true);
    m_display.draw();
    Display::setCountingByNode(false);
    const Display::Statistics& statistics = m_display.statistics();
    const std::map<const Node*, int>& byNode = statistics.trianglesByNode;
    // Left, right, glow and the window's model are the four. A box has at least 6 faces of 2
    // triangles, hence 12, and a sprite is a quad of 2. The two blocks must get equal parts
    // although one call draws both, and the sum below proves that no triangle is missed or counted
    // twice.
    EXPECT_EQ(byNode.size(), 4);
    EXPECT_GE(byNode.at(left.get()), 12);
    EXPECT_EQ(byNode.at(right.get()), byNode.at(left.get()));
    EXPECT_GE(byNode.at(model.get()), 12);
    EXPECT_EQ(byNode.at(glow.get()), 2);
    EXPECT_EQ(
        std::transform_reduce(byNode.begin(), byNode.end(), 0, std::plus{}, [](auto& drawn) { return drawn.second; }),
        statistics.triangles);
}

TEST_F(DrawingTest, AWindowsModelIsAsFineAtEveryQualityAsTheWorldAtTheFinestAndItsSmallPiecesNoCoarser)
{
    // As large on the screen as each other: a ball a third of the screen's height across, and a knob whose bounding
    // sphere is smaller than a twelfth.
    const Ref<Node> ball = instantiate("{parts: [{sphere: 1.6, color: '#f00'}], position: [-2.5, 2.5, 0]}");
    const Ref<Node> knob = instantiate("{parts: [{sphere: 0.45, color: '#f00'}], position: [-2.5, -2.5, 0]}");
    const Ref<Node> window = windowWithModels();
    const Ref<Node> shownBall = instantiate("{parts: [{sphere: 1.6, color: '#0f0'}], position: [2.5, 2.5, 0]}", window);
    const Ref<Node> shownKnob =
        instantiate("{parts: [{sphere: 0.45, color: '#0f0'}], position: [2.5, -2.5, 0]}", window);
    // Returns a copy of the map, since the return type is deduced without a reference. The counts
    // taken at the finest quality therefore stay as they were while later draws refill the
    // statistics.
    const auto triangles = [&](eQuality quality) {
        Screen::setQuality(quality);
        Display::setCountingByNode(true);
        m_display.draw();
        Display::setCountingByNode(false);
        return m_display.statistics().trianglesByNode;
    };
    const std::map<const Node*, int> finest = triangles(eQuality::High);
    // Window models do not get the coarser level that small pieces in the world get: the knob in
    // the window has more triangles than its equal in the world even at the finest quality. In the
    // loop below, both window models must keep their counts while the world's ball loses
    // triangles.
    EXPECT_GT(finest.at(shownKnob.get()), finest.at(knob.get()));
    for (const eQuality quality : {eQuality::Low, eQuality::Medium}) {
        const std::map<const Node*, int> drawn = triangles(quality);
        EXPECT_LT(drawn.at(ball.get()), finest.at(ball.get())) << enumName(quality);
        EXPECT_EQ(drawn.at(shownBall.get()), finest.at(ball.get())) << enumName(quality);
        EXPECT_EQ(drawn.at(shownKnob.get()), finest.at(shownKnob.get())) << enumName(quality);
    }
}

/// Pixels that an edge crosses, so that they are neither red nor black, in the left or right half of the picture.
int partlyRed(const Bitmap& picture, bool isRight)
{
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        // With 100 columns the left half is 0 to 49 and the right half 50 to 99.
        for (int x = isRight ? picture.width / 2 : 0; x < (isRight ? picture.width : picture.width / 2); ++x)
            count += picture.at(x, y).r > 0.15f && picture.at(x, y).r < 0.85f;
    }
    return count;
}

TEST_F(DrawingTest, TheEdgesOfTheWorldAndOfAWindowsModelAreSmoothAboveTheLowestQualityFromTheFirstFrame)
{
    m_camera->node().setTag("MainCamera");
    // The turn by 25 degrees makes the edges cut through pixels. Upright edges of this block would
    // fall on whole pixels, at columns 15 and 35, and give no mixed ones even when smoothed.
    // Turned, the block reaches 1.33 from its centre, so each stays in its own half of the
    // picture.
    block("#f00", "position: [-2.5, 0, 0], rotation: [0, 0, 25]");
    block("#f00", "position: [2.5, 0, 0], rotation: [0, 0, 25]", windowWithModels());
    const struct {
        eQuality quality;
        bool isWorldSmooth, isModelSmooth;
    } cases[]{
        {eQuality::Medium, true, true},
        {eQuality::Low, false, false},
        {eQuality::High, true, true},
    };
    // Medium comes first, so that its picture is the first that shows the model.
    for (const auto& expected : cases) {
        Screen::setQuality(expected.quality);
        const Bitmap picture = m_display.capture();
        EXPECT_EQ(partlyRed(picture, false) > 10, expected.isWorldSmooth) << enumName(expected.quality);
        EXPECT_EQ(partlyRed(picture, true) > 10, expected.isModelSmooth) << enumName(expected.quality);
    }
}

TEST_F(DrawingTest, AWindowsModelLeavesTheWorldsEdgesAsTheyWereAndStaysWithinItsClip)
{
    m_camera->node().setTag("MainCamera");
    block("#0f0", "rotation: [0, 0, 25]");
    // The clip takes the model's right half off, in pixels from the bottom left.
    const Ref<Node> model = block("#f00", "position: [0, 3, 0]", windowWithModels(Rect{{0, 0}, {50, 100}}));
    Screen::setQuality(eQuality::Medium);
    const eAntialiasing world = Display::antialiasingFor(eQuality::Medium, Gl::isSoftwareDriver());
    model->setActive(false);
    const Bitmap without = m_display.capture();
    model->setActive(true);
    // This picture is thrown away, so the comparison uses the second one taken after the model
    // came back.
    m_display.capture();
    const Bitmap with = m_display.capture();
    EXPECT_EQ(m_display.antialiasing(), world);
    int changed = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            // The model spans x from -1 to 1 and y from 2 to 4, which is columns 40 to 60 and rows
            // 10 to 30, and one pixel is allowed around it for smoothed edges. The turned green
            // block begins at about row 37, so any change to its edges falls outside and fails.
            const bool isInModel = x >= 39 && x <= 61 && y >= 9 && y <= 31;
            if (with.at(x, y) != without.at(x, y)) {
                ++changed;
                EXPECT_TRUE(isInModel && x < 50) << x << ", " << y;
            }
        }
    }
    // Half of the model's 20 columns, over its 20 rows, must have changed, or the model was not
    // drawn at all.
    EXPECT_GE(changed, 10 * 20);
    EXPECT_THAT(with.at(45, 20), Shows(red));
    EXPECT_THAT(with.at(55, 20), Shows(without.at(55, 20)));
}

TEST_F(DrawingTest, AWindowsModelKeepsAllOfAPulsingGlowAtItsLargest)
{
    Assets::addText("sprites/Square.svg",
                    R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
    m_camera->node().setTag("MainCamera");
    const Ref<Node> model = block("#f00", "", windowWithModels());
    const Ref<Node> glow = instantiate(
        "{position: [3, 0, 0], SpriteRenderer: {sprite: Square, size: 2, pulse: 0.5, pulseRate: 0.5}}", model);
    // Until the square is drawn at least 1.4 times its size, reaching 1.4 units above its centre.
    const auto grown = [phase = glow->find<SpriteRenderer>()->instanceId() % 16 * 0.37] {
        return 1 + 0.5 * std::sin((Time::now() * 0.5 + phase) * glm::two_pi<double>());
    };
    // Gives up after 120 steps, and the assertion below then ends the test rather than compare
    // pixels of a glow that is too small.
    for (int frame = 0; frame < 120 && grown() < 1.4; ++frame)
        step();
    ASSERT_GE(grown(), 1.4);
    for (const eQuality quality : {eQuality::Low, eQuality::Medium, eQuality::High}) {
        Screen::setQuality(quality);
        // Half the side is at least 1.4 here, so 1.3 above the centre and 1.3 to its right are
        // both covered. A square of the plain size would end at 1, so white proves that the growth
        // is not cut off, even though the parent block itself ends at x = 1.
        EXPECT_THAT(pixel(3, 1.3f), Shows(Color::white)) << enumName(quality);
        EXPECT_THAT(pixel(4.3f, 0), Shows(Color::white)) << enumName(quality);
    }
}

TEST_F(DrawingTest, AWindowsModelKeepsTheCornersOfATurnedParticle)
{
    Assets::addText("sprites/Square.svg",
                    R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
    m_camera->node().setTag("MainCamera");
    const Ref<Node> model = block("#f00", "", windowWithModels());
    // A square of 2 turned by 45 degrees reaches 1.41 to its right.
    instantiate("{position: [3, 0, 0], ParticleSystem: {burst: 1, lifetime: 99, speed: 0, rotation: 45, size: 2, "
                "sprite: Square, additive: 0, fade: [0, 0]}}",
                model);
    step(2);
    for (const eQuality quality : {eQuality::Low, eQuality::Medium, eQuality::High}) {
        Screen::setQuality(quality);
        // This is 1.25 from the centre: beyond the 1 that an unturned square reaches, but within
        // the corner at 1.41. The particle has no speed, no fade and a long life, so it is still
        // there for all three pictures.
        EXPECT_THAT(pixel(4.25f, 0), Shows(Color::white)) << enumName(quality);
    }
}

TEST_F(DrawingTest, ALevelOfDetailBuiltAsideIsShownOnceReadyAndOtherwiseAwaited)
{
    // Indices of 12 triangles from afar; near enough, each bevel adds its own.
    constexpr int coarse = 12 * 3, fine = 44 * 3;
    const auto mesh = [&](const std::string& bevel) {
        // The bevel differs between the two calls so that the second mesh is not the first one
        // again, with its fine level already built. Binding at 3 first makes a coarse level for
        // the mesh to show while a finer one is being built.
        const Ptr<Mesh> mesh = Mesh::read(Value::parseYaml("- {box: 1, bevel: " + bevel + "}", "Model.yaml"));
        EXPECT_EQ(mesh->bind(3), coarse);
        return mesh;
    };
    const Ptr<Mesh> awaited = mesh("0.05");
    EXPECT_EQ(awaited->bind(10), fine);

    Mesh::setBuildingAside(true);
    const Ptr<Mesh> aside = mesh("0.06");
    // Either count is right, because the other thread may have finished before this call returns.
    EXPECT_THAT(aside->bind(10), testing::AnyOf(coarse, fine));
    // Waits up to 3000 times 10 milliseconds, or 30 seconds, and asks again each time.
    for (int tries = 0; tries < 3000 && aside->bind(10) != fine; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(aside->bind(10), fine);
    Mesh::setBuildingAside(false);
    EXPECT_EQ(aside->bind(10), fine);
}

TEST_F(DrawingTest, AMeshLetGoWhileALevelBuildsAsideWaitsForItBeforeItsPartsGo)
{
    // Made directly, as the cache of read meshes would keep it; the sanitizer build sees a build that outlives it.
    auto mesh = std::make_unique<Mesh>(Value::parseYaml("- {sphere: 1}", "Model.yaml"));
    mesh->bind(3);
    Mesh::setBuildingAside(true);
    // Starts the fine level's build on the side, and the mesh is destroyed right after, perhaps
    // while that still runs. The switch is turned off in between, so this also covers a build
    // begun before the switch changed. The test passes by finishing without a fault.
    mesh->bind(10);
    Mesh::setBuildingAside(false);
    mesh.reset();
}

TEST(AntialiasingTest, ASoftwareDriverFiltersTheMediumQualitysEdgesAndAGraphicsCardMultisamplesThem)
{
    EXPECT_EQ(Display::antialiasingFor(eQuality::Low, false), eAntialiasing::None);
    EXPECT_EQ(Display::antialiasingFor(eQuality::Low, true), eAntialiasing::None);
    // Medium is the one quality where the kind of driver decides. The function takes both as
    // arguments, so every pair can be checked on any machine.
    EXPECT_EQ(Display::antialiasingFor(eQuality::Medium, false), eAntialiasing::Multisample);
    EXPECT_EQ(Display::antialiasingFor(eQuality::Medium, true), eAntialiasing::EdgeFilter);
    EXPECT_EQ(Display::antialiasingFor(eQuality::High, false), eAntialiasing::Multisample);
    EXPECT_EQ(Display::antialiasingFor(eQuality::High, true), eAntialiasing::Multisample);
}

TEST(AntialiasingTest, OnlyADriverThatDrawsOnTheProcessorIsASoftwareOne)
{
    // A software renderer can be named inside the string of a layer above it, so the whole string
    // matters and not just its start. The word LLVM alone proves nothing, as one graphics card's
    // string has it too. An empty string counts as no software driver.
    const std::pair<std::string_view, bool> cases[]{
        {"llvmpipe (LLVM 15.0.7, 256 bits)", true},
        {"softpipe", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.7, 256 bits) (MESA_LLVMPIPE))", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7, DRM 3.49, 6.1.0)", false},
        {"Adreno (TM) 640", false},
        {"Mali-G78", false},
        {"Apple M1", false},
        {"", false},
    };
    for (const auto& [renderer, isSoftware] : cases)
        EXPECT_EQ(Gl::isSoftwareRenderer(renderer), isSoftware) << renderer;
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, SizeAndBorderAreKnownWithoutADisplay)
{
    // The stroke-width attribute stands ahead of width, so a plain search for the word width would
    // find 3 instead of 40.
    Assets::addText("sprites/Panel.svg",
                    R"(<svg stroke-width="3" width="40" height="24" data-border="1 2 3 4"></svg>)");
    Assets::addText("sprites/Cut.svg", R"(<svg width="40" height="24"><rect)");
    const Ptr<Sprite> panel = Sprite::find("Panel");
    EXPECT_EQ(panel->size(), Vec2(40, 24));
    EXPECT_EQ(panel->border().bottom, 2);
    EXPECT_EQ(panel->border().right, 3);
    // A sprite without a file is a null result, while a file that breaks off in the middle is an
    // error.
    EXPECT_FALSE(Sprite::find("Absent"));
    EXPECT_THROW(Sprite::find("Cut"), DataError);
}

} // namespace
} // namespace engine
