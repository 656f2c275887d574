/*
 * Keeps the battle's figures in step with the fight through UI messages. When the mode is set,
 * power, health and numbers are read from the entity registry as starting values. After that,
 * damage, healing and respawns reach the health bars as changes, while the counts of the living
 * are read from the registry afresh. The title, the alien count and the mineral displays are small
 * views beside it that share no state with it.
 */
#include "ui/battle/planet/BattleInfo.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/enums/UIMessage.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "server/Requests.h"
#include "server/protocols/PlanetProtocols.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

namespace {

// Both are used as bit masks below, so one message can concern either side, both or neither.
constexpr eEntity allies = NormalPlanetEntityManager::defenders;
constexpr eEntity aliens = NormalPlanetEntityManager::aliens;

NormalPlanetEntityManager& registry()
{
    return *NormalPlanetEntityManager::instance();
}

/// The percent of a side's health left, which reads 0 only once nobody on that side has any. The bar sums every
/// hit, and what is left of such a sum once all have fallen is rounding, not health: the side's own health decides.
UIGauge::ValueFunc healthPercent(eTeam team)
{
    // Truncates: a fill of 0.375 shows 37%. A fill of 0.004 truncates to 0, so the registry is
    // asked, and anyone left alive turns it into 1%.
    return [team](float fill, float, float) {
        const int percent = static_cast<int>(fill * 100);
        return formatText("{0}%", percent > 0 ? percent : registry().getTotalAliveHealth(team) > 0 ? 1 : 0);
    };
}

// In a worm hole the id is a stage number, not a planet's.
std::string placeName(int id, eNormalPlanetMode mode)
{
    return mode == eNormalPlanetMode::WormHole ? StringHelper::get("battle_stage", id)
                                               : StringHelper::getNormalPlanetName(id);
}

} // namespace

REGISTER_COMPONENT(UINormalPlanetBattleInfo);
REGISTER_COMPONENT(UINormalPlanetBattleTitle);
REGISTER_COMPONENT(UIAlienCount);
REGISTER_COMPONENT(UINormalPlanetTotalMinedMineral);
REGISTER_COMPONENT(UIStorageStoredMineralHud);

void UINormalPlanetBattleInfo::BattleInfo::describe(Fields& fields)
{
    fields("gameObject", gameObject)("healthGauge", healthGauge);
    fields("battlePowerText", battlePowerText)("changedWeight", changedWeight);
}

// Takes the side as it stands now as its full strength, so its entities must be on the planet
// before this runs.
void UINormalPlanetBattleInfo::BattleInfo::initialize(eTeam team)
{
    gameObject->setActive(true);
    setBattlePower(registry().getTotalAliveBattlePower(team));
    health = registry().getTotalAliveHealth(team);
    healthGauge->setCustomValueFunc(healthPercent(team));
    healthGauge->initialize(health);
}

// Also resets the change text to +0, which is why changeBattlePower writes its own text after this
// call.
void UINormalPlanetBattleInfo::BattleInfo::setBattlePower(std::int64_t value)
{
    battlePower = value;
    battlePowerText.setText(StringHelper::toStr(value, true));
    changedWeight.setText("<COLOR=grey>(+0)</COLOR>");
}

// A change of -200 on 1200 shows 1000 and a red (-200). The sign is written by the format, so the
// amount goes in without it. With 0 the last change stays on view.
void UINormalPlanetBattleInfo::BattleInfo::changeBattlePower(std::int64_t change)
{
    if (change == 0)
        return;
    setBattlePower(battlePower + change);
    changedWeight.setText(
        formatText(change > 0 ? "<COLOR=green>(+{0})</COLOR>" : "<COLOR=red>(-{0})</COLOR>", std::abs(change)));
}

// Health is held at 0 or above, as a last blow can be larger than what was left. With 30 left, a
// hit of 50 gives 0, and a later gain counts from there.
void UINormalPlanetBattleInfo::BattleInfo::changeHealth(float change)
{
    health = std::max(health + change, 0.0f);
    healthGauge->setValue(health);
}

