#pragma once

#include "engine/render/Renderer.h"

namespace engine {

struct ParticleRecipe;
class Sprite;

/// A value drawn at random for each particle. Written as one value or as `[min, max]`.
template <class T>
struct Between {
    T min{}, max{};

    Between() = default;
    Between(T constant) : min(constant), max(constant) {}
    Between(T least, T most) : min(least), max(most) {}

    T at(float t) const { return min + (max - min) * t; }
};

template <class T>
struct Codec<Between<T>> {
    static void read(const Value& value, Between<T>& field, ReadContext& context)
    {
        if (value.isList()) {
            const auto ends = readAs<std::array<T, 2>>(value, context);
            field = {ends[0], ends[1]};
        } else {
            field = readAs<T>(value, context);
        }
    }
};

/// Emits, moves and shows small sprites. Playing, stopping and clearing also reach the systems below its node.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    /// See docs/models.md.
    void describe(Fields& fields) override;

    /// Starts emitting from the beginning, unless it is emitting already. Nothing plays on a hidden node.
    void play();
    /// Ends the emission; living particles go on.
    void stop();
    /// Removes the living particles.
    void clear();
    /// Whether it emits or has living particles.
    bool isPlaying() const { return m_isEmitting || particleCount() > 0; }
    int particleCount() const;

    /// Seconds of emission, or of one round when it loops.
    float duration() const;
    bool isLooping() const;
    /// The longest that a particle lives, in seconds.
    float startLifetime() const;

    // A change of these three shows in the particles born afterwards.
    const Between<Color>& startColor() const { return m_startColor; }
    void setStartColor(Between<Color> color) { m_startColor = color; }
    const Between<float>& startSize() const { return m_startSize; }
    void setStartSize(Between<float> size) { m_startSize = size; }
    Vec3 shapeScale() const { return m_shapeScale; }
    void setShapeScale(Vec3 scale) { m_shapeScale = scale; }

    float simulationSpeed() const { return m_simulationSpeed; }
    void setSimulationSpeed(float speed) { m_simulationSpeed = speed; }

    /// Moves this system on by a frame. The engine calls it.
    void advance();

    Bounds boundsIn(const Mat4& fromWorld) const override;
    void submit(CameraPass& pass) override;
    void draw(CameraPass& pass) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Particle;

    void start();
    void simulate(float seconds);
    void emit(float seconds);
    void spawn(float age, Vec3 lag);
    Mat4 particlesToWorld() const;
    float sizeOf(const Particle& particle) const;
    const Sprite& sprite() const;
    /// Half a quad of size 1, in the world.
    Vec2 halfUnit() const;
    Vec3 positionOf(const Particle& particle, float age) const;

    Ptr<ParticleRecipe> m_recipe;
    Between<Color> m_startColor;
    Between<float> m_startSize{0.5f};
    Vec3 m_shapeScale{1};
    float m_simulationSpeed = 1;

    std::vector<Particle> m_particles;
    bool m_isEmitting = false;
    /// Seconds into the current round; negative during the start delay.
    float m_time = 0;
    float m_owedParticles = 0;
    bool m_isBurstDue = false;
    std::optional<Vec3> m_lastPosition;
};

} // namespace engine
