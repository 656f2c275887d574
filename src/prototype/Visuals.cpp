#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "prototype/Prototype.h"

namespace prototype {

/// Sways its node about an axis, along a curve that repeats.
class LocalRotator final : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("MaxAngle", m_maxAngle)("Curve", m_curve)("LoopLength", m_loopLength)("Offset", m_offset)("Axis",
                                                                                                         m_axis);
    }

private:
    void onEnable() override { m_elapsedTime = m_offset; }
    void onFirstFrame() override { m_startRotation = node().localRotation(); }

    void onUpdate() override
    {
        if (std::isnan(m_elapsedTime))
            m_elapsedTime = 0;
        // The remainder keeps the sign of the time, so a negative offset starts the sway from its beginning.
        m_elapsedTime = std::min(std::max(std::fmod(m_elapsedTime + Time::delta(), m_loopLength), 0.0f), m_loopLength);
        const float angle = m_curve.evaluate(inverseLerp(0, m_loopLength, m_elapsedTime)) * m_maxAngle;
        node().setLocalRotation(rotationAbout(m_axis, angle) * m_startRotation);
    }

    float m_maxAngle = 15;
    Curve m_curve;
    float m_loopLength = 0;
    float m_offset = 0;
    Vec3 m_axis = axis::up;
    Quat m_startRotation = noRotation;
    float m_elapsedTime = 0;
};

/// Gives the renderer on its node a sorting order.
class MeshRendererOrder final : public Component {
public:
    void describe(Fields& fields) override { fields("Order", m_order); }

private:
    void onEnable() override { node().find<Renderer>()->setSortingOrder(m_order); }

    int m_order = 0;
};

/// A marker over a mine that rises as it fades in, fades out, and starts again.
class MineSpwn final : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("fadeTime", m_fadeTime)("yOffset", m_yOffset)("delayTime", m_delayTime);
    }

private:
    void onFirstFrame() override { startRoutine(coFade(node().find<Image>())); }

    Routine coFade(Ref<Image> image)
    {
        const Vec3 start = node().localPosition();
        for (;;) {
            for (float time = 0; time < 2 * m_fadeTime; time += Time::delta()) {
                const float share = time / m_fadeTime;
                image->setAlpha(1 - std::abs(1 - share));
                node().setLocalPosition(start + axis::up * m_yOffset * clamp01(share));
                co_await nextFrame();
            }
            image->setAlpha(0);
            node().setLocalPosition(start);
            co_await seconds(m_delayTime);
        }
    }

    float m_fadeTime = 2;
    float m_yOffset = 10;
    float m_delayTime = 0;
};

REGISTER_COMPONENT(LocalRotator);
REGISTER_COMPONENT(MeshRendererOrder);
REGISTER_COMPONENT(MineSpwn);

} // namespace prototype
