#pragma once

#include "data/enums/Colony.h"
#include "data/values/LocalAbilities.h"
#include "engine/core/Fields.h"

namespace orefall {

/// The aliens of one battle, region by region.
struct AlienSpawnDatas {
    /// One spawn region. Where nothing spawns, every field keeps its default.
    struct Data {
        bool isSpawn = false;
        int bossAlienCustomId = 0;
        int bossAlienCount = 0;
        int bossAlienTotalBattlePower = 0;
        LocalAbilities bossAlienAbilities;
        int normalAlienCustomId = 0;
        int normalAlienCount = 0;
        int normalAlienTotalBattlePower = 0;
        LocalAbilities normalAlienAbilities;

        void describe(Fields& fields);
        int bossAlienUnitBattlePower() const;
        int normalAlienUnitBattlePower() const;
    };

    int recommendedBattlePower = 0;
    int invasionLevel = 0; ///< Only in the plan of a defense.
    std::vector<Data> datas;
    int maxBossAlienBattlePowerDataIndex = 0;
    int maxNormalAlienBattlePowerDataIndex = 0;

    void describe(Fields& fields);
    /// The first of the regions with the strongest boss, or the strongest normal aliens.
    const Data& getMaxBossAlienBattlePowerData() const;
    const Data& getMaxNormalAlienBattlePowerData() const;
    /// A listing for developers.
    std::string toString(int normalPlanetId, int battlePower, eNormalPlanetMode mode) const;
};

} // namespace orefall
