#include "data/tables/ColonyTables.h"
#include "engine/ui/Label.h"
#include "model/records/GameRecords.h"
#include "support/data/TableTest.h"
#include "support/game/GameTest.h"
#include "ui/common/GameUIHelper.h"
#include "world/colony/ColonyManager.h"

namespace orefall {
namespace {

class ProgressionWindowsTest : public GameTest {
protected:
    /// The texts of the labels of that name in the window, in the order of the window's tree.
    static std::vector<std::string> textsOf(const Ref<UIWindow>& window, std::string_view name)
    {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : window->node().findAllInChildren<Label>()) {
            if (label->node().name() == name)
                texts.push_back(label->text());
        }
        return texts;
    }
};

TEST_F(ProgressionWindowsTest, ARewardsPercentCountsTheStepsOfThePlayingColony)
{
    // Five steps in the playing colony, four in the other one.
    TestTables::setTable<PurificationRow>(
        R"(colonyId purificationStep isLastStep needMineral rewardItemId rewardItemCount
                                              1 1 0 100 1 10; 1 2 0 200 1 10; 1 3 0 300 1 10; 1 4 0 400 1 10; 1 5 1 500 1 10
                                              2 1 0 100 1 10; 2 2 0 200 1 10; 2 3 0 300 1 10; 2 4 1 400 1 10)");
    GameRecords::addColony(2);
    Node::create("Colony")->add<ColonyManager>();

    const Ref<UIWindow> window = gameUI().openPlanetPurificationWindow(2);
    step();
    EXPECT_EQ(textsOf(window, "Step"), (std::vector<std::string>{"20%", "40%", "60%", "80%"}));
}

} // namespace
} // namespace orefall
