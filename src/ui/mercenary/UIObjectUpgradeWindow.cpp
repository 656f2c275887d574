/*
 * Fills one window for whichever carrier is on show, and sends its upgrades. setContent builds a
 * content object for the carrier, and setData loads it and spreads the result over the titles, the
 * icon, the ability rows and the selector. The selector works out the level that a press will buy;
 * upgrade passes that level to the content, and a success runs setData again. The content also
 * keeps the chosen step, so a refill can hand it back to the selector.
 */
#include "ui/mercenary/UIObjectUpgradeWindow.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "ui/mercenary/UIAbilities.h"
#include "ui/mercenary/UIObjectUpgradeContent.h"
#include "ui/mercenary/UIUpgradeSelector.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIObjectUpgradeWindow);

void UIObjectUpgradeWindow::describe(Fields& fields)
{
    UIGameSubCurrencyWindow::describe(fields);
    fields("m_mainTitle", m_mainTitle)("m_subTitle", m_subTitle)("m_objectIcon", m_objectIcon);
    fields("m_abilities", m_abilities)("m_laboratoryAbilities", m_laboratoryAbilities);
    fields("m_upgradeSelector", m_upgradeSelector)("m_moveContentEffect", m_moveContentEffect);
}

void UIObjectUpgradeWindow::expose(Methods& methods)
{
    UIGameSubCurrencyWindow::expose(methods);
    methods("onNext", &UIObjectUpgradeWindow::onNext)("onPrev", &UIObjectUpgradeWindow::onPrev);
    methods("onSelectLevel", &UIObjectUpgradeWindow::onSelectLevel)("upgrade", &UIObjectUpgradeWindow::upgrade);
}

void UIObjectUpgradeWindow::initMessage()
{
    registMessage(eUIMessage::RefreshUpgradeAbilities, &UIObjectUpgradeWindow::refreshContent);
}

void UIObjectUpgradeWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameSubCurrencyWindow::initialize(data);
    const auto opened = dataAs<UIObjectUpgradeWindowData>();
    // The colony has to be known first, as setContent builds the content from it.
    m_colonyId = opened->colonyId;
    setContent(opened->type, opened->transportHubId);
}

eObjectUpgradeType UIObjectUpgradeWindow::contentType() const
{
    return m_content ? m_content->type() : eObjectUpgradeType::None;
}

int UIObjectUpgradeWindow::getTransportHubId() const
{
    return m_content ? m_content->transportHubId() : 0;
}

void UIObjectUpgradeWindow::setContent(eObjectUpgradeType type, int transportHubId)
{
    // When create gives nothing, the old content stays and the window goes on showing the carrier
    // it had.
    if (const auto content = UIObjectUpgradeContent::create(m_colonyId, {type, transportHubId})) {
        m_content = content;
        setData();
    }
}

void UIObjectUpgradeWindow::setData()
{
    // A failed load leaves the window as it was, the last-level flag included.
    const auto shown = m_content->load();
    if (!shown)
        return;
    const IObjectUpgradeTable& levels = getObjectUpgradeTable(m_content->type());
    // Kept in a member because refreshContent, isStepOutOfReach and upgrade read it later without
    // loading the level again.
    m_isMaxLevel = shown->level >= levels.maxLevel();

    setMainTitle(m_content->getMainTitle());
    setSubTitle(shown->objectNameId, shown->level);
    setObjectIcon(shown->spriteId);
    // The rows must be filled before the selector starts, because the selector writes the gains of
    // the chosen step into these same rows.
    initAbilities(shown->abilities, m_isMaxLevel);
    initLaboratoryAbilities(levels.labAppliedEntityType());
    initUpgradeSelector(m_content->upgradeOwnerId(), shown->level, toInt(m_content->selectLevelIndex()));
    setUpgradeButtonInteractable();
}

void UIObjectUpgradeWindow::setSubTitle(int objectNameId, int level)
{
    m_subTitle.setText(StringHelper::get("object_upgrade_window_title", StringHelper::get(objectNameId), level));
}

void UIObjectUpgradeWindow::setObjectIcon(int spriteId)
{
    GameResourceHelper::instance()->setSprite(m_objectIcon, spriteId);
}

void UIObjectUpgradeWindow::initAbilities(const LocalAbilities& abilities, bool isMaxLevel)
{
    m_abilities->initialize({abilities}, isMaxLevel);
}

void UIObjectUpgradeWindow::refreshAbilities(const LocalAbilities& abilities, bool isMaxLevel)
{
    m_abilities->refresh({abilities}, isMaxLevel);
}

void UIObjectUpgradeWindow::initLaboratoryAbilities(eLabAppliedEntityType appliedEntityType)
{
    m_laboratoryAbilities->initialize(appliedEntityType);
}

