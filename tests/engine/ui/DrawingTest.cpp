/*
 * Draws interfaces into an offscreen display and checks single pixels of the captured picture. The
 * camera's background is black, so black at a point means that nothing was drawn there. Nodes are
 * put on the canvas through show, which also runs a frame, and the capture then reads what that
 * layout gives.
 */
#include "InterfaceTest.h"

#include "engine/core/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

class InterfaceDrawingTest : public InterfaceTest {
protected:
    // The display is a member and exists before this body runs, so the camera is created with a
    // display in place.
    InterfaceDrawingTest() { instantiate("{tag: UICamera, Camera: {orthographic: true, background: '#000'}}"); }

    /// Red, green and blue at a screen point, each to the nearest half.
    static Vec3 colorAt(const Bitmap& picture, int x, int y)
    {
        // Points count y from the bottom, rows of the picture from the top: y 0 is row height - 1.
        // Rounding to halves absorbs small errors of blending, so 0.49 becomes 0.5.
        return glm::round(Vec3(picture.at(x, picture.height - 1 - y).vec4()) * 2.0f) / 2.0f;
    }

    Display m_display{{.isOffscreen = true}};
};

TEST_F(InterfaceDrawingTest, ImagesShowWhatFillsMasksAndGroupsLeave)
{
    // A red frame 10 wide around a blue middle. Stretched as a whole over 720 pixels, x 150 would
    // fall at 6.25 of 30, still red. It must be blue, since only the middle stretches.
    Assets::addText("sprites/Framed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"
        data-border="10"><path d="M0 0H30V30H0Z" fill="#f00"/><path d="M10 10H20V20H10Z" fill="#00f"/></svg>)");
    struct Case {
        const char* yaml;
        int x, y;
        Vec3 color;
    };
    const Vec3 black(0), white(1), red(1, 0, 0), blue(0, 0, 1);
    // An image without a rectangle fills the screen of 720 by 1280. A quarter from the top
    // therefore ends at y 960, between the samples 970 and 950. The mask of 100 spans x 310 to
    // 410, so 405 shows its child and 415 doesn't.
    const Case cases[] = {
        {"image: Framed", 5, 640, red},
        {"image: Framed", 150, 250, blue},
        {"image: {fill: 0.25, fillFrom: Top}", 360, 970, white},
        {"image: {fill: 0.25, fillFrom: Top}", 360, 950, black},
        {"image: {fill: 0.25, fillFrom: Clockwise}", 700, 660, white},
        {"image: {fill: 0.25, fillFrom: Clockwise}", 700, 620, black},
        {"{rect: 100, RectMask: {}, children: [{rect: 400, Image: {}}]}", 405, 640, white},
        {"{rect: 100, RectMask: {}, children: [{rect: 400, Image: {}}]}", 415, 640, black},
        {"{CanvasGroup: {alpha: 0.5}, children: [{Canvas: {}, Image: {}}]}", 360, 640, white / 2.0f},
        {"children: [{Canvas: {sortingOrder: -1}, tint: '#00f'}, {tint: '#f00'}]", 360, 640, red},
        {"children: [{tint: '#f00'}, {scale: 100, MeshRenderer: {parts: [{box: 1}]}}, {tint: '#00f'}]", 360, 640, blue},
    };
    for (const Case& one : cases) {
        const Ref<Node> shown = show(one.yaml);
        EXPECT_EQ(colorAt(m_display.capture(), one.x, one.y), one.color) << one.yaml << " at " << one.x << ' ' << one.y;
        // Removed at the end of the frame that the next show runs, so it isn't in the next
        // capture.
        shown->destroy();
    }
}

TEST_F(InterfaceDrawingTest, PreparingPaintsWhatHiddenNodesShowOnceAndBeforeTheyShow)
{
    int paintings = 0;
    // Stands in for the painters of all three pictures, so the count is their sum.
    const auto counted = [&](int width, int height) {
        ++paintings;
        return Bitmap(width, height, Color::white);
    };
    const Ref<Node> image = show("image: {}");
    image->find<Image>()->setSprite(makePtr<Sprite>("", Vec2(8), Sprite::Border{}, counted));
    const Ref<Node> glow = instantiate("SpriteRenderer: {}");
    glow->find<SpriteRenderer>()->setSprite(makePtr<Sprite>("", Vec2(8), Sprite::Border{}, counted));
    const Ref<Node> box = instantiate("MeshRenderer: {parts: [{box: 1}]}");
    box->find<MeshRenderer>()->material()->setMainTexture(
        makePtr<Texture>(8, 8, Texture::eWrap::Repeat, [&] { return counted(8, 8); }));
    // Hidden before any frame or capture could paint them.
    for (const Ref<Node>& node : {image, glow, box})
        node->setActive(false);

    Renderer::prepareAll();
    Image::prepareAll();
    // One painting for each of the three, though none is visible.
    EXPECT_EQ(paintings, 3);
    for (const Ref<Node>& node : {image, glow, box})
        node->setActive(true);
    m_display.capture();
    // Drawing them uses what was prepared and paints nothing again.
    EXPECT_EQ(paintings, 3);
}

TEST_F(InterfaceDrawingTest, TypingRevealsLettersInTheirFinalPlaces)
{
    const Ref<Label> label = show("label: {text: '■<color=#f00>■</color>', size: 100}")->find<Label>();
    EXPECT_EQ(colorAt(m_display.capture(), 400, 640), Vec3(1, 0, 0));

    // No step follows: the capture itself has to pick up the change. The tag doesn't count as a
    // character.
    label->setVisibleCharacters(1);
    const Bitmap picture = m_display.capture();
    // The first square stays left of the middle at 360. Laid out alone it would move to the
    // centre, and text being typed would slide about.
    EXPECT_EQ(colorAt(picture, 320, 640), Vec3(1));
    EXPECT_EQ(colorAt(picture, 400, 640), Vec3(0));
}

} // namespace engine
