#pragma once

#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Image;
} // namespace engine

namespace orefall {

class LocalTurret;
class TurretModel;
class UIModelStage;

/// A turret pad as a cell: its number while empty, or the picture of its turret.
class UITurretBuyWindowSlot : public UIComponent {
public:
    void describe(Fields& fields) override;

    /// An inactive pad is covered.
    void initialize(bool isActive, const LocalTurret* turret);

private:
    void setIcon(int turretId);

    Ref<Node> m_inactive, m_number;
    Ref<Image> m_icon;
};

/// A turret's name, battle power and turning model. An upgrade of any turret writes that one's battle power.
class UINormalPlanetInfoTurret : public UIComponent {
public:
    void describe(Fields& fields) override;

    void setTurret(const LocalTurret& turret);
    int turretId() const { return m_turretId; }

protected:
    void onCreate() override;
    void onDispose() override;

private:
    static constexpr float turretModelScaleInUpgradeUi = 1.0F;

    void setBattlePower(const LocalTurret& turret);
    /// The pooled model goes back when the next one comes or the component goes.
    void load(int modelId);
    void returnModel();

    TextSelector m_battlePower, m_turretName, m_attackTypeName;
    Ref<Image> m_attackTypeIcon;
    Ref<UIModelStage> m_turretModelParent;
    Ref<TurretModel> m_turretModel;
    int m_turretId = 0;
};

} // namespace orefall
