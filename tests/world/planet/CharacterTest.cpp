/*
 * Checks a character's health, orders and looks through the registry and the messages sent to the
 * UI. Hits and orders take effect at once, but a death is settled as frames pass, so the tests use
 * run() or advance() where that matters. Characters and their models are reused, and the last
 * tests make sure that nothing from one life shows in the next.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/game/PlanetTest.h"
#include "world/combat/Damage.h"
#include "world/combat/skills/SkillEffect.h"
#include "world/planet/entities/FighterModels.h"

namespace orefall {

namespace {

class CharacterTest : public PlanetTest {
protected:
    // Takes the first renderer that the damage effect works on; at() throws if there is none.
    static Ref<Renderer> skinOf(Ref<Character> character)
    {
        return character->characterModel()->materialDamageEffecter().renderers().at(0);
    }
    static Color colorOf(Ref<Character> character) { return skinOf(character)->material()->color("_BaseColor"); }
};

TEST_F(CharacterTest, AHitReportsNoMoreThanTheHealthThatItTook)
{
    const auto hits = listen(eUIMessage::SetDamage);
    const auto alien = addAlien({0, 0}, {.health = 50});
    hit(alien, 30);
    // Takes the health from 20 to nothing, so 20 is reported and not 30. The alien still isn't
    // dead until a frame has passed.
    hit(alien, 30);
    EXPECT_FALSE(alien->isDead());
    run(frameSeconds);
    hit(alien, 30);

    EXPECT_TRUE(alien->isDead());
    EXPECT_FALSE(alien->characterModel());
    // The third hit found no health to take and sent no message.
    ASSERT_EQ(hits->size(), 2u);
    EXPECT_EQ(hits->at(0).get<float>(1), 30);
    EXPECT_EQ(hits->at(1).get<float>(1), 20);
    EXPECT_EQ(hits->at(1).get<eTeam>(0), eTeam::_2);
}

TEST_F(CharacterTest, AnAttackDealsTheAttackPowerOnceHoweverManyShotsItHas)
{
    // One kind fires a single shot and the other a barrage; both must leave 1000 - 90 = 910.
    for (const int kind : {bulwark, hailstorm}) {
        visit(eNormalPlanetMode::Occupation);
        const auto mercenary = addMercenary({0, 0}, {.attackPower = 90}, kind);
        const auto alien = addAlien({0, 1.5f}, {.health = 1000});
        mercenary->setAttackingTargetUuid(alien->uuid());
        mercenary->startAttack();
        advance(2);
        EXPECT_EQ(alien->hp(), 910) << kind;
    }
}

TEST_F(CharacterTest, AnOrderDoesNotSaveOneWhoHasJustBeenKilled)
{
    const auto mercenary = addMercenary({0, 0}, {});
    const auto alien = addAlien({0, 20}, {});
    kill(mercenary);
    // Comes between the killing and the frame that settles it, when the order could still
    // overwrite the dying state.
    registry().attackToFocusTarget(alien->uuid());
    run(frameSeconds);
    EXPECT_TRUE(mercenary->isDead());
}

TEST_F(CharacterTest, HealingStopsAtFullHealthAndLeavesNoEffectBehind)
{
    const auto heals = listen(eUIMessage::SetRestore);
    const auto mercenary = addMercenary({0, 0}, {});
    hit(mercenary, 20);
    mercenary->setRecovery(50);
    EXPECT_EQ(mercenary->hp(), 100);
    // Reports the 20 that were missing, not the 50 that were offered.
    EXPECT_EQ(heals->at(0).get<float>(1), 20);
    EXPECT_TRUE(Node::findAnywhere<SkillEffect>());
    advance(5);
    EXPECT_FALSE(Node::findAnywhere<SkillEffect>());
}

TEST_F(CharacterTest, AShieldHoldsForItsTime)
{
    const auto mercenary = addMercenary({0, 0}, {});
    const float holdingTime =
        registry().getSkillAbilityValue(eActiveSkill::EnergyShield, eActiveSkillAbility::SkillHoldingTime);
    registry().doExpandEnergyShield({});
    // Ends 0.2 seconds before the shield does, and the later wait ends 0.2 seconds after. The 500
    // would kill without the shield.
    advance(holdingTime - 0.2f);
    hit(mercenary, 500);
    EXPECT_EQ(mercenary->hp(), 100);
    advance(0.4f);
    hit(mercenary, 40);
    EXPECT_EQ(mercenary->hp(), 60);
}

TEST_F(CharacterTest, AWeakerHasteDoesNotUndoAStrongerOne)
{
    const auto mercenary = addMercenary({0, 0}, {});
    const float period = mercenary->attackTime();
    mercenary->applyAttackTimeRate(0.8f);
    // The weaker rate is dropped: it neither replaces the 0.8 nor multiplies with it to 0.72.
    mercenary->applyAttackTimeRate(0.9f);
    EXPECT_FLOAT_EQ(mercenary->attackTime(), 0.8f * period);
    mercenary->restoreAttackTime();
    EXPECT_EQ(mercenary->attackTime(), period);
}

TEST_F(CharacterTest, AMercenaryIsFullWithThreeAttackersBeyondItsShare)
{
    std::vector<Ref<Mercenary>> mercenaries;
    for (int index = 0; index < 3; ++index)
        mercenaries.push_back(addMercenary({index * 2, 0}, {}));
    std::vector<Uuid> aliens;
    for (int index = 0; index < 9; ++index)
        aliens.push_back(addAlien({index, 10}, {})->uuid());

    // Nine aliens over three mercenaries make a share of 3, so 5 attackers are still allowed and
    // the sixth, 3 beyond the share, fills it up.
    for (int index = 0; index < 5; ++index)
        mercenaries[0]->addAttakingMeUuid(aliens[index]);
    EXPECT_FALSE(mercenaries[0]->isFullBeTargeted());
    mercenaries[0]->addAttakingMeUuid(aliens[5]);
    EXPECT_TRUE(mercenaries[0]->isFullBeTargeted());
}

TEST_F(CharacterTest, AModelThatDiedFlashingAndInFocusComesBackClean)
{
    auto alien = addAlien({0, 0}, {});
    const Ref<CharacterModel> model = alien->characterModel();
    // Read before any hit, as the flash changes it.
    const Color color = colorOf(alien);
    registry().attackToFocusTarget(alien->uuid());
    // Being in focus adds a second material to the skin.
    EXPECT_EQ(skinOf(alien)->materials().size(), 2u);
    kill(alien);
    run(frameSeconds);
    // As the versus window leaves it.
    model->node().setLayerRecursively(0);

    alien = addAlien({0, 0}, {});
    // Without the same model the checks below would pass on a fresh one and prove nothing.
    ASSERT_TRUE(alien->characterModel() == model);
    EXPECT_EQ(skinOf(alien)->materials().size(), 1u);
    EXPECT_EQ(model->node().findChild("Arrow")->childCount(), 0);
    // The layer set to 0 above must be put back when the model is reused.
    EXPECT_EQ(model->node().findInChildren<CharacterCollider>()->node().layer(), 3);
    EXPECT_EQ(colorOf(alien), color);
    // The reused model must still be able to flash, and to end the flash on its true color.
    hit(alien, 1);
    step(3);
    EXPECT_NE(colorOf(alien), color);
    advance(1);
    EXPECT_EQ(colorOf(alien), color);
}

TEST_F(CharacterTest, AReusedCharacterForgetsItsOrder)
{
    const auto first = addMercenary({0, 0}, {});
    registry().attackToFocusTarget(addAlien({0, 20}, {})->uuid());
    // The order locks the target, and this lock must not outlive the visit.
    EXPECT_FALSE(first->isEnableChangeAttackingTarget());

    visit(eNormalPlanetMode::Occupation);
    // Confirms that the same object is handed out again.
    ASSERT_TRUE(addMercenary({0, 0}, {}) == first);
    EXPECT_TRUE(first->isEnableChangeAttackingTarget());
}

} // namespace

} // namespace orefall
