/*
 * Clicks a button attached to a tutorial step other than the current one and checks that the
 * current id goes from 1 to 2.
 */
#include "engine/ui/Controls.h"
#include "framework/ui/UIHelper.h"
#include "support/game/GameTest.h"
#include "ui/tutorial/UIGameTutorial.h"

namespace orefall {
namespace {

using TutorialTest = GameTest;

TEST_F(TutorialTest, AStepsOwnButtonGoesOnFromWhicheverStepIsShown)
{
    UITutorialHelper::create();
    UIGameTutorialHelper::instance()->createFirstTrigger();
    step();
    ASSERT_EQ(toInt(UITutorialHelper::instance()->curId()), 1);

    // The first battle's button, marked before its step has come.
    const Ref<Node> button = instantiate("{Button: {}}", UIHelper::instance()->canvasGroup().getFirstSafeArea());
    UIGameTutorialTrigger::attach(*button, eTutorialId::StartOccupation);
    step();
    // No frame follows the click, so the id has to change within the handler itself.
    button->find<Button>()->onClick.invoke();
    EXPECT_EQ(toInt(UITutorialHelper::instance()->curId()), 2);
}

} // namespace
} // namespace orefall
