/*
 * Runs a battle between a row of soldiers and one monster. `SpawnManager` places the soldiers when
 * it is created, `MonsterCame` brings the monster and `BattleStart` lets the fight begin. Soldiers
 * then run to their places and fire bullets, whose damage the monster takes on contact, while the
 * monster strikes soldiers directly. Both kinds of damage also reach the manager's totals, from
 * which it decides the result and the canvas draws its gauges. The parts look each other up by
 * node name, so both named nodes must exist before the first lookup.
 */
#include "prototype/Battle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace prototype {

REGISTER_COMPONENT(SpawnManager);
REGISTER_COMPONENT(SoldierNscript);
REGISTER_COMPONENT(BattleBullet);
REGISTER_COMPONENT(MonsterNsript);
REGISTER_COMPONENT(BattleCanvas);
REGISTER_COMPONENT(SoldierHpBar);

namespace {

using BattleState = SpawnManager::BattleState;

/// Adds the frame's time to `elapsed`; true, and starting again, each time that passes `interval`.
bool isDue(float& elapsed, float interval)
{
    // The surplus is dropped: with an interval of 1 and frames of 0.3 it is due at 1.2, and
    // counting restarts from 0, not 0.2.
    elapsed += Time::delta();
    if (elapsed < interval)
        return false;
    elapsed = 0;
    return true;
}

} // namespace

void SpawnManager::describe(Fields& fields)
{
    fields("sign_battle", m_battleSign)("soldier", m_soldier)("mainbasePos", mainbasePos)("monster", m_monster);
    fields("monsterPos", monsterPos)("soldierCount", m_soldierCount)("spawnPoss", m_spawnPoss)("attackPos", attackPos);
}

void SpawnManager::expose(Methods& methods)
{
    methods("MonsterCame", &SpawnManager::MonsterCame)("BattleStart", &SpawnManager::BattleStart);
}

void SpawnManager::onCreate()
{
    // There must be at least `m_soldierCount` spawn places, or `at` throws.
    for (int i = 0; i < m_soldierCount; ++i) {
        soldiers.push_back(spawn(m_soldier, m_spawnPoss.at(i)->position())->find<SoldierNscript>());
        // The number is the soldier's index here and in `attackPos`, and its health bar looks it
        // up by the same number. The list must therefore keep its order, and the fallen must stay
        // in it.
        soldiers.back()->solid = i;
        totalSoldierMaxHP += soldiers.back()->hpMax;
    }
    totalSoldierCurrentHP = totalSoldierMaxHP;

    // The monster is not on the field yet, so its health is read from a hidden copy. Were the
    // total left at 0, `BattleStart` would lead straight to a victory.
    const Ref<Node> sample = m_monster->instantiateHidden();
    totalMonsterCurrentHP = totalMonsterMaxHP = sample->find<MonsterNsript>()->monsterHP;
    sample->destroy();
}

void SpawnManager::MonsterCame()
{
    spawn(m_monster, monsterPos->position(), monsterPos->rotation());
    m_battleSign->setActive(true);
}

void SpawnManager::BattleStart()
{
    battleState = BattleState::Battle;
    m_battleSign->setActive(false);
}

void SpawnManager::onUpdate()
{
    // `finish` leaves the Battle state, so this guard also lets a result be announced only once.
    if (battleState != BattleState::Battle)
        return;
    // Defeat is tested first: if both sides run out in the same frame, the battle is lost.
    if (totalSoldierCurrentHP <= 0)
        finish(BattleState::Fail, "FAIL");
    else if (totalMonsterCurrentHP <= 0)
        finish(BattleState::Vitory, "VICTORY");
}

void SpawnManager::finish(BattleState outcome, std::string_view text)
{
    battleState = outcome;
    BattleCanvas::find()->showResult(text);
}

void SoldierNscript::describe(Fields& fields)
{
    fields("eff_Fire", m_fireEffect)("eff_Death", m_deathEffect)("myGauge", m_myGauge)("bullet", m_bullet);
    fields("bullletPos", m_bulletPos)("animator", m_animator)("speed", m_speed)("hpMax", hpMax);
    fields("attackPoint", m_attackPoint)("fireTime", m_fireTime);
}

