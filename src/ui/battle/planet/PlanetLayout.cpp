/*
 * Moves the planet screen's top and bottom bars in and out and keeps their contents up to date.
 * Messages drive most of it: one pair shows or hides the bars, others refresh the planet's level,
 * turret count and quest. The scene manager passes on the transport hub's id, which the upgrade
 * panel and the facility windows need; while it is 0 they send no request and open nothing. The
 * buttons act according to the mode the planet is in, since leaving a mining visit differs from
 * leaving a battle.
 */
#include "ui/battle/planet/PlanetLayout.h"

#include "app/services/GameResourceHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/battle/planet/BattleInfo.h"
#include "ui/battle/planet/MercenaryBar.h"
#include "ui/battle/planet/SkillBar.h"
#include "ui/battle/wormhole/WormHoleMissions.h"
#include "ui/common/CurrencyWidgets.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameHud.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/tutorial/UIQuestGuideHelper.h"
#include "ui/tutorial/UITutorialHelper.h"
#include "world/planet/camera/NormalPlanetCamera.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

REGISTER_COMPONENT(UINormalPlanetSceneTop);
REGISTER_COMPONENT(UINormalPlanetSceneBottom);
REGISTER_COMPONENT(UINormalPlanetMiningUpgrade);
REGISTER_COMPONENT(UINormalPlanetSceneManager);
REGISTER_COMPONENT(UINormalPlanetTop);
REGISTER_COMPONENT(UINormalPlanetController);
REGISTER_COMPONENT(UINormalPlanetClose);
REGISTER_COMPONENT(UINormalPlanetOption);

void UINormalPlanetSceneBar::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

// Showing goes through `onShow`, which the top bar extends to prepare its contents for the mode.
// Hiding needs no mode and only sets the motion.
void UINormalPlanetSceneBar::onCreate()
{
    registMessage(eUIMessage::ShowNormalPlanetBaseUI, [this](eNormalPlanetMode mode) { onShow(mode); });
    registMessage(eUIMessage::HideNormalPlanetBaseUI, [this] { setMotion(eMotion::Hide); });
}

void UINormalPlanetSceneBar::onShow(eNormalPlanetMode)
{
    setMotion(eMotion::Show);
}

// Writes the value only when it differs, so a repeated show or hide message leaves the animator
// untouched.
void UINormalPlanetSceneBar::setMotion(eMotion motion)
{
    if (m_animator->getInt("motion") != toInt(motion))
        m_animator->setInt("motion", toInt(motion));
}

void UINormalPlanetSceneTop::describe(Fields& fields)
{
    UINormalPlanetSceneBar::describe(fields);
    fields("m_battleInfo", m_battleInfo).optional("m_wormHoleBattlePanetParant", m_wormHoleBattlePanetParant);
}

// Must run before the bar is first shown in a wormhole, because `onShow` hands the stored id to
// the mission panel.
void UINormalPlanetSceneTop::initialize(int transportHubId)
{
    m_battleInfo->initialize(transportHubId);
    m_transportHubId = transportHubId;
}

// Sets the contents up before the base class starts the bar's motion. The parent of the mission
// panel is an optional field and is touched only in wormhole mode, so a layout used for that mode
// must provide it.
void UINormalPlanetSceneTop::onShow(eNormalPlanetMode mode)
{
    m_battleInfo->setNormalPlanetMode(mode);
    // The bar is shown more than once in a battle. In a wormhole the hub's id is the stage's.
    if (mode == eNormalPlanetMode::WormHole && m_wormHoleBattlePanetParant->childCount() == 0)
        UIGameHud::create<UIWormHoleMissionPanel>(m_wormHoleBattlePanetParant, eResource::UIWormHoleMissionPanel)
            ->initialize(m_transportHubId);
    UINormalPlanetSceneBar::onShow(mode);
}

void UINormalPlanetSceneBottom::describe(Fields& fields)
{
    UINormalPlanetSceneBar::describe(fields);
    fields("m_mercenaries", m_mercenaries)("m_autoCamIcon", m_autoCamIcon)("m_camModeButton", m_camModeButton);
    fields.optional("m_activeSkillSlots", m_activeSkillSlots);
}

