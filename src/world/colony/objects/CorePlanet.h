#pragma once

#include "framework/messages/ObjectMsgHelper.h"
#include "framework/numbers/Ranges.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class ParticleSystem;
class Renderer;
template <class T>
struct Between;
} // namespace engine

namespace orefall {

/// Turns its node slowly about the vertical axis.
class PlanetSelfRotation : public Component {
protected:
    void onFirstFrame() override;
    void onUpdate() override { rotating(); }

private:
    void rotating();

    float m_rotationAngle = 0;
    float m_rotationSpeed = 0;
};

/// The look of one core planet.
class CorePlanetModel : public Component {
public:
    void describe(Fields& fields) override;
    void initialize(Ref<Node> parent, bool isGlow, bool isSelfRotation);

    void setActiveGlow(bool isActive) { m_glow->setActive(isActive); }
    void setEnableSelfRotation(bool isEnabled) { m_selfRotation->setEnabled(isEnabled); }
    Ref<Renderer> planetRenderer() const { return m_planetRenderer; }

private:
    Ref<Node> m_glow;
    Ref<PlanetSelfRotation> m_selfRotation;
    Ref<Renderer> m_planetRenderer;
};

/// The smoke and the gloom of a core planet, which lift as it is purified.
class CorePlanetPurificationEffect : public Component {
public:
    /// The sizes of a puff at 0 % (`min`) and at 100 % (`max`).
    struct RangeMinMax {
        fRange min{0.2f, 0.8f};
        fRange max{0.05f, 0.2f};

        void describe(Fields& fields) { fields("min", min)("max", max); }
        /// A size between two constants, each `t` of the way from `min` to `max`.
        Between<float> getParticleMinMaxCurve(float t) const;
    };

    void describe(Fields& fields) override;
    void initialize(Ref<Renderer> model) { m_model = model; }
    /// `isForce` starts the smoke anew at the new size; otherwise the running smoke changes. At 100 it is gone.
    void setPurification(int percent, bool isForce);

private:
    void setStartSize(float t);
    void setScale(float t);
    void setTint(float t);

    RangeMinMax m_startSize;
    fRange m_localScale{1.7f, 1.5f};
    fRange m_tint{40, 255};
    Ref<ParticleSystem> m_smoke;
    Ref<Renderer> m_model;
};

/// The planet that a colony purifies, of radius 1; the windows that show one make their own.
class CorePlanet : public ObjectMsgComponent {
public:
    void describe(Fields& fields) override;
    /// An empty `parent` leaves it where it is.
    void initialize(int colonyId, Ref<Node> parent, bool isGlow, bool isSelfRotation, int modelId);

    void setName(int colonyId);
    void setActiveName(bool isActive) { m_name.setActive(isActive); }
    void setActiveGlow(bool isActive) { m_model->setActiveGlow(isActive); }
    void setEnableSelfRotation(bool isEnabled) { m_model->setEnableSelfRotation(isEnabled); }
    void setPurificationPercent(int percent, bool isForce);
    /// The burst where the cannon's beam lands.
    void loadPurificationEffect();

protected:
    /// Destroys its node.
    void onDispose() override;

private:
    void loadModel(int modelId, bool isGlow, bool isSelfRotation);
    void loadCorePlanetPurificationEffect(Ref<Renderer> renderer);
    void requestGetPurification();
    void updatePurificationPercentCallback(const Args& data);

    Ref<Node> m_modelParent;
    Ref<Node> m_purificationEffectPosition;
    TextSelector m_name;
    Ref<CorePlanetModel> m_model;
    Ref<CorePlanetPurificationEffect> m_purificationeffect;
    int m_colonyId = 0;
};

} // namespace orefall
