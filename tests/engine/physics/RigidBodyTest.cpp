/*
 * These tests check moving bodies, the contacts they report, the space key and textures that are
 * written and read back. Bodies advance in fixed steps while the tests advance in frames, so the
 * motion test works out the number of steps from the result instead of assuming it. A small
 * component on each node collects the contacts it is told of as text, in order.
 */
#include "engine/physics/RigidBody.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "support/engine/EngineTest.h"

#include <SDL.h>

namespace engine {
namespace {

/// Writes down each contact that its node is told of.
class Contacts final : public Component, public ContactHandler {
public:
    void onCollisionEnter(Collider& other) override { said += "hit " + other.node().name() + " "; }
    void onTriggerEnter(Collider& other) override { said += "enter " + other.node().name() + " "; }

    // Never emptied, so a contact reported twice would show as a repeated word.
    std::string said;
};

class RigidBodyTest : public EngineTest {
protected:
    static Ref<Node> body(const std::string& fields)
    {
        const Ref<Node> ball = instantiate("{name: Ball, SphereCollider: {radius: 0.5}, RigidBody: " + fields + "}");
        ball->add<Contacts>();
        return ball;
    }
};

TEST_F(RigidBodyTest, ABodyFallsUnderGravityOrKeepsItsVelocity)
{
    const Ref<Node> falling = body("{}");
    const Ref<Node> gliding = body("{gravity: false, velocity: [2, 0, 0]}");
    // Both bodies start at the origin, so this one is moved well away from the other.
    gliding->setPosition({0, 100, 0});
    advance(1);

    // About a second of fixed steps; each adds gravity to the velocity before it moves.
    const int steps = static_cast<int>(std::lround(gliding->position().x / (2 * Time::fixedDelta)));
    // Frames and fixed steps need not line up, so the count may differ slightly from a full
    // second.
    EXPECT_NEAR(steps * Time::fixedDelta, 1, 0.05f);
    EXPECT_NEAR(gliding->position().x, 2 * Time::fixedDelta * steps, 1e-4f);
    // After step k the speed is k * g * dt, so the drop is g * dt * dt times 1 + 2 + ... + n,
    // which is n * (n + 1) / 2.
    const float dropped = 9.81f * Time::fixedDelta * Time::fixedDelta * steps * (steps + 1) / 2;
    EXPECT_NEAR(falling->position().y, -dropped, 1e-3f);
    EXPECT_NEAR(falling->find<RigidBody>()->velocity().y, -9.81f * Time::fixedDelta * steps, 1e-3f);
    EXPECT_EQ(gliding->position().y, 100);
}

TEST_F(RigidBodyTest, AContactIsToldOnceToBothSidesAsATriggerOrACollision)
{
    const Ref<Node> wall = instantiate("{name: Wall, position: [3, 0, 0], BoxCollider: {size: 1}}");
    const Ref<Node> gate = instantiate("{name: Gate, position: [6, 0, 0], BoxCollider: {size: 1, trigger: true}}");
    const Ref<Contacts> wallSaid = wall->add<Contacts>();
    const Ref<Contacts> gateSaid = gate->add<Contacts>();
    const Ref<Node> ball = body("{gravity: false, velocity: [4, 0, 0]}");

    // With a radius of 0.5 the ball touches the wall's face at 2.5 when its centre is at 2, after
    // 0.5 s. It overlaps the wall for many steps, but the contact is told once.
    advance(1);
    EXPECT_EQ(ball->find<Contacts>()->said, "hit Wall ");
    EXPECT_EQ(wallSaid->said, "hit Ball ");
    // The collision does not stop the ball: it goes on and reaches the gate's face at 5.5 after
    // 1.25 s.
    advance(1);
    EXPECT_EQ(ball->find<Contacts>()->said, "hit Wall enter Gate ");
    EXPECT_EQ(gateSaid->said, "enter Ball ");
}

TEST_F(RigidBodyTest, TheSpaceKeyIsPressedForOneFrameAndNotByItsRepeats)
{
    // Feeds a key press to Input the way SDL would deliver it, marked as a repeat or not.
    const auto report = [](bool isRepeat) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = SDLK_SPACE}}};
        Input::translate(event, {360, 640}, {720, 1280});
    };
    report(false);
    step();
    EXPECT_TRUE(Input::wasKeyPressed(eKey::Space));
    EXPECT_FALSE(Input::wasKeyPressed(eKey::Back));
    // A held key sends repeats, which must not count as new presses.
    report(true);
    step();
    EXPECT_FALSE(Input::wasKeyPressed(eKey::Space));
}

TEST_F(RigidBodyTest, ATextureReadsBackWhatWasWritten)
{
    Texture picture(2, 2);
    const std::uint8_t red[] = {255, 0, 0, 255, 0, 0, 255, 128};
    // Fills the lower row with an opaque red pixel and a half transparent blue one.
    picture.write(0, 1, 2, 1, red);
    const Bitmap back = picture.read();
    EXPECT_EQ(back.at(0, 1), Color(1, 0, 0, 1));
    // At four bytes a pixel, the last of the four starts at byte 12; 2 more is its blue and 3 more
    // its alpha.
    EXPECT_EQ(back.bytes[12 + 2], 255);
    EXPECT_EQ(back.bytes[12 + 3], 128);
    // A pixel that was not written reads as transparent.
    EXPECT_EQ(back.at(1, 0).a, 0);

    Texture mask(1, 1, Texture::eFormat::OneChannel);
    const std::uint8_t half = 128;
    mask.write(0, 0, 1, 1, &half);
    // The single channel comes back as alpha, with white for the colour.
    EXPECT_EQ(mask.read().bytes, (std::vector<std::uint8_t>{255, 255, 255, 128}));
}

} // namespace
} // namespace engine
