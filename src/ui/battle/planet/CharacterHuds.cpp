/*
 * Draws what floats over the characters on a planet: gauges with level, name and buff icons, the
 * focused target's health, and damage numbers. Gauges come from a pool, listen for buff messages
 * while in use, and return to it in onDispose, so whatever one character left in them must be
 * reset by initialize. Labels are kept apart by a fixed order among the gauges: each records where
 * it stands, and those later in the order move aside. Damage numbers run on their own routine
 * until their time is up.
 */
#include "ui/battle/planet/CharacterHuds.h"

#include "app/services/GameOptionHelper.h"
#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/UIHelper.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/battle/planet/PlanetLayout.h"
#include "world/combat/Damage.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/Character.h"

namespace orefall {

REGISTER_COMPONENT(UIBuffIcon);
REGISTER_COMPONENT(UICharacterGaugeHud);
REGISTER_COMPONENT(UIFocusedTargetHealthGauge);
REGISTER_COMPONENT(UIDamageText);

namespace {

/// The panels of the planet's top bar, which would cover a label that went under them.
void addTopPanels(std::vector<Rect>& taken)
{
    const auto ui = UIScene::instance<UINormalPlanetScene>();
    const auto layout = ui ? ui->sceneManager() : nullptr;
    if (!layout || !layout->top())
        return;
    for (const Ref<Node>& panel : layout->top()->node().children()) {
        const RectNode* rect = RectNode::on(*panel);
        if (const std::optional<Rect> seen = rect ? visibleScreenRect(*rect) : std::nullopt)
            taken.push_back(*seen);
    }
}

std::vector<Ref<UICharacterGaugeHud>> gauges()
{
    std::vector<Ref<UICharacterGaugeHud>> found;
    if (const Ptr<UIHudContainer> huds = UIHelper::instance()->hudHelper().find<UICharacterGaugeHud>()) {
        for (const auto& [instanceId, hud] : huds->getEnumerator()) {
            if (const auto gauge = hud.as<UICharacterGaugeHud>())
                found.push_back(gauge);
        }
    }
    return found;
}

/// What the labels over the base are placed among, found once a frame: the top panels and the empty pads' numbers,
/// which every label keeps clear of, and the gauges.
struct BaseLabels {
    std::vector<Rect> fixed;
    std::vector<Ref<UICharacterGaugeHud>> gauges;
};

// The first call in a frame rebuilds the lists, and later calls in that frame get the same ones.
// The reference is to static storage that the next rebuild overwrites, so it must not be kept for
// another frame.
const BaseLabels& baseLabels()
{
    static std::int64_t frame = -1;
    static BaseLabels labels;
    if (std::exchange(frame, Time::frame()) == Time::frame())
        return labels;
    labels = {};
    addTopPanels(labels.fixed);
    for (const Ref<Label>& number : NormalPlanetEntityManager::instance()->turretPadNumbers()) {
        if (number->node().isActive())
            labels.fixed.push_back(inkScreenRect(*number));
    }
    labels.gauges = gauges();
    return labels;
}

} // namespace

void UIBuffIcon::initialize(int buffId, Uuid buffUuid)
{
    const auto row = getRow<SkillBuffRow>(buffId);
    GameResourceHelper::instance()->setSprite(m_icon, row->m_iconId);
    m_buffUuid = buffUuid;
    startRoutine(coBlink(row->m_activeTime));
}

// Blinks slowly, then fast near the end. With 3 seconds, it is lit for 1 second twice, reaching
// 2.2; with 0.8 left it flashes for 0.2 at 2.2, 2.5 and 2.8, and stops at 3.1. It ends dark, and
// the icon itself is removed by onRemoveBuff.
Routine UIBuffIcon::coBlink(float activeTime)
{
    constexpr float darkTime = 0.1f;
    for (float elapsed = 0; elapsed < activeTime;) {
        const float litTime = activeTime - elapsed > 1 ? 1 : 0.2f;
        m_icon->node().setActive(true);
        co_await seconds(litTime);
        m_icon->node().setActive(false);
        co_await seconds(darkTime);
        elapsed += litTime + darkTime;
    }
}

Ref<UICharacterGaugeHud> UICharacterGaugeHud::create(Ref<Node> parent, Ref<Node> positionObject, Uuid entityUuid,
                                                     float curHp, float maxHp, eEntity entityType)
{
    const Ref<UICharacterGaugeHud> hud = UICharacterGaugeHudPool::instance().pop(parent);
    hud->initialize(positionObject, entityUuid, curHp, maxHp, entityType);
    return hud;
}

void UICharacterGaugeHud::describe(Fields& fields)
{
    UIGameHud::describe(fields);
    fields("m_hpGauge", m_hpGauge)("m_skillCoolTimeGauge", m_skillCoolTimeGauge);
    fields("m_buffIconsParent", m_buffIconsParent)("m_images", m_images)("m_canvasGroup", m_canvasGroup);
    fields("m_chracterLevel", m_chracterLevel)("m_chracterName", m_chracterName);
}

// Undoes what the previous character left in a pooled gauge: level, name and cooldown start
// hidden, and the recorded label place is cleared, since a stale one would push other labels
// aside. The two messages are registered at every use, and onDispose must take them off again.
void UICharacterGaugeHud::initialize(Ref<Node> positionObject, Uuid entityUuid, float curHp, float maxHp,
                                     eEntity entityType)
{
    initialize(positionObject);
    registMessage(eUIMessage::AddBuff, &UICharacterGaugeHud::onAddBuff);
    registMessage(eUIMessage::RemoveBuff, &UICharacterGaugeHud::onRemoveBuff);
    m_entityUuid = entityUuid;
    m_entityType = entityType;
    m_placedLabels.reset();

    const auto& colors = GameSettings::instance()->battle.gaugeColor;
    m_hpGauge->setValue(curHp, maxHp);
    m_hpGauge->setBarColor(colors.getHealthColor(entityType));
    m_skillCoolTimeGauge->setBarColor(colors.skill);
    m_skillCoolTimeGauge->node().setActive(false);
    m_chracterLevel.setActive(false);
    m_chracterName.setActive(false);
    m_canvasGroup->setAlpha(0);
    if (isForceFadeOut)
        fadeOut();
}

void UICharacterGaugeHud::fadeOut()
{
    startRoutine(CoroutineHelper::coFadeOut(ChangeType::timeType(0.5f),
                                            [this](float alpha, bool) { m_canvasGroup->setAlpha(alpha); }));
}

void UICharacterGaugeHud::setLevel(int level)
{
    m_chracterLevel.setActive(true);
    m_chracterLevel.setText(formatText("Lv{0}", level));
}

void UICharacterGaugeHud::setName(std::string_view name)
{
    m_chracterName.setActive(true);
    m_chracterName.setText(name);
}

void UICharacterGaugeHud::updateSyncPosition(Ref<Node>)
{
    standClearOfEarlierLabels();
}

// Gives one rectangle around the shown texts and bars, but none when no text is shown, even if the
// bars are. Texts at (0,0)-(10,5) and (8,4)-(20,9) give (0,0)-(20,9).
std::optional<Rect> UICharacterGaugeHud::labelsOnScreen() const
{
    std::optional<Rect> taken;
    const auto take = [&](const Rect& rect) {
        taken = taken ? Rect{glm::min(taken->min, rect.min), glm::max(taken->max, rect.max)} : rect;
    };
    for (const TextSelector& text : {m_chracterLevel, m_chracterName}) {
        if (text && text.label()->node().isActiveSelf() && !text.label()->text().empty())
            take(inkScreenRect(*text.label()));
    }
    // The bars under them go where they go.
    if (taken) {
        for (const Ref<UIGauge>& gauge : {m_hpGauge, m_skillCoolTimeGauge}) {
            if (gauge->node().isActiveSelf())
                take(RectNode::of(gauge->node()).screenRect());
        }
    }
    return taken;
}

// Storage facility first, then turrets, then the rest, with the instance id to settle ties: a
// storage facility with id 90 stands before a drone with id 12. Of two gauges with different ids
// exactly one yields, so they do not push each other back and forth.
bool UICharacterGaugeHud::standsBefore(const UICharacterGaugeHud& other) const
{
    const auto rank = [](eEntity type) {
        return type == eEntity::StorageFacility ? 0 : type == eEntity::Turret ? 1 : 2;
    };
    return std::pair(rank(m_entityType), instanceId()) < std::pair(rank(other.m_entityType), other.instanceId());
}

/// On a mining visit the base's drones hover close together, beside the numbered pads of the empty turret slots, and
/// the camera may be pinched out. Each HUD is placed anew every frame, then takes the shortest way clear of the labels
/// of the HUDs that stand before it and of the pads' numbers, so that every label reads whole beside its own
/// character. Those before it keep their places.
void UICharacterGaugeHud::standClearOfEarlierLabels()
{
    constexpr float gap = 6;
    // In a battle no gauge shows a label, and this ends here for each of the crowd.
    const std::optional<Rect> mine = labelsOnScreen();
    // Recorded before the early return, so that a gauge whose labels have gone stops taking up
    // room.
    m_placedLabels = mine;
    if (!mine)
        return;
    const BaseLabels& around = baseLabels();
    std::vector<Rect> taken = around.fixed;
    // The list dates from the first call in this frame, so entries are tested before use. A
    // recorded place may be last frame's, if that gauge has not had its turn yet.
    for (const Ref<UICharacterGaugeHud>& earlier : around.gauges) {
        if (earlier && earlier->m_placedLabels && earlier->standsBefore(*this)
            && earlier->node().parent() == node().parent())
            taken.push_back(*earlier->m_placedLabels);
    }
    // In screen pixels, which the space of the HUDs' parent may scale.
    const Vec2 move = moveClearOf(*mine, taken, gap);
    const RectNode& parent = RectNode::of(*node().parent());
    if (move != Vec2(0) && parent.localRect().height() > 0) {
        // With a parent 720 units high that covers 1080 pixels, a unit is 1.5 pixels, so a move of
        // 30 pixels becomes 20 units. The height test above keeps the division from running on 0.
        const float pixelsPerUnit = parent.screenRect().height() / parent.localRect().height();
        node().setLocalPosition(node().localPosition() + Vec3(move / pixelsPerUnit, 0));
    }
    m_placedLabels = Rect{mine->min + move, mine->max + move};
}

// Lets other labels under the same parent keep clear of the base's. It returns the places as last
// recorded, and an empty list when no gauge there shows a label.
std::vector<Rect> UICharacterGaugeHud::placedBaseLabels(const Node& parent)
{
    std::vector<Rect> placed;
    for (const Ref<UICharacterGaugeHud>& gauge : gauges()) {
        if (gauge->m_placedLabels && gauge->node().parent() == &parent)
            placed.push_back(*gauge->m_placedLabels);
    }
    // Asked only where gauges show labels: the pads and panels are the planet scene's, and a colony has none.
    if (!placed.empty())
        std::ranges::copy(baseLabels().fixed, std::back_inserter(placed));
    return placed;
}

void UICharacterGaugeHud::initSkillCoolTime(float maxCooltime)
{
    m_skillCoolTimeGauge->node().setActive(true);
    m_skillCoolTimeGauge->setValue(0, maxCooltime);
}

void UICharacterGaugeHud::setImagesAlpha(float own, float buffs)
{
    for (const Ref<Image>& image : m_images)
        image->setAlpha(own);
    for (const Ref<UIBuffIcon>& buff : m_buffIcons)
        buff->icon()->setAlpha(buffs);
}

// The message names its character, and each gauge in use hears it, so those of other characters
// return here.
void UICharacterGaugeHud::onAddBuff(Uuid entityUuid, int buffId, Uuid buffUuid)
{
    if (entityUuid != m_entityUuid)
        return;
    m_buffIcons.push_back(UIGameHud::create<UIBuffIcon>(m_buffIconsParent, eResource::UIBuffIcon));
    m_buffIcons.back()->initialize(buffId, buffUuid);
}

void UICharacterGaugeHud::onRemoveBuff(Uuid entityUuid, Uuid buffUuid)
{
    // The buff's own uuid is compared, not its buff id, so of two equal buffs the one that ended
    // goes. Erasing drops the reference alone, so the node is destroyed first.
    std::erase_if(m_buffIcons, [&](const Ref<UIBuffIcon>& buff) {
        const bool hasEnded = entityUuid == m_entityUuid && buff->buffUuid() == buffUuid;
        if (hasEnded)
            buff->node().destroy();
        return hasEnded;
    });
}

// Messages and routines stop first, so that a gauge lying in the pool neither gains buffs nor goes
// on fading. It must leave the HUD register before it enters the pool, or gauges() would still
// find it.
void UICharacterGaugeHud::onDispose()
{
    unregistMessages();
    stopAllRoutines();
    // At a scene change the registry has destroyed it before its model lets go.
    if (node().isDoomed())
        return;
    for (const Ref<UIBuffIcon>& buff : std::exchange(m_buffIcons, {}))
        buff->node().destroy();
    UIHelper::instance()->hudHelper().unregist(this, false);
    UICharacterGaugeHudPool::instance().push(this);
}

UICharacterGaugeHudPool& UICharacterGaugeHudPool::instance()
{
    static Ref<UICharacterGaugeHudPool> pool;
    if (!pool)
        pool = Node::create("UICharacterGaugeHudPool")->add<UICharacterGaugeHudPool>();
    return *pool;
}

Ref<UICharacterGaugeHud> UICharacterGaugeHudPool::createPool(Ref<Node> parent)
{
    return UIGameHud::create<UICharacterGaugeHud>(parent, eResource::UICharacterGaugeHud);
}

// The parent is reset because the gauge may have served elsewhere, and the flag must be set before
// initialize reads it.
Ref<UICharacterGaugeHud> UICharacterGaugeHudPool::popPool(Ref<Node> parent)
{
    const Ref<UICharacterGaugeHud> hud = LocalPoolHelper::popPool(parent);
    hud->setParent(parent, SetParentOption::notFullAndReset());
    hud->isForceFadeOut = true;
    return hud;
}

void UIFocusedTargetHealthGauge::onCreate()
{
    registMessage(eUIMessage::AttackToFocusTarget, &UIFocusedTargetHealthGauge::onFocus);
    node().setActive(false);
}

// Argument 0 is the character and 1 whether it is focused. The earlier routine is stopped first;
// left running, it would go on writing the old target's health and hide the gauge when that one
// died.
void UIFocusedTargetHealthGauge::onFocus(const Args& data)
{
    const bool isFocused = data.get<bool>(1);
    m_coUpdateHealth.stop();
    node().setActive(isFocused);
    if (!isFocused)
        return;
    const auto target = data.get<Ref<Character>>(0);
    if (target->type() == eEntity::NormalAlien || target->type() == eEntity::BossAlien)
        m_targetName.setText(StringHelper::get(getRow<AlienRow>(target->id())->m_nameId));
    m_coUpdateHealth = startRoutine(coUpdateHealth(target));
}

// Reads the health ten times a second. The uuid is kept because a character's object can be used
// again for another: a changed uuid ends the loop just as death does.
Routine UIFocusedTargetHealthGauge::coUpdateHealth(Ref<Character> target)
{
    const Uuid uuid = target->uuid();
    m_hpGauge->initialize(target->maxHp());
    while (Character::isAlive(target) && target->uuid() == uuid) {
        m_hpGauge->setValue(target->hp());
        co_await seconds(0.1f);
    }
    node().setActive(false);
}

// Does nothing with damage texts turned off or outside the planet scene. The lambda copies node
// reference and damage, so it does not depend on the caller's variables when the pool calls it.
void UIDamageText::pop(Ref<Node> damageTransform, const Damage& damage)
{
    if (!GameOptionHelper::instance()->isDamageTextOn() || !UIScene::instance<UINormalPlanetScene>())
        return;
    GamePoolHelper::instance()->pop<UIDamageText>(eResource::UIDamageText, [=](Ref<UIDamageText> text) {
        if (text)
            text->initialize(damageTransform, damage);
    });
}

void UIDamageText::initialize(Ref<Node> damageTransform, const Damage& damage)
{
    const auto& look = GameSettings::instance()->battle.damageTextColor;
    UIHelper::setParent(UIScene::instance<UINormalPlanetScene>()->hudParent(), &node(),
                        SetParentOption::notFullAndReset());
    node().setLocalScale(damageTransform->localScale() * look.getScale(damage.isCritical));
    m_value.setText(std::to_string(damage.intValue()));
    startRoutine(coFloat(damageTransform, look.getColor(damage.isCritical)));
}

// The node follows the hit point on the canvas while the text inside it rises 70 units in half a
// second. Opacity is the lesser of two ramps: 0.5 at 0.25 seconds on the way in, 1 in between, and
// 0.5 again at 0.95 seconds, with 0.15 of the 0.3 fade seconds left.
Routine UIDamageText::coFloat(Ref<Node> damageTransform, Color color)
{
    constexpr float riseTime = 0.5f, riseHeight = 70, lifeTime = 1.1f, fadeTime = 0.3f;
    const float offset = Random::cosmetic().range(-10.0f, 10.0f);
    const Ref<RectNode> canvas = UIHelper::instance()->canvasGroup().getFirstCanvas().rtCanvas();
    Vec3 hitPosition = damageTransform->position();
    bool isFollowing = true;

    for (float elapsed = 0; elapsed < lifeTime; elapsed += Time::delta()) {
        // The model of one who died goes back to its pool: the number stays where it fell.
        isFollowing = isFollowing && damageTransform && damageTransform->isActive();
        // Once false, the flag stays false, so the number does not jump to a new owner of the
        // model.
        if (isFollowing)
            hitPosition = damageTransform->position();
        UIHelper::worldToCanvasPosition(Camera::main(), canvas, hitPosition, &RectNode::of(node()));

        const float risen = clamp01(elapsed / riseTime);
        m_value.gameObject()->setLocalPosition({offset, riseHeight * risen, 0});
        color.a = std::min(risen, (lifeTime - elapsed) / fadeTime);
        m_value.setColor(color);
        co_await endOfFrame();
    }
    Dispose();
}

} // namespace orefall
