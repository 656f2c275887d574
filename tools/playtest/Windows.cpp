// The window stack, and the ways to another scene.

#include "app/services/scenes/GameSceneHelper.h"
#include "framework/scenes/Scene.h"
#include "framework/time/DateTime.h"
#include "model/GrantResults.h"
#include "model/battle/Invasion.h"
#include "playtest/Player.h"
#include "server/Requests.h"
#include "server/protocols/InvasionProtocols.h"
#include "ui/battle/invasion/InvasionNotices.h"
#include "ui/battle/invasion/Invasions.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryWindowData.h"

using namespace orefall;

namespace playtest {
namespace {

const Condition
    window("window [NAME]", "That window, or any, is on the stack; UIMsgBox is any box on top", [](Words& words) {
        const std::string name = words.isEmpty() ? "" : words.text();
        // The helper is tested first, so that no window is asked of it while there is none, and
        // the script gets a plain "no window is open".
        const Ref<UIWindow> top = UIHelper::isNullInstance() ? nullptr : gameUI().getCurrentWindow();
        if (!top)
            return Verdict{false, "no window is open"};
        // A box is matched by being on top, whatever its own name is. Another name may lie deeper
        // in the stack, so the verdict can hold while it reports a different window on top.
        const bool isBox = name == "UIMsgBox" && gameUI().isCurrentMsgBox();
        return Verdict{name.empty() || isBox || gameUI().existWindow(name), "the top window is " + top->node().name()};
    });

const Condition loading("loading", "A loading screen is up", [](Words&) {
    const Ref<UISceneLoader> screen = Node::findAnywhere<UISceneLoader>();
    return screen ? Verdict{true, screen->node().name() + " is up"} : Verdict{false, "none is up"};
});

// Takes the optional words after `Colony`. With neither `warp` nor `lost` the data keeps its
// defaults; `lost Mining` adds a battle result whose mode is Mining.
LoadColonySceneData readArrival(Words& words)
{
    LoadColonySceneData data;
    if (words.accept("warp")) {
        data.nextMoveColonyId = 2;
    } else if (words.accept("lost")) {
        data.battleResult = makePtr<BattleResult>();
        data.battleResult->normalPlanetMode = readEnum<eNormalPlanetMode>(words);
    }
    return data;
}

void travelToPlanet(Words& words)
{
    const auto mode = readEnum<eNormalPlanetMode>(words);
    const int id = static_cast<int>(words.number());
    // The number goes in twice for a worm hole: `WormHole 3` passes 3 first and last, `Mining 3`
    // passes 3 and then 0.
    GameSceneHelper::instance()->loadNormalPlanetScene(id, mode, mode == eNormalPlanetMode::WormHole ? id : 0);
}

// Returns without waiting for the new scene, unlike `planet`, so a script has to wait for it by
// itself.
void travelTo(Player&, Words& words)
{
    const auto scenes = GameSceneHelper::instance();
    switch (readEnum<eScene>(words)) {
    case eScene::Colony: scenes->loadColonyScene(readArrival(words)); break;
    case eScene::Restart: scenes->loadRestartScene(true, true); break;
    case eScene::NormalPlanet: travelToPlanet(words); break;
    default: throw Failure("only the start-up leads there");
    }
}

const Command travel("travel SCENE ...",
                     "Begins a load as the game does: Colony [warp | lost MODE], NormalPlanet MODE ID, or Restart",
                     travelTo);

const Command planet("planet MODE HUB_OR_STAGE", "Enters a planet: Mining, Occupation, Defense or WormHole",
                     [](Player& player, Words& words) {
                         constexpr double patience = 30;
                         // Taken before the load begins: the wait needs this reference to turn
                         // null and an instance to be there again. A test of the instance alone
                         // could pass at once on the world being left. Coming from a scene without
                         // a world, it is null from the start and only the second half counts.
                         const Ref<WorldScene> left = WorldScene::instance();
                         travelToPlanet(words);
                         if (!player.waitFor([&] { return !left && WorldScene::instance(); }, patience))
                             throw Failure("the planet was not loaded");
                         player.step();
                     });

void openTemplate(const std::string& path)
{
    const auto data = makePtr<UIWindowData>();
    // The path serves as both the window's name and its resource, so a template needs no entry in
    // `eResource`.
    data->name = data->resPath = path;
    data->layer = GameUIHelper::getSceneMediumLayerByAuto();
    gameUI().openWindow(data);
}

/// Nothing in the game opens it: hub, pad and slot number are given.
void openTurretSelectWindow(int transportHubId, int turretLayoutIndex, int selectSlotNum)
{
    const auto data = makePtr<UITurretSelectWindowData>();
    data->name = data->resPath = "UI/Mercenary/UITurretSelectWindow";
    data->layer = GameUIHelper::getSceneMediumLayerByAuto();
    data->transportHubId = transportHubId;
    data->turretLayoutIndex = turretLayoutIndex;
    data->selectSlotNum = selectSlotNum;
    gameUI().openWindow(data);
}

/// For the invasion under way, as the game opens it when it readies one.
void openInvasionAlarmWindow()
{
    const auto res = tryRequest(Req_GetInvasion{});
    // No answer and an answer with another status fail alike, so the invasion is read below only
    // when one is ready.
    if (!res || res->status != eTransportHubStatus::ReadyForInvasion)
        throw Failure("no invasion is under way");
    gameUI().openInvasionAlarmWindow(res->invasion, Invasions::isInShownColony(res->invasion->transportHubId()));
}

void openWindow(Player&, Words& words)
{
    using enum eResource;
    const std::string name = words.text();
    // A name that `eResource` does not know becomes None and is then told apart by its text,
    // ending as a template's path if it is neither of the two named there.
    const eResource id = parseEnum<eResource>(name).value_or(None);
    // Numbers left out are 0: `open UIOfflineGoldWindow 500` calls with 500, 0, 0. What they mean
    // depends on the opener.
    const int a = static_cast<int>(words.numberOr(0));
    const int b = static_cast<int>(words.numberOr(0));
    const int c = static_cast<int>(words.numberOr(0));
    const auto ignore = [](const auto&) {};
    GameUIHelper& ui = gameUI();
    switch (id) {
    case None:
        if (name == "UIInvasionResultToastWindow")
            ui.openWindow(makePtr<UIInvasionResultToastWindowData>(a != 0));
        else if (name == "UITurretSelectWindow")
            openTurretSelectWindow(a, b, c);
        else
            openTemplate(name);
        break;
    case UIOfflineGoldWindow: ui.openOfflineGoldWindow(a, b, c, ignore); break;
    case UIPlanetPurificationWindow: ui.openPlanetPurificationWindow(a); break;
    case UIPlanetPurificationClaimRewardWindow: ui.openPlanetPurificationClaimRewardWindow(a, b, c); break;
    case UIOccupationWindow: ui.openOccupationWindow(a); break;
    // The second number is seconds from now: 60 gives the ticks of one minute ahead, 0 those of
    // this moment.
    case UIDefenseWindow: ui.openDefenseWindow(a, DateTime::now().addSeconds(b).ticks()); break;
    case UIDefenseBattleResultWindow: ui.openDefenseBattleResultWindow(a != 0); break;
    case UIInvasionAlarmWindow: openInvasionAlarmWindow(); break;
    case UIWormHoleMapWindow: ui.openWormHoleMapWindow(); break;
    case UIBarracksWindow: ui.openBarracksWindow(); break;
    case UIMercenarySelectWindow: ui.openMercenarySelectWindow(a, b, c, ignore); break;
    case UIMercenaryInfoWindow: ui.openMercenaryInfoWindow(a, Uuid(b), static_cast<eMercenaryInfoLocation>(c)); break;
    case UICatalogInfoWindow: ui.openCatalogInfoWindow(a, static_cast<eCatalog>(b)); break;
    case UIObjectUpgradeWindow: ui.openObjectUpgradeWindow(static_cast<eObjectUpgradeType>(a), b, c); break;
    // Tabs below 1 are raised to 1, so a plain `open UIShopWindow` asks for tab 1 and reward type
    // 0.
    case UIShopWindow: ui.openShopWindow(static_cast<eShopTab>(std::max(a, 1)), static_cast<eShopRewardType>(b)); break;
    case UIGotoShopWindow: ui.openGoToShopWindow(static_cast<eCurrency>(a)); break;
    // Known windows without a case of their own take no arguments; numbers given for them are read
    // and dropped.
    default: ui.openGameWindow(id, GameUIHelper::getSceneMediumLayerByAuto());
    }
}

const Command open("open WINDOW [NUMBER...]", "Calls its opener with these arguments; a template's path opens plainly",
                   openWindow);

} // namespace
} // namespace playtest