void SoldierNscript::onFirstFrame()
{
    // This needs `solid`, which the manager sets only after `spawn` has returned, so the bar
    // cannot be numbered any earlier.
    m_spawnManager = SpawnManager::find();
    m_soldierHpBar = m_myGauge->instantiate<SoldierHpBar>(&BattleCanvas::find()->node().child(0));
    m_soldierHpBar->Gaugeid = solid;
    currentHp = hpMax;
}

void SoldierNscript::onUpdate()
{
    // The bar gets the new value before the death check, so that it sees 0 and removes itself too.
    m_soldierHpBar->fillAmount = currentHp / hpMax;
    if (currentHp <= 0) {
        spawn(m_deathEffect, node().position(), fromEuler({-90, 0, 0}));
        return node().destroy();
    }
    // The manager's state drives only these two changes; `act` makes the one from Moving to
    // Attack. A soldier still running when the battle is won therefore arrives first, and
    // celebrates a frame later.
    if (m_spawnManager->battleState == BattleState::Battle && m_currentState == SoldierState::Idle)
        enter(SoldierState::Moving);
    if (m_spawnManager->battleState == BattleState::Vitory && m_currentState == SoldierState::Attack)
        enter(SoldierState::Victory);
    act();
}

void SoldierNscript::enter(SoldierState state)
{
    m_currentState = state;
    // Each flag is set from the new state, so entering one state also switches off the effect and
    // animation of the last.
    m_fireEffect->setActive(state == SoldierState::Attack);
    m_animator->setBool("run", state == SoldierState::Moving);
    m_animator->setBool("attack", state == SoldierState::Attack);
    m_animator->setBool("isVictory", state == SoldierState::Victory);
    if (state != SoldierState::Victory)
        node().lookAt(state == SoldierState::Moving ? attackPosition() : m_spawnManager->monsterPos->position());
}

void SoldierNscript::act()
{
    const Vec3 position = node().position();
    switch (m_currentState) {
    // Twice its own position less the base's is the base mirrored through the soldier: at x = 3
    // with the base at 1 it looks towards 5, straight away from the base.
    case SoldierState::Idle: return node().lookAt(position * 2.0f - m_spawnManager->mainbasePos->position());
    case SoldierState::Moving:
        node().setPosition(moveTowards(position, attackPosition(), m_speed * Time::delta()));
        if (glm::distance(node().position(), attackPosition()) < 0.1f)
            enter(SoldierState::Attack);
        return;
    case SoldierState::Attack:
        // The first shot comes a full `m_fireTime` after arrival. The damage is handed over after
        // the spawn, as the bullet's own default is 0.
        if (isDue(m_currentTime, m_fireTime))
            spawn(m_bullet, m_bulletPos->position(), node().rotation())->find<BattleBullet>()->bulletAttack =
                m_attackPoint;
        return;
    case SoldierState::Victory: return node().lookAt(Camera::main()->node().position());
    }
}

void BattleBullet::onUpdate()
{
    // With the default speed of 4 and a life of one second, a bullet reaches about 4 units.
    node().setPosition(node().position() + node().forward() * m_bulletSpeed * Time::delta());
}

void BattleBullet::onTriggerEnter(Collider& other)
{
    if (other.node().tag() == "Monster")
        node().destroy();
}

void MonsterNsript::describe(Fields& fields)
{
    fields("monsterHP", monsterHP)("attackPoint", m_attackPoint)("intervalTime", m_intervalTime);
    fields("eff_monsterDied", m_deathEffect)("eff_explore", m_attackEffect);
}

void MonsterNsript::onUpdate()
{
    // Death is checked before the attack, so a monster without health does not strike again.
    if (monsterHP <= 0)
        die();
    else if (m_currenState == MonsterState::Attack)
        attack();
}

void MonsterNsript::die()
{
    m_currenState = MonsterState::Die;
    node().findInChildren<Animator>()->setBool("IsDeath", true);
    spawn(m_deathEffect, node().position() + Vec3(1.35f, 0, 0.78f));
    node().destroy();
}

