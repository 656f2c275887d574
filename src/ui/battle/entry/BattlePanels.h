#pragma once

#include "data/enums/Colony.h"
#include "framework/numbers/ValueTypes.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {
class UICoolTime;
}

namespace orefall {

class LocalNormalPlanet;
struct AlienSpawnDatas;
class LocalAbilities;

/// What the tables promise for a victory.
namespace BattleRewards {
std::vector<IdCount> ofOccupation(int transportHubId);
/// At the planet's present defense level.
std::vector<IdCount> ofInvasion(const LocalNormalPlanet& normalPlanet);
std::vector<IdCount> ofWormHole(int stageId);
/// `id` is the hub's, or the stage's for a wormhole.
std::vector<IdCount> of(eNormalPlanetMode mode, int id);
/// Those of a victory that is still to claim: a defense's are those of the level that it was fought at.
std::vector<IdCount> ofVictory(eNormalPlanetMode mode, int id);
} // namespace BattleRewards

/// A strip of a battle's rewards.
class UIBattleWindowReward : public Component {
public:
    void describe(Fields& fields) override;

    /// Adds to those that it shows already, in plain digits.
    void add(const std::vector<IdCount>& rewards);
    /// Shows only these, as "X 5".
    void setAmounts(const std::vector<IdCount>& rewards);

private:
    struct RewardItem {
        Ref<Node> gameObject;
        TextSelector itemCount;
        Ref<Image> itemIcon;

        void describe(Fields& fields);
    };

    std::vector<RewardItem> m_items;
    std::vector<IdCount> m_count;
};

/// The planet that is fought for. Only a defense needs the countdown and the two texts of its level.
class UIBattlePlanetInfo : public Component {
public:
    void describe(Fields& fields) override;

    void initForOccupation(int transportHubId);
    void initForInvasion(const LocalNormalPlanet& normalPlanet);
    void setDefenseLevel(const LocalNormalPlanet& normalPlanet);
    void startDefenseCoolTime(std::int64_t coolTime, std::function<void()> endCallback);

private:
    void showPlanet(int transportHubId);

    Ref<Image> m_planetIcon;
    Ref<UICoolTime> m_coolTime;
    TextSelector m_planetInfo, m_planetName, m_defenseLevel;
};

/// The strongest of a battle's aliens, and the power that the player is advised to bring.
class UINormalPlanetAlienInfo : public Component {
public:
    void describe(Fields& fields) override;

    void initialize(int transportHubId, eNormalPlanetMode normalPlanetMode);
    void initForWormHole(int stageId);
    std::int64_t totalBattlePowerValue() const { return m_totalBattlePowerValue; }

private:
    void showPlan(const AlienSpawnDatas& plan);
    void showAlien(int alienCustomId, const LocalAbilities& abilities);

    TextSelector m_totalBattlePower;
    Ref<Image> m_bossAlienIcon;
    TextSelector m_bossAlienBattleHealth, m_bossAlienBattleName;
    std::int64_t m_totalBattlePowerValue = 0;
};

} // namespace orefall
