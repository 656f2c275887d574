/*
 * Fills the rows that list a stage's missions and keeps their clear marks current. Showing a stage
 * stores its id, writes one row per description and then draws the saved marks. During a battle
 * the panel repeats the marking on a timer with a live test, until the message of a failed battle
 * brings the saved marks back. The mission window shows the same list without the timer.
 */
#include "ui/battle/wormhole/WormHoleMissions.h"

#include "data/tables/BattleTables.h"
#include "data/tables/GameTableHelper.h"
#include "engine/core/Time.h"
#include "model/battle/WormHole.h"
#include "server/Requests.h"
#include "server/protocols/PlanetProtocols.h"

namespace orefall {

/// One mission, with its mark. Only the mission window's rows show the reward.
class UIWormHoleMission : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("m_missionDesc", m_missionDesc)("m_clearIcon", m_clearIcon);
        fields("m_clearColor", m_clearColor)("m_openColor", m_openColor);
        fields.optional("m_rewardValue", m_rewardValue);
        fields.optional("m_getRewardImg", m_getRewardImg);
    }

    void setInfo(std::string_view description, int gemCount)
    {
        m_missionDesc.setText(description);
        m_rewardValue.setText("X" + std::to_string(gemCount));
    }

    void setClear(bool isClear, bool isGetReward)
    {
        m_missionDesc.setColor(isClear ? m_clearColor : m_openColor);
        m_clearIcon->setActive(isClear);
        // The image is an optional field, so in a row laid out without one this reference is null.
        if (m_getRewardImg)
            m_getRewardImg->setActive(isGetReward);
    }

private:
    TextSelector m_missionDesc, m_rewardValue;
    Ref<Node> m_clearIcon, m_getRewardImg;
    Color m_clearColor{1, 1, 1};
    Color m_openColor{0.5f, 0.5f, 0.5f};
};
REGISTER_COMPONENT(UIWormHoleMission);
REGISTER_COMPONENT(UIWormHoleMissionList);
REGISTER_COMPONENT(UIWormHoleMissionPanel);

// The result closes up over empty positions, so an index in it is not a table position: with a
// count of 3 and position 1 empty, it holds the texts of positions 0 and 2.
std::vector<std::string> UIWormHoleMissionList::getDescriptions(int stageId)
{
    const auto reward = getTable<WormHoleRewardTable>().getRowByStageId(stageId);
    std::vector<std::string> descriptions;
    for (int position = 0; position < reward->m_missionCount; ++position) {
        if (reward->isExistMission(position))
            descriptions.push_back(tables().getWrmHoleRewradDesc(reward->m_id, position));
    }
    return descriptions;
}

void UIWormHoleMissionList::describe(Fields& fields)
{
    fields("m_missions", m_missions);
}

void UIWormHoleMissionList::setMissionInfo(int stageId)
{
    // Must be stored before checkClear() below, which requests the stage by this id.
    m_stageId = stageId;
    const std::vector<std::string> descriptions = getDescriptions(stageId);
    for (std::size_t i = 0; i < m_missions.size(); ++i) {
        // Two descriptions in three rows leave the third row hidden.
        m_missions[i]->node().setActive(i < descriptions.size());
        if (i < descriptions.size())
            m_missions[i]->setInfo(descriptions[i], getRow<WormHoleSettingRow>(1)->m_getGemCountPerMission);
    }
    checkClear();
}

// Only the clear mark depends on `isLive`; the reward mark is the saved one either way.
void UIWormHoleMissionList::markClear(bool isLive)
{
    const auto res = tryRequest(Req_GetWormHole{.stageId = m_stageId});
    // Without an answer the rows keep the marks they have.
    if (!res || !res->wormHole)
        return;
    const auto& missions = res->wormHole->missions();
    for (int i = 0; i < std::ssize(missions) && i < std::ssize(m_missions); ++i)
        m_missions[i]->setClear(isLive ? res->wormHole->checkClearMission(i) : missions[i].isClear,
                                missions[i].isGetReward);
}

void UIWormHoleMissionPanel::initialize(int stageId)
{
    setMissionInfo(stageId);
    m_interval = tables().getGameSettingValueFloat(GameSettingRow::eType::WormHoleBattleUpdateTime);
    registMessage(eUIMessage::FailWormHoleBattle, [this] { endBattle(); });
}

void UIWormHoleMissionPanel::endBattle()
{
    // Keeps onUpdate() from drawing live marks over the saved ones again.
    m_isLost = true;
    checkClear();
}

void UIWormHoleMissionPanel::onUpdate()
{
    if (m_isLost)
        return;
    m_timeToCheck -= Time::delta();
    if (m_timeToCheck > 0)
        return;
    // The full wait starts over, dropping any overshoot. The countdown begins at 0, so the first
    // update tests at once.
    m_timeToCheck = m_interval;
    updateCheckClear();
}

/// A stage's missions with the gems that each pays.
class UIWormHoleMissionWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_missions", m_missions);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_missions->setMissionInfo(dataAs<UIWormHoleMissionWindowData>()->stageId);
    }

private:
    Ref<UIWormHoleMissionList> m_missions;
};
REGISTER_COMPONENT(UIWormHoleMissionWindow);

} // namespace orefall