void UINormalPlanetBattleInfo::describe(Fields& fields)
{
    fields("m_normalPlanetName", m_normalPlanetName);
    fields("m_ourBattleInfo", m_ourBattleInfo)("m_alienBattleInfo", m_alienBattleInfo);
    fields("m_allyCount", m_allyCount)("m_alienCount", m_alienCount);
}

void UINormalPlanetBattleInfo::onCreate()
{
    // Our power falls with each death; the aliens' power stays at the figure read at the start.
    registMessage(eUIMessage::DeadEntity, [this](Uuid, eTeam team, std::int64_t battlePower) {
        if (team == eTeam::_1)
            m_ourBattleInfo.changeBattlePower(-battlePower);
        // The fallen leave the count as they fall, as their health has left the bar, not once their bodies are gone.
        onUpdateEntityCount(team == eTeam::_1 ? allies : aliens);
    });
    // A respawned alien adds its health back to the bar. Our own side gets nothing from this
    // message.
    registMessage(eUIMessage::RespawnEntity, [this](eTeam team, std::int64_t, float health) {
        if (team != eTeam::_1)
            m_alienBattleInfo.changeHealth(health);
    });
    registMessage(eUIMessage::SetDamage, [this](eTeam team, float damage) {
        (team == eTeam::_1 ? m_ourBattleInfo : m_alienBattleInfo).changeHealth(-damage);
    });
    registMessage(eUIMessage::SetRestore, [this](eTeam team, float amount) {
        if (team == eTeam::_1)
            m_ourBattleInfo.changeHealth(amount);
    });
    registMessage(eUIMessage::UpdateEntityCount, &UINormalPlanetBattleInfo::onUpdateEntityCount);
    // The difference is passed rather than the new total, so that the change text shows it: from
    // 500 to 650 it reads (+150).
    registMessage(eUIMessage::ModifiedNormalPlanetEntity,
                  [this] { m_ourBattleInfo.changeBattlePower(findOurBattlePower() - m_ourBattleInfo.battlePower); });
}

void UINormalPlanetBattleInfo::initialize(int transportHubId)
{
    setNormalPlanetName(transportHubId);
    m_transportHubId = transportHubId;
}

void UINormalPlanetBattleInfo::setNormalPlanetName(int transportHubId)
{
    const eNormalPlanetMode mode = NormalPlanetScene::instance()->normalPlanetMode();
    m_normalPlanetName.setText(transportHubId == 0 ? "" : placeName(transportHubId, mode));
}

// Mining ends after our own side: the counts are neither read nor shown.
void UINormalPlanetBattleInfo::setNormalPlanetMode(eNormalPlanetMode normalPlanetMode)
{
    m_ourBattleInfo.initialize(eTeam::_1);
    if (normalPlanetMode == eNormalPlanetMode::Mining)
        return;
    initAlienCounts();
    m_alienBattleInfo.initialize(eTeam::_2);
    m_allyCount.gameObject->setActive(true);
    m_alienCount.gameObject->setActive(true);
}

// Everyone present now becomes the denominator, so 8 allies start as 8 of 8; later updates replace
// the first number alone.
void UINormalPlanetBattleInfo::initAlienCounts()
{
    m_maxAllyCount = registry().getEntityCount(allies);
    m_maxAlienCount = registry().getEntityCount(aliens);
    m_allyCount.value.setText(StringHelper::toRatio(m_maxAllyCount, m_maxAllyCount));
    m_alienCount.value.setText(StringHelper::toRatio(m_maxAlienCount, m_maxAlienCount));
}

void UINormalPlanetBattleInfo::onUpdateEntityCount(eEntity removed)
{
    if ((removed & aliens) != eEntity::None)
        m_alienCount.value.setText(StringHelper::toRatio(registry().getAliveEntityCount(aliens), m_maxAlienCount));
    if ((removed & allies) != eEntity::None)
        m_allyCount.value.setText(StringHelper::toRatio(registry().getAliveEntityCount(allies), m_maxAllyCount));
}