void UINormalPlanetSceneBottom::expose(Methods& methods)
{
    methods("onClickAutoFollowCamMode", &UINormalPlanetSceneBottom::onClickAutoFollowCamMode);
}

// Following starts switched off with its button locked; `setCamModeButtonLock(false)` opens it.
// The skill slots are optional, so every use of them in this class checks for them first.
void UINormalPlanetSceneBottom::initialize(const LocalMercenaries& mercenaries)
{
    m_mercenaries->initialize(mercenaries);
    if (m_activeSkillSlots)
        m_activeSkillSlots->initialize();
    m_isAutoFollowCamMode = false;
    setCamModeButtonLock(true);
}

void UINormalPlanetSceneBottom::loadSkillClickHand()
{
    if (m_activeSkillSlots)
        m_activeSkillSlots->loadClickHand();
}

void UINormalPlanetSceneBottom::hideSkillHints()
{
    if (m_activeSkillSlots)
        m_activeSkillSlots->hideHints();
}

void UINormalPlanetSceneBottom::setCamModeButtonLock(bool isLock)
{
    m_camModeButton->setInteractable(!isLock);
}

// Flips the flag and the icon but leaves the camera alone; `onClickAutoFollowCamMode` adds that
// part.
void UINormalPlanetSceneBottom::onClickAutoCamButtom()
{
    m_isAutoFollowCamMode = !m_isAutoFollowCamMode;
    GameResourceHelper::instance()->setSprite(m_autoCamIcon,
                                              m_isAutoFollowCamMode ? eResource::AutoCamOn : eResource::AutoCamOff);
}

// The flag is flipped first, so the branch below sees the new value: a click while following is
// off turns it on and starts the camera.
void UINormalPlanetSceneBottom::onClickAutoFollowCamMode()
{
    onClickAutoCamButtom();
    setCamModeButtonLock(false);
    const auto camera = NormalPlanetScene::instance()->normalPlanetCameraController();
    if (m_isAutoFollowCamMode)
        camera->startAutoFollowCamera(1);
    else
        camera->endAutoFollowCamera();
}

void UINormalPlanetMiningUpgrade::describe(Fields& fields)
{
    fields("m_normalPlanetLevel", m_normalPlanetLevel)("m_turretOwnCount", m_turretOwnCount);
}

// Gold is the only currency whose change refreshes the panel. A change to the planet's entities
// refreshes it as well, while a quest update only fetches the quest.
void UINormalPlanetMiningUpgrade::onCreate()
{
    registMessage(eUIMessage::UpdateCurrency, [this](eCurrency currency) {
        if (currency == eCurrency::Gold)
            updatePlanetUpgrade();
    });
    registMessage(eUIMessage::ModifiedNormalPlanetEntity, &UINormalPlanetMiningUpgrade::updatePlanetUpgrade);
    registMessage(eUIMessage::UpdateQuest, [] { requestGetQuest(); });
}

void UINormalPlanetMiningUpgrade::initMiningUpgrade(int transportHubId)
{
    m_transportHubId = transportHubId;
    updatePlanetUpgrade();
}

// Asks the server for the planet and rewrites both labels; two turrets, for example, give the
// ratio of 2 to 3 places. If the request fails, the labels keep their last texts.
void UINormalPlanetMiningUpgrade::updatePlanetUpgrade()
{
    constexpr int turretPlaces = 3;
    // The messages registered in `onCreate` can arrive before `initMiningUpgrade` has supplied an
    // id.
    if (m_transportHubId == 0)
        return;
    if (const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = m_transportHubId})) {
        m_normalPlanetLevel.setText(StringHelper::toLevel(res->normalPlanet->level()));
        m_turretOwnCount.setText(StringHelper::toRatio(res->normalPlanet->turrets()->count(), turretPlaces));
    }
}

