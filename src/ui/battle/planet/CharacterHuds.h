#pragma once

#include "data/enums/Unit.h"
#include "engine/ui/Image.h"
#include "framework/resources/Pool.h"
#include "framework/ui/widgets/UIGauge.h"
#include "ui/common/UIGameHud.h"

namespace engine {
class CanvasGroup;
}

namespace orefall {

class Character;
struct Damage;

/// A running buff's picture, which blinks faster in its last second.
class UIBuffIcon : public Component {
public:
    void describe(Fields& fields) override { fields("m_icon", m_icon); }

    void initialize(int buffId, Uuid buffUuid);
    Uuid buffUuid() const { return m_buffUuid; }
    Ref<Image> icon() const { return m_icon; }

private:
    Routine coBlink(float activeTime);

    Ref<Image> m_icon;
    Uuid m_buffUuid;
};

/// The health, skill charge, level, name and buffs over one character. Disposing it keeps it for the next one.
class UICharacterGaugeHud : public UIGameHud {
public:
    /// A new one stays transparent until `fadeOut`; a reused one appears at once.
    static Ref<UICharacterGaugeHud> create(Ref<Node> parent, Ref<Node> positionObject, Uuid entityUuid, float curHp,
                                           float maxHp, eEntity entityType);

    void describe(Fields& fields) override;

    using UIGameHud::initialize;
    void initialize(Ref<Node> positionObject, Uuid entityUuid, float curHp, float maxHp, eEntity entityType);
    /// Makes it appear.
    void fadeOut();
    void setLevel(int level);
    void setName(std::string_view name);
    void initSkillCoolTime(float maxCooltime);
    void setHp(float hp) { m_hpGauge->setAnimation(hp); }
    void setHUDInvisible() { setImagesAlpha(0, 0); }
    void setHUDVisible() { setImagesAlpha(200 / 255.0f, 1); }

    /// Where the labels over a planet's base stand on the screen, once their gauges have placed them this frame under
    /// `parent`: the top panels, the empty pads' numbers and each gauge's labels with its bars. None where no gauge
    /// shows a label there, as in a battle or in the colony.
    static std::vector<Rect> placedBaseLabels(const Node& parent);

    Ref<UIGauge> hpGauge() const { return m_hpGauge; }
    Ref<UIGauge> skillCoolTimeGauge() const { return m_skillCoolTimeGauge; }

    bool isForceFadeOut = false;

protected:
    void onDispose() override;
    void updateSyncPosition(Ref<Node> positionObject) override;

private:
    /// Where its level and name are on the screen, with its bars; none while it shows neither label.
    std::optional<Rect> labelsOnScreen() const;
    /// Whether this one keeps its place where the two meet: a storage facility before a turret, and a turret before
    /// the rest, which are many and alike; else the older.
    bool standsBefore(const UICharacterGaugeHud& other) const;
    void standClearOfEarlierLabels();
    void onAddBuff(Uuid entityUuid, int buffId, Uuid buffUuid);
    void onRemoveBuff(Uuid entityUuid, Uuid buffUuid);
    void setImagesAlpha(float own, float buffs);

    Ref<UIGauge> m_hpGauge, m_skillCoolTimeGauge;
    Ref<Node> m_buffIconsParent;
    std::vector<Ref<Image>> m_images;
    TextSelector m_chracterLevel, m_chracterName;
    Ref<CanvasGroup> m_canvasGroup;
    Uuid m_entityUuid;
    eEntity m_entityType = eEntity::None;
    /// Where its labels were placed on the screen in this frame or the last, with its bars.
    std::optional<Rect> m_placedLabels;
    std::vector<Ref<UIBuffIcon>> m_buffIcons;
};

/// The spare HUDs of the scene.
class UICharacterGaugeHudPool : public LocalPoolHelper<UICharacterGaugeHud> {
public:
    static UICharacterGaugeHudPool& instance();

protected:
    Ref<UICharacterGaugeHud> createPool(Ref<Node> parent) override;
    Ref<UICharacterGaugeHud> popPool(Ref<Node> parent) override;
};

/// The name and health of the alien that the player has tapped.
class UIFocusedTargetHealthGauge : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_hpGauge", m_hpGauge)("m_targetName", m_targetName); }

protected:
    void onCreate() override;

private:
    void onFocus(const Args& data);
    Routine coUpdateHealth(Ref<Character> target);

    Ref<UIGauge> m_hpGauge;
    TextSelector m_targetName;
    RoutineHandle m_coUpdateHealth;
};

/// The number that rises from a hit.
class UIDamageText : public PoolObject {
public:
    /// Nothing while the player has switched the numbers off, or outside the planet scene.
    static void pop(Ref<Node> damageTransform, const Damage& damage);

    void describe(Fields& fields) override { fields("m_value", m_value); }
    void initialize(Ref<Node> damageTransform, const Damage& damage);

private:
    Routine coFloat(Ref<Node> damageTransform, Color color);

    TextSelector m_value;
};

} // namespace orefall
