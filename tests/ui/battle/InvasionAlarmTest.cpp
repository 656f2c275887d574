#include "app/services/scenes/SceneMsgs.h"
#include "framework/scenes/Scene.h"
#include "model/battle/Invasion.h"
#include "server/GameLocalProtocol.h"
#include "support/game/GameTest.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {
namespace {

/// A colony scene that notes where its camera is sent.
class ColonyProbe : public WorldScene, public ColonyCommandTarget {
public:
    void snapCameraPositionToTransportHub(int transportHubId, std::function<void()>) override
    {
        snaps.push_back(transportHubId);
    }
    void snapCameraPositionToShaft() override {}
    void snapCameraPositionToCargoShip() override {}
    void snapCameraPositionToScreenHeight(float, float) override {}
    void checkPanPositionBounary() override {}

    std::vector<int> snaps;
};

using InvasionAlarm = GameTest;

TEST_F(InvasionAlarm, ClosingItSendsTheCameraOnceToTheInvadedHubInWhicheverColony)
{
    const Ref<ColonyProbe> colony = Node::create("Colony")->add<ColonyProbe>();
    const auto invasion = makePtr<LocalInvasion>();
    invasion->setReadyStatus(1, GameLocalProtocol::getNormalPlanetByTransportHubId(2));
    for (const bool isPlayingColony : {true, false}) {
        colony->snaps.clear();
        // A second close, such as the end of its time during the closing clip, sends it no second time.
        const Ref<UIWindow> alarm = gameUI().openInvasionAlarmWindow(invasion, isPlayingColony);
        alarm->onClose();
        alarm->onClose();
        EXPECT_EQ(colony->snaps, std::vector{2}) << isPlayingColony;
        gameUI().closeAllWindow();
    }
}

} // namespace
} // namespace orefall
