/*
 * Runs particle effects from a recipe of settings. Once a frame, in the effects phase, each
 * enabled system ages its particles, emits new ones and removes those past their lifetime.
 * Particles store only their start values and age; drawing and bounds both work out the place from
 * these with the same function, so the two agree. A system that does not play on enable waits for
 * `play()`, and disabling one drops its particles.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

ENUM(eEmitterShape, Sphere, Shell, Hemisphere, Cone, Disc, Ring, Box);

/// What a system's code never changes.
struct ParticleRecipe {
    float duration = 1, delay = 0;
    bool isLooping = false, isPrewarmed = false, playsOnEnable = true, isUnscaled = false, isWorldSpace = false;
    float rate = 0;
    // `mostParticles` limits the living particles, those of a burst included.
    int burst = 0, mostParticles = 300;

    eEmitterShape shape = eEmitterShape::Sphere;
    float radius = 0, angle = 20;
    Vec3 direction = axis::up, offset{0};

    Between<float> lifetime{1}, speed{1}, rotation{0}, spin{0};
    float gravity = 0, drag = 0, orbit = 0;
    Vec3 force{0};

    Curve sizeOverLife;
    // Spread evenly over the life; an empty list leaves the start colour as it is.
    std::vector<Color> colorOverLife;
    /// The shares of a life spent fading in and out.
    Vec2 fade{0.1f, 0.5f};
    Ptr<Sprite> sprite = Sprite::effect("Glow");
    // `stretch` is in seconds: a quad reaches back to where its particle was that long ago.
    float additive = 1, stretch = 0;
    eFacing facing = eFacing::Camera;

    void describe(Fields& fields)
    {
        fields("duration", duration)("delay", delay)("loop", isLooping)("prewarm", isPrewarmed);
        fields("playOnEnable", playsOnEnable)("unscaled", isUnscaled)("worldSpace", isWorldSpace);
        fields("rate", rate)("burst", burst)("max", mostParticles);
        fields("shape", shape)("radius", radius)("angle", angle)("direction", direction)("offset", offset);
        fields("lifetime", lifetime)("speed", speed)("rotation", rotation)("spin", spin);
        fields("gravity", gravity)("drag", drag)("orbit", orbit)("force", force);
        fields("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife)("fade", fade);
        fields("sprite", sprite)("additive", additive)("stretch", stretch)("facing", facing);
    }

    /// Where a particle starts and which way it flies, with the emitter's direction along +z.
    Ray launch(Random& random) const
    {
        const Vec3 anyWay = random.onUnitSphere();
        const Vec3 inDisc(random.insideUnitCircle(), 0);
        switch (shape) {
        // The cube root fills the ball evenly: half the radius holds an eighth of the volume, and
        // a draw of 0.125 gives just 0.5.
        case eEmitterShape::Sphere: return {anyWay * std::cbrt(random.value()) * radius, anyWay};
        case eEmitterShape::Shell: return {anyWay * radius, anyWay};
        case eEmitterShape::Hemisphere: {
            // Folding z over keeps the half that faces the emitter's direction.
            const Vec3 way(anyWay.x, anyWay.y, std::abs(anyWay.z));
            return {way * random.value() * radius, way};
        }
        case eEmitterShape::Cone: {
            // The tilt grows from the axis to the rim. With `angle` 20, a particle born halfway
            // out flies at 10 degrees and one at the rim at 20.
            const float tilt = glm::radians(angle) * glm::length(inDisc);
            return {inDisc * radius, normalized(inDisc) * std::sin(tilt) + axis::forward * std::cos(tilt)};
        }
        case eEmitterShape::Disc: return {inDisc * radius, normalized(inDisc)};
        case eEmitterShape::Ring: return {normalized(inDisc) * radius, normalized(inDisc)};
        case eEmitterShape::Box: break;
        }
        // A cube of side 1 round the origin. `radius` plays no part here; the system's shape scale
        // gives the box its size.
        return {Vec3{random.value(), random.value(), random.value()} - 0.5f, axis::forward};
    }

    Color colorAt(float life) const
    {
        Color color;
        if (!colorOverLife.empty()) {
            // With three colours, a life of 0.75 gives 1.5: halfway between the second and the
            // third. The index after it is capped, so the last colour blends with itself.
            const float at = life * static_cast<float>(colorOverLife.size() - 1);
            const auto before = static_cast<std::size_t>(at);
            color = lerpClamped(colorOverLife[before], colorOverLife[std::min(before + 1, colorOverLife.size() - 1)],
                                glm::fract(at));
        }
        // With the default fade, alpha is half at a life of 0.05 and again at 0.75. A share of 0
        // skips that fade and also avoids dividing by zero.
        color.a *= (fade.x > 0 ? clamp01(life / fade.x) : 1) * (fade.y > 0 ? clamp01((1 - life) / fade.y) : 1);
        return color;
    }
};

/// Only its age changes: its place is worked out when it is drawn, so a run without a display pays little for it.
struct ParticleSystem::Particle {
    Vec3 origin, velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0, spin = 0;
    Color color;
};

namespace {

// Keeps the divisor above zero when a round's time is wrapped.
constexpr float shortestDuration = 0.01f;

Roster<ParticleSystem> systems;

void advanceSystems()
{
    for (ParticleSystem* system : systems.members())
        system->advance();
}

// Initialising this constant is what registers the step; its value is not read.
[[maybe_unused]] const bool isAdded = Frame::addSystem(ePhase::Effects, advanceSystems);

} // namespace

REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() : m_recipe(makePtr<ParticleRecipe>()) {}

// Defined here because destroying the vector needs the full `Particle`, which the header only
// declares.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("startColor", m_startColor)("size", m_startSize)("shapeScale", m_shapeScale)("simulationSpeed",
                                                                                        m_simulationSpeed);
    // The recipe's fields go into the same `fields` as the system's own, so names must not clash
    // between the two.
    m_recipe->describe(fields);
}

void ParticleSystem::onEnable()
{
    Renderer::onEnable();
    systems.add(*this);
    if (m_recipe->playsOnEnable)
        start();
}

void ParticleSystem::onDisable()
{
    Renderer::onDisable();
    systems.remove(*this);
    m_isEmitting = false;
    m_particles.clear();
}

void ParticleSystem::play()
{
    // Systems that are still emitting are left alone, so a repeated call does not restart them or
    // give a second burst.
    for (const Ref<ParticleSystem>& system : node().findAllInChildren<ParticleSystem>()) {
        if (system->isActiveAndEnabled() && !system->m_isEmitting)
            system->start();
    }
}

void ParticleSystem::stop()
{
    for (const Ref<ParticleSystem>& system : node().findAllInChildren<ParticleSystem>())
        system->m_isEmitting = false;
}

void ParticleSystem::clear()
{
    for (const Ref<ParticleSystem>& system : node().findAllInChildren<ParticleSystem>())
        system->m_particles.clear();
}

int ParticleSystem::particleCount() const
{
    return static_cast<int>(m_particles.size());
}

float ParticleSystem::duration() const
{
    return m_recipe->duration;
}

bool ParticleSystem::isLooping() const
{
    return m_recipe->isLooping;
}

float ParticleSystem::startLifetime() const
{
    // The two ends may be written in either order, so the larger is taken.
    return std::max(m_recipe->lifetime.min, m_recipe->lifetime.max);
}

/// Nothing is born before the frame's end, so that the caller can still move the node and set colours.
void ParticleSystem::start()
{
    // An empty `m_lastPosition` marks a fresh start: `advance()` prewarms only while it is empty,
    // and the first births are not strung out from where the emitter stood in an earlier run.
    m_isEmitting = true;
    m_time = -m_recipe->delay;
    m_owedParticles = 0;
    m_isBurstDue = true;
    m_lastPosition.reset();
}

void ParticleSystem::advance()
{
    constexpr int prewarmSteps = 20;
    // Covers the longest lifetime in small steps: 2 seconds become 20 steps of 0.1. The first step
    // sets `m_lastPosition`, so this happens once for each start. The steps also use up the start
    // delay.
    if (m_isEmitting && !m_lastPosition && m_recipe->isPrewarmed) {
        for (int step = 0; step < prewarmSteps; ++step)
            simulate(startLifetime() / prewarmSteps);
    }
    // Asked again because prewarming may have ended a short emission. A negative simulation speed
    // counts as 0, so ages never run backwards.
    if (isPlaying())
        simulate((m_recipe->isUnscaled ? Time::unscaledDelta() : Time::delta()) * std::max(m_simulationSpeed, 0.0f));
}

void ParticleSystem::simulate(float seconds)
{
    // The order matters. Newborns come with an age of their own and must not be aged again, and
    // removal comes last so that one born already past its lifetime is never drawn.
    for (Particle& particle : m_particles)
        particle.age += seconds;
    if (m_isEmitting)
        emit(seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::emit(float seconds)
{
    const ParticleRecipe& recipe = *m_recipe;
    // In local space the node's matrix carries the particles along, so the emitter counts as
    // standing still and `wayBack` is zero.
    const Vec3 position = recipe.isWorldSpace ? node().position() : Vec3(0);
    const Vec3 wayBack = m_lastPosition.value_or(position) - position;
    m_lastPosition = position;
    // `m_time` starts at minus the delay, and nothing is born until it reaches 0.
    const float before = std::exchange(m_time, m_time + seconds);
    if (m_time < 0)
        return;

    // The burst gets half the time emitted so far in this frame as its age. If a delay ended 0.01
    // seconds ago in a frame of 0.02, that is 0.005.
    if (std::exchange(m_isBurstDue, false)) {
        for (int i = 0; i < recipe.burst; ++i)
            spawn(std::min(m_time, seconds) / 2, Vec3(0));
    }
    // Births are spread over the frame and over the way that the emitter went in it.
    m_owedParticles +=
        recipe.rate * ((recipe.isLooping ? m_time : std::min(m_time, recipe.duration)) - std::max(before, 0.0f));
    // The fraction is carried over, so low rates hold at any frame rate: 50 a second over 0.05
    // seconds owes 2.5, which gives 2 births now and leaves 0.5.
    const int births = static_cast<int>(m_owedParticles);
    m_owedParticles -= static_cast<float>(births);
    // Oldest first. Four births get shares 0.75, 0.5, 0.25 and 0; the last is born now, at the
    // emitter's present place.
    for (int i = births - 1; i >= 0; --i) {
        const float share = static_cast<float>(i) / static_cast<float>(births);
        spawn(seconds * share, wayBack * share);
    }

    // A looping round keeps its overshoot: at 1.03 of a duration of 1, the next round begins at
    // 0.03. That time has already been paid for in births, and the next frame counts on from it.
    // Without looping, emission ends here, so a duration of 0 still gives its burst.
    if (m_time >= recipe.duration) {
        m_isEmitting = m_isBurstDue = recipe.isLooping;
        m_time = std::fmod(m_time, std::max(recipe.duration, shortestDuration));
    }
}

void ParticleSystem::spawn(float age, Vec3 lag)
{
    const ParticleRecipe& recipe = *m_recipe;
    // Births over the limit are lost, not put off, as the caller has already taken them off what
    // is owed.
    if (particleCount() >= recipe.mostParticles)
        return;
    Random& random = Random::cosmetic();
    const Quat aim = lookRotation(recipe.direction);
    const Ray launch = recipe.launch(random);
    // A box keeps to the node's axes; the other shapes are turned from +z to `direction`. The
    // velocity is turned for all of them.
    const Vec3 inShape = recipe.shape == eEmitterShape::Box ? launch.origin : aim * launch.origin;
    // The shape scale works along the node's axes after the turn, and leaves offset and velocity
    // alone.
    Particle particle{.origin = recipe.offset + inShape * m_shapeScale,
                      .velocity = aim * launch.direction * recipe.speed.at(random.value()),
                      .age = age,
                      .lifetime = recipe.lifetime.at(random.value()),
                      .size = m_startSize.at(random.value()),
                      .rotation = recipe.rotation.at(random.value()),
                      .spin = recipe.spin.at(random.value()),
                      .color = m_startColor.at(random.value())};
    // World-space particles take on the node's place, turn and scale once, at birth, and do not
    // follow it afterwards. `lag` is a world distance, so it is added after the conversion; the
    // 3x3 matrix leaves the node's position out of the velocity.
    if (recipe.isWorldSpace) {
        particle.origin = node().localToWorld(particle.origin) + lag;
        particle.velocity = glm::mat3(node().worldMatrix()) * particle.velocity;
    }
    m_particles.push_back(particle);
}

Mat4 ParticleSystem::particlesToWorld() const
{
    return m_recipe->isWorldSpace ? Mat4(1) : node().worldMatrix();
}

float ParticleSystem::sizeOf(const Particle& particle) const
{
    const Curve& curve = m_recipe->sizeOverLife;
    return particle.size * (curve.keys.empty() ? 1 : curve.evaluate(particle.age / particle.lifetime));
}

/// In the world.
Vec3 ParticleSystem::positionOf(const Particle& particle, float age) const
{
    const ParticleRecipe& recipe = *m_recipe;
    // Drag makes speed die away exponentially, and these are the exact integrals, so the result
    // does not depend on the frame rate. With drag 2 at age 1, `coasted` is about 0.43 instead of
    // 1 and `fallen` about 0.28 instead of 0.5.
    const float coasted = recipe.drag > 0 ? (1 - std::exp(-recipe.drag * age)) / recipe.drag : age;
    const float fallen = recipe.drag > 0 ? (age - coasted) / recipe.drag : age * age / 2;
    Vec3 place = particle.origin + particle.velocity * coasted;
    // Circles an axis through `offset`. World-space origins are no longer relative to that point,
    // so they are left out.
    if (recipe.orbit != 0 && !recipe.isWorldSpace)
        place = recipe.offset + rotationAbout(recipe.direction, recipe.orbit * age) * (place - recipe.offset);
    // Added after the matrix, so gravity pulls down the world's axis however the node is turned;
    // only its strength follows the node's scale.
    const Vec3 pull = (recipe.force - axis::up * recipe.gravity) * largestScale(node().worldMatrix());
    return Vec3(particlesToWorld() * Vec4(place, 1)) + pull * fallen;
}

const Sprite& ParticleSystem::sprite() const
{
    return m_recipe->sprite ? *m_recipe->sprite : Sprite::white();
}

Vec2 ParticleSystem::halfUnit() const
{
    const Vec2 size = sprite().size();
    // Size sets the height and the sprite's proportions set the width: a sprite twice as wide as
    // high gives (1, 0.5) at scale 1.
    return Vec2(size.x / size.y, 1) * largestScale(node().worldMatrix()) / 2.0f;
}

Bounds ParticleSystem::boundsIn(const Mat4& fromWorld) const
{
    Bounds bounds;
    const float stretch = m_recipe->stretch;
    // A quad's corners in any turn; a stretched one reaches back to where the particle was.
    const float corner = glm::length(halfUnit());
    for (const Particle& particle : m_particles) {
        const float reach = corner * sizeOf(particle);
        bounds.include(fromWorld * Vec4(positionOf(particle, particle.age), 1), reach);
        if (stretch > 0)
            bounds.include(fromWorld * Vec4(positionOf(particle, std::max(particle.age - stretch, 0.0f)), 1), reach);
    }
    return bounds;
}

void ParticleSystem::submit(CameraPass& pass)
{
    if (!m_particles.empty())
        Renderer::submit(pass);
}

void ParticleSystem::draw(CameraPass& pass)
{
    const ParticleRecipe& recipe = *m_recipe;
    const Sprite& sprite = this->sprite();
    const auto [right, up] = facingAxes(recipe.facing, pass, node());
    const Vec2 halfUnit = this->halfUnit();
    const Color tint = tintWithMaterial();
    for (const Particle& particle : m_particles) {
        Vec3 center = positionOf(particle, particle.age);
        Vec2 half = halfUnit * sizeOf(particle);
        // Rotation is in degrees and spin in degrees a second.
        const float angle = glm::radians(particle.rotation + particle.spin * particle.age);
        Vec2 heading(std::cos(angle), std::sin(angle));
        // The quad is lengthened by the path seen on its plane and centred on that path. At speed
        // 4 with stretch 0.1, the streak is 0.4 long, so `half.x` grows by 0.2 and the centre
        // moves back 0.2. A particle younger than the stretch reaches back to its birthplace.
        if (recipe.stretch > 0) {
            const Vec3 streak = center - positionOf(particle, std::max(particle.age - recipe.stretch, 0.0f));
            const Vec2 seen(glm::dot(streak, right), glm::dot(streak, up));
            // A particle at rest, or flying straight along the line of sight, has no visible
            // heading and keeps its own rotation.
            heading = normalized(seen) == Vec2(0) ? heading : normalized(seen);
            half.x += glm::length(seen) / 2;
            center -= streak / 2.0f;
        }
        // The second axis is the first turned by a quarter, so the quad stays a rectangle at any
        // heading.
        pass.quads().add(sprite, center, (right * heading.x + up * heading.y) * half.x,
                         (up * heading.x - right * heading.y) * half.y,
                         particle.color * recipe.colorAt(particle.age / particle.lifetime) * tint,
                         {.additive = recipe.additive});
    }
}

} // namespace engine
