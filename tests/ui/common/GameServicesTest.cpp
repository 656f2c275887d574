/*
 * Checks three services that other code reaches through instance(): the object pool, the picture
 * lookup, and the sound and display options. The pool test puts its own template in place before
 * the first pop, and the options test changes the saved record before it initializes the helpers,
 * because both services are expected to work from what they find at that moment.
 */
#include "app/services/GameOptionHelper.h"
#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/GameTableHelper.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "model/records/AllRecords.h"
#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"
#include "support/game/GameTest.h"

namespace orefall {
namespace {

using GameServicesTest = GameTest;

TEST_F(GameServicesTest, APoolIsMadeAtItsFirstPopAndServesTheNext)
{
    setTemplate(eResource::CargoShip, "PoolObject: {}");
    const Ref<Node> dock = instantiate("position: [3, 0, 0]");
    std::vector<Ref<PoolObject>> ships;
    const auto pop = [&] {
        GamePoolHelper::instance()->pop<PoolObject>(eResource::CargoShip, dock,
                                                    [&](Ref<PoolObject> ship) { ships.push_back(ship); });
    };
    pop();
    pop();
    // No frame has passed, so the callbacks must have run inside pop.
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_NE(ships[0], ships[1]);
    EXPECT_EQ(ships[1]->node().position(), Vec3(3, 0, 0));

    // Dispose hands the ship back to the pool instead of destroying it, so the next pop returns
    // the very same object.
    ships[0]->Dispose();
    pop();
    EXPECT_EQ(ships[2], ships[0]);
}

TEST_F(GameServicesTest, EachValueHasItsOwnPictureAndNoneHasNone)
{
    const auto resources = GameResourceHelper::instance();
    EXPECT_EQ(resources->getGradeBg(eGrade::D), Sprite::find("Backgrounds/Bg_GradeD"));
    EXPECT_EQ(resources->getGradeBg(eGrade::SSS), Sprite::find("Backgrounds/Bg_GradeSSS"));
    EXPECT_EQ(resources->getSprite(eBuyType::Gold), Sprite::find("Icons/Items/Icon_Gold"));
    // A value without a picture gives an empty result, which callers have to expect.
    EXPECT_FALSE(resources->getChestGradeBg(eGrade::None));
    EXPECT_FALSE(resources->getSprite(eBuyType::Ads));
}

TEST_F(GameServicesTest, SoundAndBattleDisplayFollowTheSavedOptions)
{
    const Ptr<LocalGameOption> options = request(Req_GetGameOption{})->localGameOption;
    // The record is changed in place and no request follows, so the helpers must read this same
    // object. One option of each pair is left alone to show that switching off the music does not
    // mute the effects, nor the damage text the battle effects.
    options->setBgmOn(false);
    options->setDamageTextOn(false);
    GameSoundHelper::instance()->initialize();
    GameOptionHelper::instance()->initialize();

    EXPECT_EQ(GameSoundHelper::instance()->bgmVolume(), 0);
    EXPECT_EQ(GameSoundHelper::instance()->sfxVolume(), 1);
    EXPECT_FALSE(GameOptionHelper::instance()->isDamageTextOn());
    EXPECT_TRUE(GameOptionHelper::instance()->isBattleEffectOn());
}

} // namespace
} // namespace orefall