// While the hub is mining, the planet's own figure is used, with 0 for the mercenaries; otherwise
// the power of the living entities is taken. Hub id 0 skips the request. A failed request or an
// absent planet gives 0.
std::int64_t UINormalPlanetBattleInfo::findOurBattlePower() const
{
    if (m_transportHubId != 0) {
        const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = m_transportHubId});
        if (!res || !res->normalPlanet)
            return 0;
        if (res->normalPlanet->mineralStatus() == eMineralStatus::Mining)
            return res->normalPlanet->getBattlePower(0);
    }
    return registry().getTotalAliveBattlePower(eTeam::_1);
}

void UINormalPlanetBattleTitle::describe(Fields& fields)
{
    fields("m_animator", m_animator);
    fields("m_normalPlanetName", m_normalPlanetName)("m_normalPlanetBattleMode", m_normalPlanetBattleMode);
}

// Mining sets no goal line, so that text is left alone. Motion stays at 0 until showTitle sets it
// to 1.
void UINormalPlanetBattleTitle::initiailize(int transportHubId, eNormalPlanetMode mode)
{
    m_normalPlanetName.setText(placeName(transportHubId, mode));
    if (mode != eNormalPlanetMode::Mining) {
        const auto goal = mode == eNormalPlanetMode::Defense ? "battle_defense" : "battle_occupy";
        m_normalPlanetBattleMode.setText(StringHelper::get(goal, ""));
    }
    m_animator->setInt("motion", 0);
}

void UINormalPlanetBattleTitle::showTitle()
{
    m_animator->setInt("motion", 1);
}

void UIAlienCount::onCreate()
{
    // The message both fills and shows the count, so it must reach this component while its node
    // is hidden.
    registMessage(eUIMessage::SetAlienCount, [this](int current, int total, int spriteId) {
        m_count.setText(StringHelper::toRatio(current, total));
        GameResourceHelper::instance()->setSprite(m_icon, spriteId);
        node().setActive(true);
    });
    registMessage(eUIMessage::InactiveAlienCount, [this] { node().setActive(false); });
}

void UINormalPlanetTotalMinedMineral::describe(Fields& fields)
{
    fields("m_minedMineral", m_minedMineral)("m_curMinedMineralCount", m_curMinedMineralCount);
}

void UINormalPlanetTotalMinedMineral::onCreate()
{
    registMessage(eUIMessage::SetMinedMineral, [this](const BigMoney& amount) {
        m_minedMineral.setText(formatText("Debug {0:N0}", amount.value()));
    });
}

void UINormalPlanetTotalMinedMineral::setTotalMinedMineral(const BigMoney& amount)
{
    m_curMinedMineralCount.setText(formatText("<COLOR=orange>{0}</COLOR>", amount.toString()));
}

void UINormalPlanetTotalMinedMineral::setNormalPlanetMode(eNormalPlanetMode mode)
{
    node().setActive(mode == eNormalPlanetMode::Mining || mode == eNormalPlanetMode::Defense);
}

void UIStorageStoredMineralHud::describe(Fields& fields)
{
    UIGameHud::describe(fields);
    fields("m_resourceIcon", m_resourceIcon)("m_resourceValue", m_resourceValue);
}

void UIStorageStoredMineralHud::onCreate()
{
    registMessage(eUIMessage::SetMinedMineral, [this](const BigMoney& amount) {
        m_resourceValue.setText(amount.toString());
        showMineralLook();
    });
    // Whether the planet request succeeds decides the icon and colour alone; the HUD itself is
    // shown by the mode, and only for mining.
    registMessage(eUIMessage::SetStorageMineral, [this](int transportHubId, eNormalPlanetMode mode) {
        if (tryRequest(Req_GetNormalPlanet{.transportHubId = transportHubId}))
            showMineralLook();
        node().setActive(mode == eNormalPlanetMode::Mining);
    });
}

void UIStorageStoredMineralHud::showMineralLook()
{
    m_resourceIcon->setSprite(GameResourceHelper::instance()->getMineralSprite());
    m_resourceValue.setColor({0, 1, 1});
}

} // namespace orefall
