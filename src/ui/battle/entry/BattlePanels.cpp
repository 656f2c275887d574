/*
 * Looks up what a battle pays and fills the panels that show its rewards, its planet and its
 * strongest alien. The reward functions start from a hub, a planet or a stage and end in a table
 * row; those for a defense also need the planet's level, which is requested when the caller has
 * only an id. The panels hold no link to each other: a window calls one of the filling methods on
 * each. Table rows are dereferenced unchecked, so ids must exist in the tables.
 */
#include "ui/battle/entry/BattlePanels.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "model/battle/AlienSpawnDatas.h"
#include "model/colony/NormalPlanet.h"
#include "model/records/GameRecords.h"
#include "server/Requests.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/PlanetProtocols.h"

namespace orefall {

namespace {

// The planet gets the number of defense rows with the question, so the level it answers with can
// take the table's size into account.
int defenseLevelOf(const LocalNormalPlanet& normalPlanet)
{
    return normalPlanet.getDefenseLevel(getTable<DefenseTable>().rowCount());
}

// Levels past the end of the table pay what its last row pays: with 10 rows, level 12 is looked up
// as 10, while level 4 stays 4. There is no lower bound here, so callers pass a level that the
// table knows.
std::vector<IdCount> defenseRewardsAt(int level)
{
    const auto& defenses = getTable<DefenseTable>();
    return defenses.findRowByLevels(std::min(level, defenses.rowCount()))->m_defenseVictoryRewardItems;
}

// Takes two steps, because a custom alien row holds only the id of the alien row that has the name
// and the sprite.
Ptr<const AlienRow> alienOf(int alienCustomId)
{
    return getRow<AlienRow>(getRow<AlienCustomRow>(alienCustomId)->m_alienId);
}

} // namespace

REGISTER_COMPONENT(UIBattleWindowReward);
REGISTER_COMPONENT(UIBattlePlanetInfo);
REGISTER_COMPONENT(UINormalPlanetAlienInfo);

// Occupation rows are keyed by colony and planet, not by hub, so the hub's row is read first to
// get both.
std::vector<IdCount> BattleRewards::ofOccupation(int transportHubId)
{
    const auto hub = getRow<TransportHubRow>(transportHubId);
    const auto battle = getTable<OccupationTable>().findRowByPlanetIds(hub->m_colonyId, hub->m_normalPlanetId);
    return battle->m_occupationVictoryRewardItems;
}

std::vector<IdCount> BattleRewards::ofInvasion(const LocalNormalPlanet& normalPlanet)
{
    return defenseRewardsAt(defenseLevelOf(normalPlanet));
}

std::vector<IdCount> BattleRewards::ofWormHole(int stageId)
{
    return getTable<WormHoleRewardTable>().getRowByStageId(stageId)->m_clearRewardItems;
}

std::vector<IdCount> BattleRewards::of(eNormalPlanetMode mode, int id)
{
    // Whatever is neither a defense nor a wormhole is looked up as an occupation, with `id` taken
    // as a hub.
    if (mode != eNormalPlanetMode::Defense)
        return mode == eNormalPlanetMode::WormHole ? ofWormHole(id) : ofOccupation(id);
    const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = id});
    // A failed request gives an empty list, which callers can show as no rewards.
    return res ? ofInvasion(*res->normalPlanet) : std::vector<IdCount>();
}

// Only a defense's rewards depend on a level, and the planet's level may differ by the time of the
// claim. The level stored with the unclaimed victory is therefore preferred: a battle fought at 3
// pays for 3 even if the planet now stands at 4.
std::vector<IdCount> BattleRewards::ofVictory(eNormalPlanetMode mode, int id)
{
    if (mode != eNormalPlanetMode::Defense)
        return of(mode, id);
    if (const auto res = tryRequest(Req_GetUnclaimedVictories{})) {
        const UnclaimedVictory battle{mode, id};
        for (const UnclaimedVictory& victory : res->victories) {
            if (victory.isSameBattle(battle) && victory.level > 0)
                return defenseRewardsAt(victory.level);
        }
    }
    // Reached when the request fails, or when no matching victory carries a level above 0; the
    // planet's present level decides then.
    return of(mode, id);
}

void UIBattleWindowReward::RewardItem::describe(Fields& fields)
{
    fields("gameObject", gameObject)("itemCount", itemCount)("itemIcon", itemIcon);
}

void UIBattleWindowReward::describe(Fields& fields)
{
    fields("m_items", m_items);
}

void UIBattleWindowReward::add(const std::vector<IdCount>& rewards)
{
    // The new rewards go behind the earlier ones, and all slots are drawn again from the joined
    // list.
    m_count.insert(m_count.end(), rewards.begin(), rewards.end());
    // The slots are fixed in number. With 3 slots and 2 rewards the third slot is hidden; with 5
    // rewards the first 3 are shown and the other 2 stay in `m_count` without a slot.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i].gameObject->setActive(i < m_count.size());
        if (i >= m_count.size())
            continue;
        m_items[i].itemCount.setText(std::to_string(m_count[i].count));
        m_items[i].itemIcon->setSprite(GameResourceHelper::instance()->getItemSprite(m_count[i].id));
    }
}

