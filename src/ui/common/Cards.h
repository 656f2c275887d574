#pragma once

#include "data/enums/Resource.h"
#include "data/enums/Unit.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/widgets/UIGauge.h"
#include "ui/common/TextWidgets.h"

namespace engine {
class RectNode;
}

namespace orefall {

class LocalMercenary;

/// The pooled card of one mercenary. It fills its parent and takes no taps of its own, so put it into a button.
class UIMercenaryItem : public UITextPoolObject {
public:
    using Callback = PoolHelper::Callback<UIMercenaryItem>;

    static void pop(Ref<Node> parent, const Ptr<LocalMercenary>& mercenary, Callback callback = {});
    static void popSmall(Ref<Node> parent, const Ptr<LocalMercenary>& mercenary, Callback callback = {});
    static void pop(Ref<Node> parent, const Ptr<LocalMercenary>& mercenary, eResource resourceId, Callback callback);

    void describe(Fields& fields) override;

    /// Resets everything that shows; nothing for no mercenary or an empty one.
    void initialize(const Ptr<LocalMercenary>& mercenary);
    /// Shows the new level and health, if it is this card's mercenary.
    void upgrade(const Ptr<LocalMercenary>& mercenary);
    void setLevelBg(eGrade grade);
    void setActiveLevel(bool isActive);
    void setDead(bool isDead);
    /// Of the portrait and the attack type.
    void setGrayScaleMaterial(float amount);
    /// Allows the mark until the next `initialize`; `setDeployed` then shows it.
    void setShowDeployed() { m_isShowDeployed = true; }
    void setDeployed();
    void setActiveRecoveryEffect(bool isActive) { m_recoveryEffect.gameObject->setActive(isActive); }
    void recoveryWithEffect();
    void recoveryWithoutEffect() { setDead(false); }
    void setMercenaryObjectFullScreen();
    RectNode& getRect() const;

    int mercenaryId() const { return m_mercenaryId; }
    Uuid mercenaryUuid() const { return m_mercenaryUuid; }
    std::int64_t battlePower() const { return m_battlePower; }
    eGrade grade() const { return m_grade; }
    eAttackType attackType() const { return m_attackType; }
    int mercenaryLevel() const { return m_mercenaryLevel; }
    bool isDead() const { return m_isDead; }
    float showRecoveryEffectTime() const { return m_recoveryEffect.showTime; }

protected:
    /// Hiding ends the routine that would put the effect out.
    void onDisable() override { setActiveRecoveryEffect(false); }

private:
    struct RecoveryEffect {
        Ref<Node> gameObject;
        float showTime = 2;

        void describe(Fields& fields) { fields("gameObject", gameObject)("showTime", showTime); }
    };

    void showProgress(const LocalMercenary& mercenary);

    Ref<Image> m_gradeBg, m_gradeIcon, m_mercenaryIcon, m_attackTypeIcon, m_levelBg;
    TextSelector m_levelText;
    Ref<Node> m_mercenaryObject, m_destroyed, m_deployed, m_notification;
    RecoveryEffect m_recoveryEffect;

    int m_mercenaryId = 0;
    Uuid m_mercenaryUuid{};
    std::int64_t m_battlePower = 0;
    eGrade m_grade = eGrade::None;
    eAttackType m_attackType = eAttackType::None;
    int m_mercenaryLevel = 0;
    bool m_isDead = false;
    bool m_isShowDeployed = false;
};

/// The card of one entry of the catalog. It fills its parent.
class UICatalogItem : public UIComponent {
public:
    static Ref<UICatalogItem> create(Ref<Node> parent, eCatalog catalog, int objectId);

    void describe(Fields& fields) override;

    /// Nothing for the id 0.
    void initialize(eCatalog catalog, int objectId);
    void setNotAcquireStatusGrayScale(bool isNotAcquired) { setGrayScaleMaterial(isNotAcquired ? 1 : 0); }
    void checkAcquired(bool isNotAcquired) { setNotAcquireStatusGrayScale(isNotAcquired); }
    void setGrayScaleMaterial(float amount);
    void setCatalogObjectFullScreen();
    RectNode& getRect() const;

    int objectId() const { return m_objectId; }
    eCatalog objectType() const { return m_objectType; }

private:
    Ref<Image> m_objectTypeBg, m_objectIcon;
    Ref<Node> m_CatalogObject;
    int m_objectId = 0;
    eCatalog m_objectType{};
};

/// A grade's name in its colour.
class UIGrade : public Component {
public:
    void describe(Fields& fields) override { fields("m_grade", m_grade); }
    void setGrade(eGrade grade);

private:
    TextSelector m_grade;
};

/// A gauge that reads "1,250(62%)".
class UIBattlePowerGauge : public UIGauge {
public:
    void initialize(float maxValue) override;
    static std::string getCustomValue(float fill, float curValue, float maxValue);
};

} // namespace orefall
