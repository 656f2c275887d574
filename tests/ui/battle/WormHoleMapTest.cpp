/*
 * Checks how the wormhole map lays its stages out in stretches and where it scrolls to. The
 * fixture replaces the three stretch templates with plain ones of known height, so each scroll
 * position can be worked out by hand. Stages are opened through requests before the map is,
 * because the tests read a newly opened window each time.
 */
#include "engine/ui/RectNode.h"
#include "model/GrantResults.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "support/game/GameTest.h"
#include "ui/battle/BattleWindowData.h"
#include "ui/battle/wormhole/UIWormHoleMapWindow.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {
namespace {

/// Stretches of eight spots, 1000 and 1200 high by turns.
class WormHoleMap : public GameTest {
protected:
    // Only the names and heights matter here: the spots and lines must be found under the names
    // listed in the component's fields.
    WormHoleMap()
    {
        using enum eResource;
        for (const auto& [look, height] : {std::pair{UIWormHoleScrollPannel_01, 1000},
                                           {UIWormHoleScrollPannel_02, 1200},
                                           {UIWormHoleScrollPannel_03, 1000}})
            setTemplate(look, R"(
                rect: {height: )" + std::to_string(height)
                                  + R"(}
                UIWormHoleScrollPannel:
                  m_wormHoleSpots: [Spot0, Spot1, Spot2, Spot3, Spot4, Spot5, Spot6, Spot7]
                  m_lines: [Line0, Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8]
                  m_prevBg: Start
                children:
                  - {name: Start}
                  - {name: Line$index, repeat: 9}
                  - {name: Spot$index, repeat: 8, rect: {bottom: $(100 * index), size: 0}}
            )");
    }

    // Starts at 2, so a call with 1 sends nothing and leaves only the first stage open.
    static void openStagesUpTo(int stageId)
    {
        for (int stage = 2; stage <= stageId; ++stage)
            request(Req_SuccessOccupy{.transportHubId = 1, .stageId = stage});
    }

    static Ref<UIWormHoleMapWindow> openMap(Ptr<BattleResult> battleResult = nullptr)
    {
        // Closes the map of the round before and lets a frame pass, so that the lookups by name
        // meet only the new one.
        gameUI().closeAllWindow();
        step();
        return gameUI().openWormHoleMapWindow(std::move(battleResult)).cast<UIWormHoleMapWindow>();
    }

    static float contentY(const UIWormHoleMapWindow& map)
    {
        return RectNode::of(*map.node().findChild("Stretches")).anchoredPosition().y;
    }
};

TEST_F(WormHoleMap, EveryEightEntriesHaveAStretchAndOneMoreWaitsAfterThem)
{
    const auto entries = std::ssize(request(Req_GetAllWormHoles{})->wormHoles);
    const Ref<UIWormHoleMapWindow> map = openMap();
    const Ref<Node> stretches = map->node().findChild("Stretches");
    // Whole division: 16 entries fill 2 stretches, and the one that waits makes 3.
    EXPECT_EQ(stretches->childCount(), entries / 8 + 1);

    // Each new stretch goes above the ones before it.
    const auto stretchOf = [&](std::string_view stage) { return map->node().findChild(stage)->parent()->parent(); };
    // A stage's node sits in a spot and the spot in its stretch, hence two parents up. Stage 8
    // takes the last spot of the first stretch and stage 9 the first spot of the second.
    const Ref<Node> first = stretchOf("Stage1"), second = stretchOf("Stage9");
    EXPECT_EQ(map->node().findChild("Stage8")->parent()->name(), "Spot7");
    EXPECT_EQ(stretchOf("Stage8"), first);
    EXPECT_EQ(map->node().findChild("Stage9")->parent()->name(), "Spot0");
    EXPECT_EQ(second->siblingIndex(), first->siblingIndex() - 1);
    // The first stretch begins with Start and hides Line0; the second has Line0 in place of Start,
    // to join it to the stretch before.
    for (const auto& [stretch, shown] :
         {std::pair{first, std::vector<std::string>{"Start", "Line1", "Line7", "Line8"}}, {second, {"Line0"}}}) {
        for (const std::string& part : shown)
            EXPECT_TRUE(stretch->findChild(part)->isActiveSelf()) << part;
    }
    EXPECT_FALSE(first->findChild("Line0")->isActiveSelf());
    EXPECT_FALSE(second->findChild("Start")->isActiveSelf());
}

TEST_F(WormHoleMap, TheLatestStageMovesTheContentDownByTheStretchesBeforeIt)
{
    // Stage 9 has one stretch of 1000 before it; stage 17 has two, 1000 + 1200 = 2200. Content
    // moves down, so y is negative.
    for (const auto& [lastOpen, y] : {std::pair{1, 0.0f}, {9, -1000.0f}, {17, -2200.0f}}) {
        openStagesUpTo(lastOpen);
        const Ref<UIWormHoleMapWindow> map = openMap();
        map->onMoveToLastWormHolePosition();
        EXPECT_EQ(contentY(*map), y) << lastOpen;
    }
}

TEST_F(WormHoleMap, AVictoryOpensTheMapOnTheStretchOfItsStage)
{
    openStagesUpTo(12);
    const auto result = makePtr<BattleResult>();
    result->normalPlanetMode = eNormalPlanetMode::WormHole;
    result->victoryStageDungeonId = 10;
    result->addItemResult = makePtr<LocalAddItemResult>();
    // Stage 10 is in the second stretch, so the content is down by the first one's 1000, without a
    // call to onMoveToLastWormHolePosition.
    EXPECT_EQ(contentY(*openMap(result)), -1000);
}

} // namespace
} // namespace orefall
