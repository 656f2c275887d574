/*
 * Opens the purification and main boost windows and compares their labels and bar with figures
 * from the tables and the server. The first test sets its own purification rows, while the second
 * raises the laboratory and activates the boost through requests. Each sets up its state before it
 * opens the window, then steps frames before reading it.
 */
#include "data/tables/ColonyTables.h"
#include "data/tables/ResearchTables.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/UIGauge.h"
#include "model/records/GameRecords.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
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
    // The second colony must exist beside the playing one, or its four steps couldn't be mistaken
    // for the five.
    GameRecords::addColony(2);
    Node::create("Colony")->add<ColonyManager>();

    const Ref<UIWindow> window = gameUI().openPlanetPurificationWindow(2);
    step();
    // Five steps make each worth 20%; counting the other colony's four would give 25%, 50% and
    // 75%.
    EXPECT_EQ(textsOf(window, "Step"), (std::vector<std::string>{"20%", "40%", "60%", "80%"}));
}

TEST_F(ProgressionWindowsTest, TheBoostWindowShowsWhatTheNextAdvertAddsWithTheLaboratorysExtraTime)
{
    request(Req_AddCurrency{.currencyType = eCurrency::DNA, .addValue = BigInteger(100'000'000)});
    // Each request raises one level, so a node takes as many as its highest level.
    for (int id = 1; id <= 17; ++id) {
        for (int level = 0; level < getRow<LaboratoryRow>(id)->m_maxLevel; ++level)
            request(Req_UpgradeLaboratoryAbility{.laboratoryId = id});
    }
    // Asks the server anew on each call, as the end time moves with each activation.
    const auto secondsLeft = [] {
        const auto boost = request(Req_GetBoost{})->boost->mainBoost();
        return static_cast<double>(boost->coolTime - Clock::now()) / Clock::ticksPerSecond;
    };
    request(Req_ActiveMainBoost{});
    const double before = secondsLeft();
    // Without extra time from the laboratory, a window that left it out would pass too.
    ASSERT_GT(before, 1800 + 60) << "the laboratory adds to the boost's own half hour";

    const Ref<UIWindow> window = gameUI().openGameWindow(
        GameUIHelper::makeWindowData(eResource::UIMainBoostWindow, UIWindowData::eInactiveCurrent::None));
    step(3);
    const auto gauges = window->node().findAllInChildren<UIGaugeImage>();
    const auto expand = std::ranges::find(gauges, "Expand", [](const auto& gauge) { return gauge->node().name(); });
    ASSERT_NE(expand, gauges.end());
    // Read before the next activation, which would change what the bar shows.
    const float fill = (*expand)->fillAmount();

    // What the next advert really adds, against what the bar and the line promised.
    const double left = secondsLeft();
    request(Req_ActiveMainBoost{});
    const double added = secondsLeft() - left;
    // A full bar is 14400 seconds: 2400 left and 2400 added fill a third. The tolerance of 0.002
    // is about 29 seconds.
    EXPECT_NEAR(fill, (left + added) / 14400, 0.002);
    EXPECT_EQ(textsOf(window, "AddTime"),
              std::vector<std::string>{formatText("Watch an ad to add {0} min", std::lround(added / 60))});
}

} // namespace
} // namespace orefall
