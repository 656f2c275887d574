/*
 * Sends the skill bar the message of a dropped bomb and checks what the bar shows and what the
 * server counts. Both tests build the battle layout without a battle and initialize its skill part
 * before any message is sent. The second one also needs a bomb in stock, which it gets through
 * requests first.
 */
#include "ui/battle/planet/SkillBar.h"
#include "data/enums/Ability.h"
#include "data/enums/UIMessage.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "support/game/GameTest.h"
#include "ui/battle/planet/SkillButtons.h"

namespace orefall {
namespace {

using SkillBarTest = GameTest;

TEST_F(SkillBarTest, OnlyADropMeantAsAUseLaunchesTheBomb)
{
    const Ref<Node> layout = instantiate("use: UI/Battle/UINormalPlanetBattle");
    layout->findInChildren<UINormalPlanetBattleSkill>()->initialize();
    const Ref<Node> launch = layout->findChild("SkillBar/Launch");
    ASSERT_TRUE(launch);
    // The drop that isn't a use goes first, while Launch is still hidden; after a use it would be
    // active already.
    for (const bool isUse : {false, true}) {
        UIComponent::sendMessage(eUIMessage::DropActiveSkillToTarget, Vec3(0), eActiveSkill::Nuclear, isUse);
        EXPECT_EQ(launch->isActiveSelf(), isUse) << isUse;
    }
}

TEST_F(SkillBarTest, ABombDueWhenNoBattleIsBeingFoughtIsNotDroppedAndTheButtonStaysSpent)
{
    request(Req_AddCurrency{.currencyType = eCurrency::DNA, .addValue = BigInteger(200)});
    request(Req_UpgradeActiveSkillAbility{.activeSkillAilityId = 41});
    const Ref<Node> layout = instantiate("use: UI/Battle/UINormalPlanetBattle");
    layout->findInChildren<UINormalPlanetBattleSkill>()->initialize();
    const Ref<UINormalPlanetNuclearBomb> nuclear = layout->findInChildren<UINormalPlanetNuclearBomb>();
    const std::int64_t stock = request(Req_GetActiveSkillItem{})->nuclearBombCount;
    // With an empty stock, the equal count at the end would prove nothing.
    ASSERT_GT(stock, 0);
    ASSERT_TRUE(nuclear->button()->isInteractable());

    UIComponent::sendMessage(eUIMessage::DropActiveSkillToTarget, Vec3(0), eActiveSkill::Nuclear, true);
    // One second past the holding time, so the bomb has come due when the stock is read again.
    advance(nuclear->holdingTime() + 1);
    EXPECT_EQ(request(Req_GetActiveSkillItem{})->nuclearBombCount, stock);
    EXPECT_FALSE(nuclear->button()->isInteractable());
    EXPECT_TRUE(layout->findChild("SkillBar/Launch")->isActiveSelf());
}

} // namespace
} // namespace orefall
