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

/// What the tables promise for a victory.
namespace BattleRewards {
std::vector<IdCount> ofOccupation(int transportHubId);
/// At the planet's present defense level.
std::vector<IdCount> ofInvasion(const LocalNormalPlanet& normalPlanet);
std::vector<IdCount> ofWormHole(int stageId);
} // namespace BattleRewards

/// A strip of a battle's rewards. Each `initFor` adds to those that it shows already.
class UIBattleWindowReward : public Component {
public:
    void describe(Fields& fields) override;

    void initForOccupation(int transportHubId) { add(BattleRewards::ofOccupation(transportHubId)); }
    void initForInvasion(const LocalNormalPlanet& normalPlanet) { add(BattleRewards::ofInvasion(normalPlanet)); }
    void initForWormHole(int stageId) { add(BattleRewards::ofWormHole(stageId)); }

private:
    struct RewardItem {
        Ref<Node> gameObject;
        TextSelector itemCount;
        Ref<Image> itemIcon;

        void describe(Fields& fields);
    };

    void add(const std::vector<IdCount>& rewards);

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
    std::int64_t totalBattlePowerValue() const { return m_totalBattlePowerValue; }

private:
    TextSelector m_totalBattlePower;
    Ref<Image> m_bossAlienIcon;
    TextSelector m_bossAlienBattleHealth, m_bossAlienBattleName;
    std::int64_t m_totalBattlePowerValue = 0;
};

} // namespace orefall
