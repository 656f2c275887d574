#include "ui/battle/planet/SkillBar.h"
#include "data/enums/Ability.h"
#include "data/enums/UIMessage.h"
#include "framework/ui/UIComponent.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "support/game/GameTest.h"

namespace orefall {
namespace {

using SkillBarTest = GameTest;

TEST_F(SkillBarTest, OnlyADropMeantAsAUseLaunchesTheBomb)
{
    const Ref<Node> layout = instantiate("use: UI/Battle/UINormalPlanetBattle");
    layout->findInChildren<UINormalPlanetBattleSkill>()->initialize();
    const Ref<Node> launch = layout->findChild("SkillBar/Launch");
    ASSERT_TRUE(launch);
    for (const bool isUse : {false, true}) {
        UIComponent::sendMessage(eUIMessage::DropActiveSkillToTarget, Vec3(0), eActiveSkill::Nuclear, isUse);
        EXPECT_EQ(launch->isActiveSelf(), isUse) << isUse;
    }
}

} // namespace
} // namespace orefall