void UINormalPlanetMiningUpgrade::requestGetQuest()
{
    const auto res = tryRequest(Req_GetQuest{});
    if (!res)
        return;
    // Runs even when the answer holds no quest, so the guide is handed a null here; the toast
    // below needs a quest that is both cleared and marked to be announced.
    UIQuestGuideHelper::checkActive(res->quest);
    if (res->quest && res->quest->isShowClearNotification() && res->quest->isClear())
        UIGameToastMsg::createClearQuest();
}

void UINormalPlanetSceneManager::describe(Fields& fields)
{
    fields("m_hudParent", m_hudParent)("m_top", m_top)("m_bottom", m_bottom);
    fields.optional("m_miningUpgrade", m_miningUpgrade);
}

void UINormalPlanetSceneManager::expose(Methods& methods)
{
    methods("onOpenStorageWindow", &UINormalPlanetSceneManager::onOpenStorageWindow);
    methods("onOpenTurretFacilityWindow", &UINormalPlanetSceneManager::onOpenTurretFacilityWindow);
    methods("onLoadSkillClickHandAnimationEvent", &UINormalPlanetSceneManager::onLoadSkillClickHandAnimationEvent);
}

// The id is stored first, as the window buttons depend on it. The upgrade panel is optional and
// receives its own copy, which also triggers its first refresh.
void UINormalPlanetSceneManager::initMiningInfo(int transportHubId)
{
    m_transportHubId = transportHubId;
    sendMessage(eUIMessage::OpenSubCurrencyUI, eCurrencyFlag::UseEnergyCore);
    if (m_miningUpgrade)
        m_miningUpgrade->initMiningUpgrade(transportHubId);
}

// Opens a window whose data type has a `transportHubId` member, filled with this planet's hub.
// Until `initMiningInfo` has given a nonzero id, a tap does nothing. The body is visible only in
// this source file, so callers elsewhere could not instantiate it.
template <class Data>
void UINormalPlanetSceneManager::openForHub(eResource window) const
{
    if (m_transportHubId == 0)
        return;
    const auto data = GameUIHelper::makeWindowData<Data>(window, GameUIHelper::eInactiveCurrent::None);
    data->transportHubId = m_transportHubId;
    gameUI().openGameWindow(data);
}

void UINormalPlanetSceneManager::onOpenStorageWindow()
{
    openForHub<UIStorageUpgradeWindowData>(eResource::UIStorageUpgradeWindow);
}

void UINormalPlanetSceneManager::onOpenTurretFacilityWindow()
{
    openForHub<UITurretBuyWindowBuyData>(eResource::UITurretBuyWindowBuy);
}

void UINormalPlanetTop::describe(Fields& fields)
{
    fields("m_gold", m_gold)("m_gem", m_gem)("m_energyCore", m_energyCore);
}

// Fills all three counters from a single reply; until it comes they keep what they showed before.
void UINormalPlanetTop::onFirstFrame()
{
    GameLocalDataHelper::requestGetCurrency([this](const Res_GetCurrency& res) {
        m_gold->setValue(res.gold->count());
        m_gem->setValue(res.gem->count());
        m_energyCore->setValue(res.energyCore->count());
    });
}

// The block is up in every mode except mining, and its state changes only when a mode message
// arrives.
void UINormalPlanetController::onCreate()
{
    registMessage(eUIMessage::SetNormalPlanetMode,
                  [this](eNormalPlanetMode mode) { m_block->setActive(mode != eNormalPlanetMode::Mining); });
}

// Ignored while a tutorial is running. A mining visit ends at once, whereas any other mode first
// opens a message box, which is given the mode to end.
void UINormalPlanetClose::onClick()
{
    if (!UITutorialHelper::isInactive())
        return;
    const eNormalPlanetMode mode = NormalPlanetScene::instance()->normalPlanetMode();
    if (mode == eNormalPlanetMode::Mining)
        GameLocalDataHelper::requestLeaveNormalPlanet();
    else
        gameUI().openEndBattleMsgBox(mode);
}

void UINormalPlanetOption::onClick()
{
    gameUI().openGameWindow(eResource::UINormalPlanetOptionWindow, eUINormalPlanetLayer::Medium,
                            GameUIHelper::eInactiveCurrent::None);
}

} // namespace orefall
