#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Unit.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UIGauge.h"
#include "ui/common/UIGameHud.h"

namespace engine {
class Animator;
}

namespace CorvaneHelper {
class BigMoney;
}

namespace orefall {

/// Both sides' power, health and numbers, as the battle changes them.
class UINormalPlanetBattleInfo : public UIComponent {
public:
    void describe(Fields& fields) override;

    void initialize(int transportHubId);
    void setNormalPlanetName(int transportHubId);
    /// Takes the forces on the planet as the full ones. A mining visit shows only our side.
    void setNormalPlanetMode(eNormalPlanetMode normalPlanetMode);

protected:
    void onCreate() override;

private:
    /// One side.
    struct BattleInfo {
        Ref<Node> gameObject;
        Ref<UIGauge> healthGauge;
        TextSelector battlePowerText, changedWeight;
        std::int64_t battlePower = 0;
        float health = 0;

        void describe(Fields& fields);
        void initialize(eTeam team);
        void setBattlePower(std::int64_t value);
        void changeBattlePower(std::int64_t change);
        void changeHealth(float change);
    };

    /// How many of one side are alive.
    struct ValueObject {
        Ref<Node> gameObject;
        TextSelector value;

        void describe(Fields& fields) { fields("gameObject", gameObject)("value", value); }
    };

    void initAlienCounts();
    void onUpdateEntityCount(eEntity removed);
    std::int64_t findOurBattlePower() const;

    TextSelector m_normalPlanetName;
    BattleInfo m_ourBattleInfo, m_alienBattleInfo;
    ValueObject m_allyCount, m_alienCount;
    int m_maxAllyCount = 0;
    int m_maxAlienCount = 0;
    int m_transportHubId = 0;
};

/// The place and the goal, shown once as a battle begins.
class UINormalPlanetBattleTitle : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onDestroySelf", &UINormalPlanetBattleTitle::onDestroySelf); }

    void initiailize(int transportHubId, eNormalPlanetMode mode);
    void showTitle();
    void onDestroySelf() { node().destroy(); }

private:
    Ref<Animator> m_animator;
    TextSelector m_normalPlanetName, m_normalPlanetBattleMode;
};

/// A count of aliens with their picture.
class UIAlienCount : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_icon", m_icon)("m_count", m_count); }

protected:
    void onCreate() override;

private:
    Ref<Image> m_icon;
    TextSelector m_count;
};

/// The mineral dug during a visit.
class UINormalPlanetTotalMinedMineral : public UIComponent {
public:
    void describe(Fields& fields) override;

    void setTotalMinedMineral(const BigMoney& amount);
    void setNormalPlanetMode(eNormalPlanetMode mode);

protected:
    void onCreate() override;

private:
    TextSelector m_minedMineral, m_curMinedMineralCount;
};

/// The mineral in the storage facility, over its roof.
class UIStorageStoredMineralHud : public UIGameHud {
public:
    void describe(Fields& fields) override;

protected:
    void onCreate() override;

private:
    void showMineralLook();

    Ref<Image> m_resourceIcon;
    TextSelector m_resourceValue;
};

} // namespace orefall
