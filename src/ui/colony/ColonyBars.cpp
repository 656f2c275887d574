/*
 * Drives the parts that stay on the colony screen: currency counters on top, window buttons below,
 * the defense alarm and the shelf of shop packs. The button handlers only open windows through
 * gameUI(). The counters are filled from a currency request when the top bar is initialized, while
 * the alarm listens for messages and switches between siren and report button as an invasion comes
 * and goes.
 */
#include "ui/colony/ColonyBars.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/save/LocalItem.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "model/GrantResults.h"
#include "model/battle/Invasion.h"
#include "server/Requests.h"
#include "server/protocols/CurrencyProtocols.h"
#include "ui/common/CurrencyWidgets.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

REGISTER_COMPONENT(UIColonyMainTop);
REGISTER_COMPONENT(UIColonyMainBottom);
REGISTER_COMPONENT(UIColonyBattleAlarm);
REGISTER_COMPONENT(UIColonyPackageItems);
REGISTER_COMPONENT(UIColonyPackageItem);

void UIColonyMainTop::describe(Fields& fields)
{
    fields("m_gold", m_gold)("m_gem", m_gem)("m_dna", m_dna)("m_corePlanetName", m_corePlanetName);
}

void UIColonyMainTop::expose(Methods& methods)
{
    methods("onPlayerThumbnail", &UIColonyMainTop::onPlayerThumbnail)("onOption", &UIColonyMainTop::onOption);
    methods("onOpenShopWindow", &UIColonyMainTop::onOpenShopWindow);
}

void UIColonyMainTop::initialize(int colonyId, const Ptr<LocalAddItemResult>& pendingReward)
{
    m_corePlanetName.setText(StringHelper::getCorePlanetName(colonyId));
    setCurrency(pendingReward);
}

void UIColonyMainTop::setCurrency(const Ptr<LocalAddItemResult>& pendingReward)
{
    const auto res = tryRequest(Req_GetCurrency{});
    // If the request fails, the counters keep what they show.
    if (!res)
        return;
    const auto show = [&](UICurrencyBigValue& counter, const LocalBigMoneyItem& owned) {
        // A reward need not hold every currency; a counter whose currency is not in it shows the
        // full amount.
        const auto pending = pendingReward ? pendingReward->getCurrency(counter.currencyType()) : std::nullopt;
        // The owned amount already includes the pending reward, so that part is taken off until it
        // is thrown in. With 1500 owned and 200 pending, the counter starts at 1300.
        counter.setValue(pending ? owned.count() - pending->addCount : owned.count());
    };
    show(*m_gold, *res->gold);
    show(*m_gem, *res->gem);
    show(*m_dna, *res->dna);
}

void UIColonyMainTop::onPlayerThumbnail()
{
    gameUI().openGameWindow(eResource::UIPlayerInfoWindow, GameUIHelper::getSceneMediumLayerByAuto());
}

void UIColonyMainTop::onOption()
{
    gameUI().openGameWindow(eResource::UIColonyOptionWindow, GameUIHelper::getSceneMediumLayerByAuto());
}

void UIColonyMainTop::onOpenShopWindow(int type)
{
    // The cast does not check `type`, so the caller must pass the number of an existing
    // enumerator.
    gameUI().openShopWindow(eShopTab::Currency, static_cast<eShopRewardType>(type));
}

void UIColonyMainBottom::expose(Methods& methods)
{
    methods("onWorldMap", &UIColonyMainBottom::onWorldMap)("onStationBase", &UIColonyMainBottom::onStationBase);
    methods("onBarracks", &UIColonyMainBottom::onBarracks)("onShop", &UIColonyMainBottom::onShop);
}

void UIColonyMainBottom::onWorldMap()
{
    // The world map names a fixed layer, while the profile, options and station base windows take
    // the one that getSceneMediumLayerByAuto() gives.
    gameUI().openGameWindow(eResource::UIWorldMapWindow, eUIColonyLayer::ObjectMenu,
                            UIWindowData::eInactiveCurrent::None);
}

void UIColonyMainBottom::onStationBase()
{
    gameUI().openGameWindow(eResource::UIColonyStationBaseWindow, GameUIHelper::getSceneMediumLayerByAuto());
}

void UIColonyMainBottom::onBarracks()
{
    gameUI().openBarracksWindow();
}

void UIColonyMainBottom::onShop()
{
    gameUI().openShopWindow(eShopTab::Mercenary);
}

void UIColonyBattleAlarm::describe(Fields& fields)
{
    fields("m_bg", m_bg)("m_invasionCoolTime", m_invasionCoolTime);
}

void UIColonyBattleAlarm::onCreate()
{
    registMessage(eUIMessage::SetReadyForInvasion, &UIColonyBattleAlarm::setInvasion);
    // A defense result ends the alarm whatever the outcome, so the handler reads nothing from the
    // message and passes none.
    registMessage(eUIMessage::SetDefenseSimulationBattleResult, [this] { setInvasion(nullptr); });
}

void UIColonyBattleAlarm::setInvasion(const Ptr<LocalInvasion>& invasion)
{
    GameResourceHelper::instance()->setSprite(m_bg,
                                              invasion ? eResource::Bg_Invasion_Siren : eResource::Bg_Battle_Alarm);
    // Activated before start() below, so that the countdown begins on an active node. In peace it
    // is only hidden.
    m_invasionCoolTime->node().setActive(invasion != nullptr);
    if (invasion)
        m_invasionCoolTime->start(invasion->alarmCoolTime(), {}, StringHelper::getMsCoolTime);
    // A quest to win defenses marks an invaded sector of this colony in its place, until the invasion is over.
    if (const auto guide = node().findInChildren<UIQuestGuide>())
        guide->checkActive();
}

void UIColonyBattleAlarm::onClick()
{
    gameUI().openDefenseBattleResultWindow(false);
}

// Adds to whatever `m_items` already holds and clears nothing, so a second run would double the
// pictures.
void UIColonyPackageItems::onFirstFrame()
{
    constexpr int itemCount = 2;
    for (int item = 0; item < itemCount; ++item)
        GameResourceHelper::instance()->instantiate(eResource::UIColonyPackageItem, m_items);
}

} // namespace orefall