void UIObjectUpgradeWindow::refreshLaboratoryAbilities()
{
    m_laboratoryAbilities->refresh();
}

void UIObjectUpgradeWindow::initUpgradeSelector(int upgradeOwnerId, int level, int selectLevelIndex)
{
    // The selector gets the ability rows themselves, so a change of step can rewrite the gains
    // without coming back through this window.
    m_upgradeSelector->initialize(upgradeOwnerId, m_content->type(), level, selectLevelIndex, m_abilities);
}

void UIObjectUpgradeWindow::setUpgradeButtonInteractable()
{
    // The selector takes on this look by itself too, but not when its request for the currency or
    // the laboratory fails; this call covers that case.
    if (m_isMaxLevel)
        m_upgradeSelector->setMaxLevel();
}

void UIObjectUpgradeWindow::refreshContent()
{
    // Refreshes the values in place and leaves the selector alone, so the chosen step and its
    // price stay as they are.
    if (const auto shown = m_content->load()) {
        refreshAbilities(shown->abilities, m_isMaxLevel);
        refreshLaboratoryAbilities();
    }
}

bool UIObjectUpgradeWindow::isStepOutOfReach() const
{
    // A single level that is too dear does not count, and neither does the last level, where the
    // selector reports a lack of gold although nothing is for sale. With the step of 10 chosen and
    // gold for 4 levels, this is true.
    return m_content && !m_isMaxLevel && m_content->selectLevelIndex() != eUpgradeLevelIndex::X1
        && !m_upgradeSelector->isEnoughCurrency();
}

void UIObjectUpgradeWindow::onSelectLevel(int index)
{
    // The content has to hear of the step as well: setData reads it back from there after an
    // upgrade, and would otherwise return the selector to the old step.
    m_content->onSelectLevel(static_cast<eUpgradeLevelIndex>(index));
    m_upgradeSelector->onSelectLevel(index);
}

void UIObjectUpgradeWindow::upgrade(UIAutoHoldButton::Completion callback)
{
    // The callback is answered once on whichever path is taken, with true for an upgrade that went
    // through. At the last level the selector also reports a lack of gold, so the press ends in a
    // plain false, without the toast.
    if (m_upgradeSelector->isEnoughCurrency()) {
        callback(requestUpgrade());
        return;
    }
    if (!m_isMaxLevel)
        UIGameToastMsg::createNotEnoughCurrency(eCurrency::Gold);
    callback(false);
}

bool UIObjectUpgradeWindow::requestUpgrade()
{
    // The selector's target is read before setData moves it on. From level 25 with a target of 28,
    // the request asks for 28, and the refill then works out a new target from the level that was
    // reached.
    const auto upgraded = m_content->requestUpgrade(m_upgradeSelector->upgradeLevel());
    if (!upgraded)
        return false;
    setData();
    postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, upgraded->gold, true, true, false);
    m_upgradeSelector->setUpgradeRewardResult(upgraded->reward);
    GameSoundHelper::instance()->playShare(eSfx::ClickLevelUpButton);
    GamePoolHelper::instance()->popLevelUpEffect(m_mainTitle.gameObject());
    return true;
}

void UIObjectUpgradeWindow::onNext()
{
    // The content is handed the window, whose public moveContent shows another carrier. The quest
    // guides are checked afterwards, since the carrier on show may have changed.
    m_content->setNext(*this);
    UIQuestGuideHelper::checkActive();
}

void UIObjectUpgradeWindow::onPrev()
{
    m_content->setPrev(*this);
    UIQuestGuideHelper::checkActive();
}

void UIObjectUpgradeWindow::moveContent(eObjectUpgradeType type, int transportHubId)
{
    setContent(type, transportHubId);
    // The camera needs the hub to find a transport ship, while the messages for the shaft and the
    // cargo ship carry no id. The swell is played for those two alone.
    if (type == eObjectUpgradeType::TransportShip) {
        postMsg<SnapCameraPositionToTransportHubMsg>(transportHubId);
        return;
    }
    if (type == eObjectUpgradeType::Shaft)
        postMsg<SnapCameraPositionToShaftMsg>();
    else
        postMsg<SnapCameraPositionToCargoShipMsg>();
    playMoveContentEffect();
}

void UIObjectUpgradeWindow::playMoveContentEffect()
{
    const MoveContentEffect& effect = m_moveContentEffect;
    // Captures a copy of the node reference and not the local effect, because the routine goes on
    // calling this after the method has returned. With the default values the scale moves between
    // 1 and 1.01.
    const auto setScale = [content = effect.content](float scale, bool) { content->setLocalScale(Vec3(scale)); };
    startRoutine(CoroutineHelper::coPingPongValue(1, effect.scale, ChangeType::timeType(effect.time), false, setScale));
}

} // namespace orefall
