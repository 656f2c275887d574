/*
 * Follows one stage through its battle and judges its missions when the battle is won. Starting a
 * battle empties the list of used skills, and a victory stores the battle time before the missions
 * are checked, since the checks read both. They also read the current battlefield and the deployed
 * mercenaries, so a victory must be reported while these still describe that battle. A mission
 * that is clear stays clear in later battles.
 */
#include "model/battle/WormHole.h"

#include "data/tables/BattleTables.h"
#include "model/Battlefield.h"
#include "model/records/ProgressRecords.h"
#include "model/units/DeployedMercenaryHelper.h"

namespace orefall {

namespace {

LocalMercenaries deployedMercenaries()
{
    // The barracks are filtered anew on each call, so the answer follows the deployment of that
    // moment.
    return recordOf<LocalBarracksData>()->barracks()->findMembersLinq(
        [](const auto& mercenary) { return DeployedMercenaryHelper::isDeployed(mercenary->uuid()); });
}

} // namespace

void LocalWormHole::stageMisson::describe(Fields& fields)
{
    fields("isClear", isClear)("isGetReward", isGetReward)("requiredValue", requiredValue)("missionType", missionType);
}

void LocalWormHole::describe(Fields& fields)
{
    LocalMember::describe(fields);
    // The battle time and the used skills are not described here, so they do not survive saving
    // and loading.
    fields("m_battleStatus", m_battleStatus)("m_missions", m_missions)("m_stageId", m_stageId);
    fields("m_isClear", m_isClear)("m_isUnLock", m_isUnLock);
}

void LocalWormHole::initialize(int stageId)
{
    LocalMember::initialize(stageId);
    m_stageId = stageId;
    setMission(stageId);
}

void LocalWormHole::setStartBattle()
{
    m_useActiveSkill.clear();
    m_battleStatus = eBattleState::Battle;
}

void LocalWormHole::setVictoryBattle(int battleTime)
{
    m_battleStatus = eBattleState::Victory;
    m_isClear = true;
    m_battleTime = battleTime;
    for (int index = 0; hasMission(index); ++index)
        setClearMission(index);
}

void LocalWormHole::setMission(int stageId)
{
    // One clear mission is enough to keep the whole list, so a repeated call cannot wipe progress
    // or claimed rewards. With none clear, the list is rebuilt from the table.
    if (!getClearMisssions().empty())
        return;
    const auto row = getTable<WormHoleRewardTable>().getRowByStageId(stageId);
    m_missions.clear();
    for (int position = 0; position < row->m_missionCount; ++position) {
        // Empty positions are skipped, so an index in the list can differ from the position in the
        // row: missions at positions 0 and 2 get indexes 0 and 1.
        if (row->isExistMission(position))
            m_missions.push_back({.requiredValue = row->getMissionRequiredValue(position),
                                  .missionType = getRow<WormHoleMissionRow>(row->getMissoin(position))->m_missionType});
    }
}

void LocalWormHole::setClearMission(int missionIndex)
{
    if (!hasMission(missionIndex))
        return;
    stageMisson& mission = m_missions[static_cast<std::size_t>(missionIndex)];
    // The time limit is judged here because checkMissionClear has no case for it and answers
    // false. The limit is inclusive: with a required value of 60, a battle time of 60 clears the
    // mission and 61 does not.
    const bool isInTime = mission.missionType == eMission::TimeLimit && m_battleTime <= mission.requiredValue;
    mission.isClear = isInTime || checkClearMission(missionIndex);
}

bool LocalWormHole::isMissionClear(int missionIndex) const
{
    return hasMission(missionIndex) && m_missions[static_cast<std::size_t>(missionIndex)].isClear;
}

// Stores nothing, so it can also be asked during a battle. An earlier clear wins over the current
// state.
bool LocalWormHole::checkClearMission(int missionIndex) const
{
    if (!hasMission(missionIndex))
        return false;
    const stageMisson& mission = m_missions[static_cast<std::size_t>(missionIndex)];
    return mission.isClear || checkMissionClear(mission.missionType, mission.requiredValue);
}

bool LocalWormHole::checkMissionClear(eMission type, int requiredValue) const
{
    // The meaning of requiredValue depends on the type: a limit for deaths, an attack type, or a
    // mercenary id. The skill missions ignore it.
    switch (type) {
    // The limit is exclusive: with a required value of 3, two dead mercenaries pass and three
    // fail.
    case eMission::DestroyedCount: return getDeadMerncearyCount() < requiredValue;
    case eMission::UseNuclear: return checkUseActiveSkill(eActiveSkill::Nuclear);
    case eMission::NoneUseNuclear: return !checkUseActiveSkill(eActiveSkill::Nuclear);
    case eMission::UseActiveSkill: return !m_useActiveSkill.empty();
    case eMission::NoneUseAnytActiveSkill: return m_useActiveSkill.empty();
    case eMission::InclucdeSpecificTypeOfMercenary:
        return isExistMercenaryType(static_cast<eAttackType>(requiredValue));
    case eMission::ExclucdeSpecificTypeOfMercenary:
        return !isExistMercenaryType(static_cast<eAttackType>(requiredValue));
    case eMission::InclucdeSpecificMercenary: return isExistSpecificMercenary(requiredValue);
    default: return false;
    }
}

bool LocalWormHole::isAllMissionClear() const
{
    // An empty mission list counts as all clear.
    return std::ranges::all_of(m_missions, &stageMisson::isClear);
}

std::vector<int> LocalWormHole::getClearMisssions() const
{
    std::vector<int> indexes;
    for (int index = 0; hasMission(index); ++index) {
        if (isMissionClear(index))
            indexes.push_back(index);
    }
    return indexes;
}

int LocalWormHole::getClearMisssionsRewardCount() const
{
    // Counts only clear missions whose reward has not been taken yet.
    return static_cast<int>(
        std::ranges::count_if(m_missions, [](const auto& mission) { return mission.isClear && !mission.isGetReward; }));
}

void LocalWormHole::setMissionRewradGet()
{
    for (stageMisson& mission : m_missions) {
        // Missions that are not clear are left unmarked, so a later victory can still earn their
        // rewards.
        if (mission.isClear)
            mission.setRewardGet();
    }
}

int LocalWormHole::getDeadMerncearyCount()
{
    return Battlefield::current().getDeadEntityCount(eEntity::Mercenary);
}

bool LocalWormHole::isExistMercenaryType(eAttackType type)
{
    return std::ranges::any_of(deployedMercenaries(),
                               [=](const auto& deployed) { return deployed->attackType() == type; });
}

bool LocalWormHole::isExistSpecificMercenary(int id)
{
    return std::ranges::any_of(deployedMercenaries(), [=](const auto& deployed) { return deployed->id() == id; });
}

} // namespace orefall