void MonsterNsript::attack()
{
    node().findInChildren<Animator>()->setBool("IsAttack", true);
    const Ref<SpawnManager> manager = SpawnManager::find();
    // The dead handles are erased from a copy, because the manager's own list must keep its
    // numbering.
    std::vector<Ref<SoldierNscript>> standing = manager->soldiers;
    std::erase(standing, nullptr);
    if (standing.empty()) {
        m_currenState = MonsterState::Victory;
        m_attackEffect->setActive(false);
    } else if (isDue(m_currentTime, m_intervalTime)) {
        SoldierNscript& victim = *standing[Random::game().range(0, static_cast<int>(standing.size()))];
        // Damage is capped at what the victim has left: with 30 health it loses 30 of 50, and the
        // total falls by the same 30. Without the cap the total would run out while soldiers still
        // stood. A victim already at 0 loses nothing more.
        const float damage = std::min(m_attackPoint, victim.currentHp);
        victim.currentHp -= damage;
        manager->totalSoldierCurrentHP -= damage;
    }
}

void MonsterNsript::onTriggerEnter(Collider& other)
{
    const std::string& tag = other.node().tag();
    // Only an attacking monster takes damage. The bullet that wakes it costs it nothing, since
    // that contact goes to the other branch.
    if (m_currenState == MonsterState::Attack && tag == "Bullet") {
        monsterHP -= other.node().find<BattleBullet>()->bulletAttack;
        SpawnManager::find()->totalMonsterCurrentHP = monsterHP;
    } else if (m_currenState != MonsterState::Attack && (tag == "Soldier" || tag == "Bullet")) {
        m_currenState = MonsterState::Attack;
        m_attackEffect->setActive(true);
        // The sphere serves only to wake the monster and goes once it has. It may already be gone
        // when the monster attacks again after its Victory state, hence the check.
        if (const Ref<SphereCollider> alertRange = node().find<SphereCollider>())
            node().destroyComponent(*alertRange);
    }
}

void BattleCanvas::describe(Fields& fields)
{
    fields("sign_battle", m_battleSign)("totalGauge", m_totalGauge)("totalSoldierGauge", m_totalSoldierGauge);
    fields("totalMonsterGauge", m_totalMonsterGauge)("resulPanel", m_resultPanel)("resultTxt", m_resultTxt);
}

void BattleCanvas::onFirstFrame()
{
    m_totalSoldierGauge->setFillAmount(1);
    m_totalMonsterGauge->setFillAmount(1);
    m_resultTxt->setText("와우 함 해볼까");
    startRoutine(coFollowBattle(SpawnManager::find()));
}

Routine BattleCanvas::coFollowBattle(Ref<SpawnManager> manager)
{
    // The gauges stay untouched until the battle starts. The loop then fills them at once and on
    // each later frame, and has no end of its own, so the final blow shows after the result as
    // well. A monster with 250 of 1000 health fills its gauge to 0.25.
    co_await until([manager] { return manager->battleState == BattleState::Battle; });
    m_battleSign->setActive(false);
    m_totalGauge->setActive(true);
    for (;; co_await nextFrame()) {
        m_totalSoldierGauge->setFillAmount(inverseLerp(0, manager->totalSoldierMaxHP, manager->totalSoldierCurrentHP));
        m_totalMonsterGauge->setFillAmount(inverseLerp(0, manager->totalMonsterMaxHP, manager->totalMonsterCurrentHP));
    }
}

void BattleCanvas::showResult(std::string_view text)
{
    m_resultTxt->setText(text);
    m_resultPanel->setActive(true);
}

void SoldierHpBar::describe(Fields& fields)
{
    fields("barObj", m_barObj);
}

void SoldierHpBar::onUpdate()
{
    constexpr float heightAboveSoldier = 40;
    // The soldier's handle is tested as well as the fill, so the bar also goes when its soldier
    // has vanished without reporting 0.
    const Ref<SoldierNscript> soldier = SpawnManager::find()->soldiers.at(Gaugeid);
    if (fillAmount <= 0 || !soldier)
        return node().destroy();

    // The viewport runs from 0 to 1, so taking off a half gives an offset from the canvas centre:
    // 0.75 across a canvas 800 wide becomes 200 to the right. The bar is then raised by 40.
    const Vec2 canvasSize = RectNode::of(BattleCanvas::find()->node()).size();
    const Vec2 place = Camera::main()->worldToViewport(soldier->node().position());
    RectNode::of(node()).setAnchoredPosition((place - 0.5f) * canvasSize + Vec2(0, heightAboveSoldier));
    m_barObj->setFillAmount(fillAmount);
}

} // namespace prototype
