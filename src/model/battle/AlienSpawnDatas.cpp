/*
 * Reads a finished alien plan: the average power of one alien, the regions with the strongest
 * groups, and a text listing. The two maximum lookups trust indexes stored beside the region list,
 * so code that fills or reorders the list must set them to match.
 */
#include "model/battle/AlienSpawnDatas.h"

namespace orefall {

namespace {

// Integer division drops the remainder, so a total of 100 over 3 aliens gives 33. A count of 0
// gives 0 instead of dividing, which covers a region where nothing spawns.
int perUnit(int totalBattlePower, int count)
{
    return count == 0 ? 0 : totalBattlePower / count;
}

std::string listGroup(std::string_view rank, int customId, int count, int total, const LocalAbilities& abilities)
{
    // Numbered arguments are reused: {0} repeats the rank on four lines, and {3}/{2} shows the
    // division behind the unit power. A group of 2 with a total of 300 prints 150 (300/2).
    return fmt::format("\t{0} Alien Custom Id {1}\n\t{0} Alien Count {2}\n\t{0} Alien Total Battle Power {3}\n"
                       "\t{0} Alien Unit Battle Power {4} ({3}/{2})\n{5}",
                       rank, customId, count, total, perUnit(total, count), abilities.toString("\t\t"));
}

} // namespace

void AlienSpawnDatas::Data::describe(Fields& fields)
{
    fields("isSpawn", isSpawn)("bossAlienCustomId", bossAlienCustomId)("bossAlienCount", bossAlienCount);
    fields("bossAlienTotalBattlePower", bossAlienTotalBattlePower)("bossAlienAbilities", bossAlienAbilities);
    fields("normalAlienCustomId", normalAlienCustomId)("normalAlienCount", normalAlienCount);
    fields("normalAlienTotalBattlePower", normalAlienTotalBattlePower)("normalAlienAbilities", normalAlienAbilities);
}

int AlienSpawnDatas::Data::bossAlienUnitBattlePower() const
{
    return perUnit(bossAlienTotalBattlePower, bossAlienCount);
}

int AlienSpawnDatas::Data::normalAlienUnitBattlePower() const
{
    return perUnit(normalAlienTotalBattlePower, normalAlienCount);
}

void AlienSpawnDatas::describe(Fields& fields)
{
    fields("recommendedBattlePower", recommendedBattlePower)("invasionLevel", invasionLevel)("datas", datas);
    fields("maxBossAlienBattlePowerDataIndex", maxBossAlienBattlePowerDataIndex);
    fields("maxNormalAlienBattlePowerDataIndex", maxNormalAlienBattlePowerDataIndex);
}

const AlienSpawnDatas::Data& AlienSpawnDatas::getMaxBossAlienBattlePowerData() const
{
    // Both indexes default to 0, so a plan without regions makes at() throw std::out_of_range. Ask
    // only once the list is filled.
    return datas.at(static_cast<std::size_t>(maxBossAlienBattlePowerDataIndex));
}

const AlienSpawnDatas::Data& AlienSpawnDatas::getMaxNormalAlienBattlePowerData() const
{
    return datas.at(static_cast<std::size_t>(maxNormalAlienBattlePowerDataIndex));
}

std::string AlienSpawnDatas::toString(int normalPlanetId, int battlePower, eNormalPlanetMode mode) const
{
    std::string text = fmt::format("<Alien Spawn Datas>\nNormal Planet Id {0}\nNormal Planet Mode {1}\n"
                                   "Recommended Battle Power {2}\n",
                                   normalPlanetId, enumName(mode), battlePower);
    if (mode == eNormalPlanetMode::Defense)
        text += fmt::format("Defense Weighted Recommended Battle Power {0}\n", battlePower);
    text += fmt::format("SpawnCount {0}\n", datas.size());

    for (std::size_t index = 0; index < datas.size(); ++index) {
        const Data& data = datas[index];
        text += fmt::format("{0}\n\tSpawn Index {1}\n", std::string(61, '-'), index);
        // An empty region still prints its index, so the two indexes at the end of the listing can
        // be matched to the regions above.
        if (!data.isSpawn) {
            text += "\tNot Spawn\n";
            continue;
        }
        text += listGroup("Boss", data.bossAlienCustomId, data.bossAlienCount, data.bossAlienTotalBattlePower,
                          data.bossAlienAbilities);
        text += listGroup("Normal", data.normalAlienCustomId, data.normalAlienCount, data.normalAlienTotalBattlePower,
                          data.normalAlienAbilities);
    }
    return text
         + fmt::format("Max Boss Alien Battle Power Data Index {0}\nMax Normal Alien Battle Power Data Index {1}\n",
                       maxBossAlienBattlePowerDataIndex, maxNormalAlienBattlePowerDataIndex);
}

} // namespace orefall
