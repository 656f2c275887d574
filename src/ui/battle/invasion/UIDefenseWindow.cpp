/*
 * Runs the defense preparation of one hub from opening to alarm end. Each refresh of the
 * deployment has the planet work out a total from the chosen mercenaries' power and compares it
 * with the aliens' power. The same stored total later decides whether the battle button starts the
 * defense or first warns.
 */
#include "data/settings/GameSettings.h"
#include "framework/text/StringHelper.h"
#include "model/colony/NormalPlanet.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/entry/UIHubBattleWindow.h"
#include "ui/battle/entry/UIMercenaryDeployPanel.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

/// Prepares the defense of an invaded planet, whose buildings count towards its power. It lasts as long as the alarm.
class UIDefenseWindow : public UIHubBattleWindow {
public:
    UIDefenseWindow() : UIHubBattleWindow(eNormalPlanetMode::Defense) {}

    void describe(Fields& fields) override
    {
        UIHubBattleWindow::describe(fields);
        fields("m_normalPlanetTotalBattlePower", m_normalPlanetTotalBattlePower);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIHubBattleWindow::initialize(data);
        showHub(dataAs<UIDefenseWindowData>()->transportHubId, "defense_battle_title");
        if (const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = m_transportHubId}))
            m_space->initForInvasion(*res->normalPlanet);
    }

    void open() override
    {
        UIHubBattleWindow::open();
        // Not before it is open: a countdown that is over closes it at once.
        m_space->startDefenseCoolTime(dataAs<UIDefenseWindowData>()->coolTime, bound([this] { onAlarmEnd(); }));
    }

    // Uses the total that refreshDeployState stored last. A side that is too weak gets the warning
    // window instead of the battle, which is then not requested here.
    void onBattle() override
    {
        if (isLackAllyBattlePower(m_AllyTotalBattlePowerValue, m_alien->totalBattlePowerValue()))
            openLowPowerWarning(eNormalPlanetMode::Defense, m_transportHubId, m_alien->totalBattlePowerValue());
        else
            GameLocalDataHelper::requestSetInvasionRealBattleStatus(m_transportHubId);
    }

protected:
    // If the request fails, the previous total stays in use, 0 at the start. One comparison sets
    // both the colour and the readiness, so the two cannot disagree.
    void refreshDeployState() override
    {
        if (const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = m_transportHubId}))
            m_AllyTotalBattlePowerValue = res->normalPlanet->getBattlePower(m_mercenaryDeployPanel->totalBattlePower());
        const bool isWeak = isLackAllyBattlePower(m_AllyTotalBattlePowerValue, m_alien->totalBattlePowerValue());
        const auto& colors = GameSettings::instance()->ui.deploy;
        m_normalPlanetTotalBattlePower.setText(
            StringHelper::get("total_battle_power", StringHelper::toStr(m_AllyTotalBattlePowerValue, true)));
        m_normalPlanetTotalBattlePower.setColor(isWeak ? colors.weakAllyColor : colors.strongAllyColor);
        showReadiness(isWeak);
    }

private:
    // The alarm can run out while the mercenary selection or the low power warning is open, so
    // these are closed along with the window they belong to.
    void onAlarmEnd()
    {
        gameUI().closeWindow(eResource::UIMercenarySelectWindow);
        gameUI().closeWindow(eResource::UILowPowerCaution);
        onClose();
    }

    TextSelector m_normalPlanetTotalBattlePower;
    std::int64_t m_AllyTotalBattlePowerValue = 0;
};
REGISTER_COMPONENT(UIDefenseWindow);

} // namespace orefall
