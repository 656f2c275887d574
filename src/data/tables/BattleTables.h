#pragma once

#include "data/enums/Quest.h"
#include "data/enums/Unit.h"
#include "data/tables/GameTable.h"
#include "data/values/LocalAbilities.h"

namespace orefall {

/// Carries nothing but its id.
struct BattleSettingRow : TableRow {
    static constexpr eTable key = eTable::BattleSetting;
};
using BattleSettingTable = Table<BattleSettingRow>;

/// A character's plain attack.
struct AttackRow : TableRow {
    static constexpr eTable key = eTable::Attack;

    int m_bulletId = 0;
    int m_attackHitEffectId = 0;

    void parse(Cells& cells) override;
};
using AttackTable = Table<AttackRow>;

/// A projectile.
struct BulletRow : TableRow {
    static constexpr eTable key = eTable::Bullet;

    int m_modelId = 0;
    float m_moveSpeed = 0;
    int m_fireEffectId = 0;
    int m_hitEffectId = 0;

    void parse(Cells& cells) override;
};
using BulletTable = Table<BulletRow>;

/// A character's special attack or aid.
struct SkillRow : TableRow {
    static constexpr eTable key = eTable::Skill;

    int m_iconId = 0;
    int m_nameId = 0;
    int m_descId = 0;
    eSkillType m_skillType{};
    eSkillTriggerType m_triggerType{};
    eSkillTargetFinderType m_targetFinderType{};
    bool m_isUsedToAllies = false;
    float m_attackPowerPercent = 0;
    float m_skillMotionSpeed = 0;
    float m_skillRangeWidth = 0;
    float m_skillRangeHeight = 0;
    int m_maxTargetCount = 0;
    float m_coolTime = 0; ///< Seconds.
    int m_bulletId = 0;
    int m_bulletAttackCount = 0;
    int m_buffId = 0;
    int m_castingEffectId = 0;
    int m_activeEffectId = 0;
    int m_sfxId = 0;

    void parse(Cells& cells) override;
};
using SkillTable = Table<SkillRow>;

/// What a skill does to a character for a while.
struct SkillBuffRow : TableRow {
    static constexpr eTable key = eTable::SkillBuff;

    int m_iconId = 0;
    eSkillBuffType m_buffType{};
    float m_activeTime = 0; ///< Seconds.
    fMinMax m_value;
    bool m_isStack = false;

    void parse(Cells& cells) override;
    /// A new draw from the range at each call.
    float value() const { return m_value.value(); }
};
using SkillBuffTable = Table<SkillBuffRow>;

/// The aliens of one battle. Occupations, defenses and wormhole stages all have these, in columns of their own order.
struct AlienForceRow : TableRow {
    int m_bossAlienCustomId = 0;
    int m_normalAlienCustomId = 0;
    std::vector<int> m_alienSpawnRegions; ///< Above 0 for each region of the planet in which aliens spawn.
    bool m_spawnBossAlienActive = false;
    int m_spawnNormalAlienCount = 0; ///< In each such region.
    LocalAbilities m_bossAlienAbilities{eAbilityOwner::Alien};
    LocalAbilities m_normalAlienAbilities{eAbilityOwner::Alien};
    int m_battlePower = 0; ///< What the player is advised to bring.

    int alienSpawnRegionCount() const { return static_cast<int>(m_alienSpawnRegions.size()); }
    bool isAlienSpawnRegion(int spawnRegionIndex) const;

protected:
    /// From the variants to the battle power, in the order of occupations and wormhole stages.
    void parseForce(Cells& cells);
    /// The last five of those cells.
    void parseStrength(Cells& cells);
};

/// The aliens that hold a normal planet, and the reward for taking it.
struct OccupationRow : AlienForceRow {
    static constexpr eTable key = eTable::OccupationBattle;

    int m_colonyId = 0;
    int m_normalPlanetId = 0;
    std::vector<IdCount> m_occupationVictoryRewardItems;

    void parse(Cells& cells) override;
};

/// The occupation battle of each planet.
class OccupationTable : public Table<OccupationRow> {
public:
    RowPtr findRowByPlanetIds(int colonyId, int normalPlanetId) const;
};

/// An invasion of one strength, and the reward for beating it off.
struct DefenseRow : AlienForceRow {
    static constexpr eTable key = eTable::DefenseBattle;

    int m_alienAttackLevel = 0;
    std::vector<IdCount> m_defenseVictoryRewardItems;

    void parse(Cells& cells) override;
};

/// The invasions by attack level.
class DefenseTable : public Table<DefenseRow> {
public:
    RowPtr findRowByLevels(int level) const;
};

/// A wormhole stage; the id is the stage's.
struct WormHoleRow : AlienForceRow {
    static constexpr eTable key = eTable::WormHole;

    int m_corePlanetId = 0;
    int m_normalPlanetEinvironmentId = 0;

    void parse(Cells& cells) override;
};
using WormHoleTable = Table<WormHoleRow>;

/// The missions and rewards of a wormhole stage.
struct WormHoleRewardRow : TableRow {
    static constexpr eTable key = eTable::WormHoleReward;

    int m_nextId = 0;
    int m_minCost = 0;
    int m_maxCost = 0;
    int m_stageId = 0;
    int m_missionCount = 0;
    std::vector<int> m_battleMissionIds; ///< A mission row for each position, 0 for none.
    std::vector<int> m_values;           ///< What the mission at each position requires.
    std::vector<IdCount> m_clearRewardItems;

    void parse(Cells& cells) override;
    bool isExistMission(int position) const { return getMissoin(position) > 0; }
    int getMissoin(int position) const;
    int getMissionRequiredValue(int position) const;
};

/// The missions and rewards of all stages.
class WormHoleRewardTable : public Table<WormHoleRewardRow> {
public:
    RowPtr getRowByStageId(int stageId) const;
};

/// A kind of mission.
struct WormHoleMissionRow : TableRow {
    static constexpr eTable key = eTable::WormHoleMission;

    eMission m_missionType{};
    int m_typeArgue = 0;
    int m_descId = 0;

    void parse(Cells& cells) override;
};
using WormHoleMissionTable = Table<WormHoleMissionRow>;

/// The wormholes' daily tickets and the pay for a mission.
struct WormHoleSettingRow : TableRow {
    static constexpr eTable key = eTable::WormHoleSetting;

    int m_dailyChargeTicketCnt = 0;
    int m_getGemCountPerMission = 0;

    void parse(Cells& cells) override;
};
using WormHoleSettingTable = Table<WormHoleSettingRow>;

/// The price of healing and repairs.
struct RecoveryCostRow : TableRow {
    static constexpr eTable key = eTable::RecoveryCost;

    int m_goldPerHealth = 0;
    int m_dailyFreeCount = 0;

    void parse(Cells& cells) override;
    BigInteger calcCost(const BigInteger& health) const { return health * m_goldPerHealth; }
};

/// Only its first row counts.
class RecoveryCostTable : public Table<RecoveryCostRow> {
public:
    BigInteger calcCost(const BigInteger& health) const { return getRow(1)->calcCost(health); }
};

} // namespace orefall