void UIBattleWindowReward::setAmounts(const std::vector<IdCount>& rewards)
{
    m_count.clear();
    add(rewards);
    // Has to follow `add`, which writes plain digits into the same texts. The smaller of the two
    // sizes keeps the index inside both lists.
    for (std::size_t i = 0; i < std::min(m_items.size(), rewards.size()); ++i)
        m_items[i].itemCount.setText(StringHelper::toX(rewards[i].count));
}

void UIBattlePlanetInfo::describe(Fields& fields)
{
    fields("m_planetIcon", m_planetIcon)("m_planetName", m_planetName);
    // These three may be absent from a panel. `startDefenseCoolTime` dereferences the countdown,
    // so it may be called only on a panel that has one.
    fields.optional("m_coolTime", m_coolTime);
    fields.optional("m_planetInfo", m_planetInfo);
    fields.optional("m_defenseLevel", m_defenseLevel);
}

void UIBattlePlanetInfo::showPlanet(int transportHubId)
{
    m_planetIcon->setSprite(GameResourceHelper::instance()->getNormalPlanetSprite(transportHubId));
    m_planetName.setText(StringHelper::getNormalPlanetName(transportHubId));
}

void UIBattlePlanetInfo::initForOccupation(int transportHubId)
{
    showPlanet(transportHubId);
    // An occupation has no defense level, so a panel shared with defenses must not show that text.
    m_defenseLevel.setActive(false);
}

void UIBattlePlanetInfo::initForInvasion(const LocalNormalPlanet& normalPlanet)
{
    showPlanet(normalPlanet.transportHubId());
    m_planetInfo.setText(StringHelper::get("battle_alien_attack_level", defenseLevelOf(normalPlanet)));
    setDefenseLevel(normalPlanet);
}

// Public on its own, so that the level text can be renewed without setting the icon and name
// again.
void UIBattlePlanetInfo::setDefenseLevel(const LocalNormalPlanet& normalPlanet)
{
    m_defenseLevel.setText(StringHelper::get("invasion_level_value", defenseLevelOf(normalPlanet)));
}

void UIBattlePlanetInfo::startDefenseCoolTime(std::int64_t coolTime, std::function<void()> endCallback)
{
    m_coolTime->start(coolTime, std::move(endCallback), StringHelper::getMsCoolTime);
}

void UINormalPlanetAlienInfo::describe(Fields& fields)
{
    fields("m_totalBattlePower", m_totalBattlePower)("m_bossAlienIcon", m_bossAlienIcon);
    fields("m_bossAlienBattleHealth", m_bossAlienBattleHealth)("m_bossAlienBattleName", m_bossAlienBattleName);
}

void UINormalPlanetAlienInfo::initialize(int transportHubId, eNormalPlanetMode normalPlanetMode)
{
    const auto hub = getRow<TransportHubRow>(transportHubId);
    // Must come before the text below, because `showPlan` sets the power value that the text
    // prints.
    showPlan(*GameRecords::getAlienSpawnDatas(hub->m_colonyId, hub->m_normalPlanetId, normalPlanetMode));
    m_totalBattlePower.setText(
        StringHelper::get("total_battle_power", StringHelper::toStr(m_totalBattlePowerValue, true)));
}

void UINormalPlanetAlienInfo::initForWormHole(int stageId)
{
    // A stage's panel is named after its boss. A stage that sends only the swarm lists the alien that it sends as
    // its boss, so that the name is that of the alien in the picture.
    const auto stage = getRow<WormHoleRow>(stageId);
    // The picture and the health must come from the same alien, so this one flag picks both the id
    // and the abilities.
    const bool hasBoss = stage->m_spawnBossAlienActive;
    showAlien(hasBoss ? stage->m_bossAlienCustomId : stage->m_normalAlienCustomId,
              hasBoss ? stage->m_bossAlienAbilities : stage->m_normalAlienAbilities);
    m_bossAlienBattleName.setText(StringHelper::get(alienOf(stage->m_bossAlienCustomId)->m_nameId));
    m_totalBattlePowerValue = GameRecords::getAlienSpawnDatasInSatgeDungeon(stageId)->recommendedBattlePower;
    // Written as the bare number, whereas `initialize` puts it into a sentence from the text
    // table.
    m_totalBattlePower.setText(StringHelper::toStr(m_totalBattlePowerValue, true));
}

// Shows the group whose boss is rated strongest, or that group's normal alien if its boss count is
// 0. The recommended power is the whole plan's, not the group's.
void UINormalPlanetAlienInfo::showPlan(const AlienSpawnDatas& plan)
{
    const AlienSpawnDatas::Data& group = plan.getMaxBossAlienBattlePowerData();
    const bool hasBoss = group.bossAlienCount != 0;
    const int customId = hasBoss ? group.bossAlienCustomId : group.normalAlienCustomId;
    showAlien(customId, hasBoss ? group.bossAlienAbilities : group.normalAlienAbilities);
    m_bossAlienBattleName.setText(StringHelper::get(alienOf(customId)->m_nameId));
    m_totalBattlePowerValue = plan.recommendedBattlePower;
}

void UINormalPlanetAlienInfo::showAlien(int alienCustomId, const LocalAbilities& abilities)
{
    GameResourceHelper::instance()->setSprite(m_bossAlienIcon, alienOf(alienCustomId)->m_spriteId);
    // Without a health ability the text is left empty.
    m_bossAlienBattleHealth.setText(abilities.getValue(eAbility::Health).value_or(""));
}

} // namespace orefall
