/*
 * Plays the states of an AnimationSet on one copy of a template, moving node properties and
 * calling handlers as time passes. In the animation phase, updateAll runs update on the enabled
 * animators: parameters may first choose a new state, then advance moves time and raises events,
 * and showPose writes the sampled values through the bindings. Handlers and activation hooks can
 * change the state in the middle of this, so enter raises m_entryCount, and the loops compare it
 * and stop when it differs. Hiding the node resets parameters, state and properties.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Tintable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

using eProperty = AnimationChannel::eProperty;

/// Sums of frame times fall just short of a clip's end.
constexpr float timeTolerance = 1e-5f;

// Holds the enabled animators: onEnable adds and onDisable removes them.
Roster<Animator> animators;

} // namespace

/// A channel on one copy of the template. While no clip drives it, the property belongs to others; it is read as the
/// rest value when a clip takes over, and put back afterwards.
struct Animator::Binding {
    // Points into the channel list of the animator's m_set, which must stay alive as long as the
    // binding.
    const AnimationChannel* channel = nullptr;
    Ref<Node> node;
    Ref<Component> tinted;
    // Set for alpha channels alone, and preferred there over a tintable component.
    Ref<CanvasGroup> group;
    // The property's value before a clip took over; relative channels are applied on top of it.
    Vec4 rest{0};
    // The channel value last written. Empty means that no clip holds the property at present.
    std::optional<Vec4> shown;
    // What was shown when the current state was entered. Empty means that the blend starts from
    // the idle value.
    std::optional<Vec4> blendStart;

    // The cast by reference throws for another type; bindChannels stores only components that pass
    // it.
    Tintable& tintable() const { return dynamic_cast<Tintable&>(*tinted); }

    Vec4 read() const
    {
        const Quat& turn = node->localRotation();
        switch (channel->property) {
        case eProperty::position:
            if (const RectNode* rect = RectNode::on(*node))
                return {rect->anchoredPosition(), node->localPosition().z, 0};
            return {node->localPosition(), 0};
        // Keeps the quaternion itself, while a clip's rotation holds Euler angles. The two meet in
        // write, where the Quat constructor takes w first.
        case eProperty::rotation: return {turn.x, turn.y, turn.z, turn.w};
        case eProperty::scale: return {node->localScale(), 1};
        case eProperty::color: return tintable().color().vec4();
        case eProperty::alpha: return Vec4(group ? group->alpha() : tintable().color().a);
        case eProperty::active: return Vec4(node->isActiveSelf() ? 1.0f : 0.0f);
        }
        return {};
    }

    void write(Vec4 value) const
    {
        switch (channel->property) {
        // Relative channels combine with rest and the others replace the value. Writing the idle
        // value therefore restores rest in both cases.
        case eProperty::position: return writePosition(Vec3(rest + value));
        case eProperty::rotation:
            return node->setLocalRotation(Quat(rest.w, rest.x, rest.y, rest.z) * fromEuler(value));
        case eProperty::scale: return node->setLocalScale(rest * value);
        case eProperty::color: return tintable().setColor({value.r, value.g, value.b, value.a});
        case eProperty::alpha:
            return group ? group->setAlpha(value.x) : tintable().setColor(tintable().color().withAlpha(value.x));
        case eProperty::active: return node->setActive(value.x != 0);
        }
    }

    /// A rectangle's offset counts from where its anchors put it, which a new size of the screen may change while
    /// the clip holds it.
    void writePosition(Vec3 position) const
    {
        RectNode* rect = RectNode::on(*node);
        if (!rect)
            return node->setLocalPosition(position);
        rect->setAnchoredPosition(Vec2(position));
        // Read back after the anchored position is set, since that places x and y. Only the depth
        // is corrected, and the placed x and y are passed on unchanged.
        if (const Vec3 placed = node->localPosition(); placed.z != position.z)
            node->setLocalPosition({placed.x, placed.y, position.z});
    }

    /// `blend` runs from 0, the pose at the last change of state, to 1.
    void show(std::optional<Vec4> value, float blend)
    {
        // Does nothing when the node is gone, or when no clip drives the channel now and none did
        // before.
        if (!node || (!value && !shown))
            return;
        // Must come before the first write, or the clip's own value would be taken for the rest
        // value. Releasing the channel empties `shown`, so the next takeover reads afresh.
        if (!shown)
            rest = read();
        const Vec4 idle = channel->isRelative() ? channel->neutral() : rest;
        // A side that does not drive the channel counts as idle, so a property fades in from rest
        // or back to it. An undriven channel thus stays held during the blend and is released once
        // blend reaches 1. An `active` flag cannot be halfway and switches at once.
        if (blend < 1 && channel->property != eProperty::active)
            value = mix(blendStart.value_or(idle), value.value_or(idle), blend);
        if (value != shown) {
            // Set before the write, because switching a node's activity can run hooks that enter
            // another state, and that copies `shown`.
            shown = value;
            write(value.value_or(idle));
        }
    }

    Vec4 mix(Vec4 from, Vec4 to, float blend) const
    {
        // Moves the starting angle by whole turns so that the blend takes the short way: from 350
        // to 10 degrees it starts at -10 and covers 20 degrees, not 340.
        for (int i = 0; i < 3 && channel->property == eProperty::rotation; ++i)
            from[i] = to[i] - deltaAngle(from[i], to[i]);
        return glm::mix(from, to, blend);
    }
};

// Initialised for its side effect, which registers updateAll with the frame's animation phase.
const bool Animator::isSystemAdded = Frame::addSystem(ePhase::Animation, updateAll);

// Defaulted here, where Binding is a complete type, since destroying m_bindings needs its
// definition.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Fields& fields)
{
    fields("unscaled", m_isUnscaled)("speed", m_speed);
    if (const Value* parameters = fields.take("parameters")) {
        for (const auto& [name, value] : parameters->asMap())
            m_initialParameters.push_back({name, readAs<float>(value, fields.context())});
        // The initial list is kept apart so that onDisable can restore it after parameters have
        // changed or been added.
        m_parameters = m_initialParameters;
    }
    if (const Value* states = fields.take("states")) {
        ReadContext& context = fields.context();
        m_set = context.shared<const AnimationSet>(*states, [&] { return AnimationSet::read(*states, context); });
        // Needs m_set in place, as the bindings point to its channels.
        bindChannels(context);
    }
}

void Animator::bindChannels(ReadContext& context)
{
    // Makes one binding per channel in the same order; showPose uses one index for both.
    for (const AnimationChannel& channel : m_set->channels) {
        Binding& binding = m_bindings.emplace_back(Binding{&channel, readAs<Ref<Node>>(channel.target, context)});
        if (channel.property == eProperty::alpha)
            binding.group = binding.node->find<CanvasGroup>();
        if (binding.group || (channel.property != eProperty::alpha && channel.property != eProperty::color))
            continue;
        // The first tintable component on the node takes the colour or alpha.
        for (const auto& component : binding.node->components()) {
            if (!binding.tinted && dynamic_cast<Tintable*>(component.get()))
                binding.tinted = component.get();
        }
        if (!binding.tinted)
            channel.target.fail("nothing on '" + binding.node->name() + "' has a colour, nor is it a CanvasGroup");
    }
}

void Animator::setFloat(std::string_view parameter, float value)
{
    auto found = std::ranges::find(m_parameters, parameter, &Parameter::name);
    // A parameter that the template does not list is added on first use.
    if (found == m_parameters.end())
        found = m_parameters.insert(found, {std::string(parameter)});
    found->value = value;
    // Marked even when the value is unchanged, so setting the same number again can call for a
    // state once more.
    found->wasSet = true;
}

float Animator::getFloat(std::string_view parameter) const
{
    const auto found = std::ranges::find(m_parameters, parameter, &Parameter::name);
    return found != m_parameters.end() ? found->value : 0;
}

void Animator::play(std::string_view state, float time)
{
    start(state, time, 0);
}

void Animator::crossFade(std::string_view state, float duration, float time)
{
    // The duration is a fraction of the clip playing now, so its length is read before the state
    // changes: 0.25 of a 2-second clip blends over 0.5 seconds.
    start(state, time, duration * clip().length);
}

void Animator::start(std::string_view state, float time, float blendSeconds)
{
    const int index = m_set->indexOf(state);
    if (index < 0)
        return Log::error("the animator of " + node().path() + " has no state '" + std::string(state) + "'");
    // Drops parameter changes still waiting, which could otherwise replace the requested state in
    // the next update.
    for (Parameter& parameter : m_parameters)
        parameter.wasSet = false;
    enter(index, clamp01(time), blendSeconds);
    if (node().isActive())
        showPose();
}

void Animator::enter(int state, float time, float blendSeconds)
{
    m_state = state;
    m_time = time;
    const auto& events = clip().events;
    // Events before the starting time are skipped and one exactly at it is still raised. Starting
    // at the end skips them all, including those at 1.
    m_nextEvent = time >= 1 ? events.size()
                            : std::ranges::lower_bound(events, time, {}, &AnimationClip::Event::time) - events.begin();
    // The onEnter handler is not called here but at the start of the next advance.
    m_hasCalledOnEnter = false;
    m_isPoseFinal = false;
    m_blendSeconds = blendSeconds;
    m_blendElapsed = 0;
    // Tells code that is running a handler that the state was entered anew, even if it is the same
    // one.
    ++m_entryCount;
    // Takes the pose as it is on screen, so a blend interrupted halfway continues from there
    // without a jump.
    for (Binding& binding : m_bindings)
        binding.blendStart = binding.shown;
}

const std::string& Animator::state() const
{
    return clip().name;
}

void Animator::onEnable()
{
    animators.add(*this);
}

void Animator::onDisable()
{
    animators.remove(*this);
    // When the node is still active, only the component was disabled, and the state and pose are
    // kept for its return.
    if (node().isActive() || !m_set)
        return;
    m_parameters = m_initialParameters;
    // Returns to the first state without a blend; the loop below then puts the rest values back
    // and releases the properties.
    enter(0, 0, 0);
    for (Binding& binding : m_bindings)
        binding.show(std::nullopt, 1);
}

void Animator::updateAll()
{
    animators.forEach([](Animator& animator) { guarded([&] { animator.update(); }); });
}

void Animator::update()
{
    const float seconds = (m_isUnscaled ? Time::unscaledDelta() : Time::delta()) * m_speed;
    // Comes before time moves, so a state called for by a parameter already receives this frame's
    // seconds.
    followParameters();
    m_blendElapsed += seconds;
    advance(seconds);
    // Checked after advance, because a handler may have hidden the node. A finished pose needs no
    // further sampling.
    if (node().isActive() && !m_isPoseFinal)
        showPose();
}

void Animator::followParameters()
{
    // While a clip that plays to its end is still running, the marks are left in place and are
    // looked at again later.
    if (std::ranges::none_of(m_parameters, &Parameter::wasSet) || (clip().playsToEnd && m_time < 1))
        return;
    const auto isCalledFor = [this](const AnimationClip& candidate) {
        bool isTriggered = false;
        for (const auto& [name, value] : candidate.enteredWhen) {
            if (getFloat(name) != value)
                return false;
            const auto found = std::ranges::find(m_parameters, name, &Parameter::name);
            isTriggered |= found != m_parameters.end() && found->wasSet;
        }
        // All conditions must match and at least one of their parameters must have been set since
        // the last check. A state without conditions is thus not entered this way.
        return isTriggered;
    };
    // When several states match, the first in the template's order wins.
    const auto wanted = std::ranges::find_if(clips(), isCalledFor);
    // Cleared after the search, which reads the marks, and also when nothing matched, so one
    // setting is tried once.
    for (Parameter& parameter : m_parameters)
        parameter.wasSet = false;
    // The state already playing is not restarted.
    if (wanted != clips().end() && &*wanted != &clip())
        enter(static_cast<int>(wanted - clips().begin()), 0, wanted->blend);
}

// One round for each pass or state that the frame reaches, so that a long frame loses no event.
void Animator::advance(float seconds)
{
    for (;;) {
        const AnimationClip& playing = clip();
        const int entry = m_entryCount;
        // The flag is raised before the call, and entering another state in the handler lowers it
        // again for that state's own onEnter.
        if (!std::exchange(m_hasCalledOnEnter, true) && playing.onEnter)
            call(*playing.onEnter);
        if (entry != m_entryCount)
            return;

        const float factor = playing.speedParameter.empty() ? 1 : getFloat(playing.speedParameter);
        // In clip fractions per second: a 2-second clip at speed 1 has a rate of 0.5, so 0.1
        // seconds move it by 0.05. A negative speed stops the clip instead of running it
        // backwards.
        const float rate = std::max(playing.speed * factor, 0.0f) / playing.length;
        const float reached = m_time + seconds * rate;
        m_time = reached >= 1 - timeTolerance ? 1 : reached;
        // The test for a rate of 0 guards the division below and ends the loop for a clip standing
        // at its end.
        if (!raiseEventsUpTo(m_time + timeTolerance) || m_time < 1 || rate == 0)
            return;

        // Carries the time beyond the end into the next round: reaching 1.2 at a rate of 0.5
        // leaves 0.4 seconds.
        seconds = std::max(reached - 1, 0.0f) / rate;
        // A following state takes precedence over looping.
        if (playing.next >= 0) {
            enter(playing.next, 0, clips()[playing.next].blend);
        } else if (playing.isLooping) {
            // A new pass raises the events again but not onEnter, since this is not a new entry.
            m_time = 0;
            m_nextEvent = 0;
        } else {
            return;
        }
    }
}

/// False when a handler has changed the state or hidden the node.
bool Animator::raiseEventsUpTo(float time)
{
    const int entry = m_entryCount;
    const auto& events = clip().events;
    // The entry count is tested first, because m_nextEvent belongs to another clip after a change.
    // The index moves on before the call, so a handler that enters a state does not have its new
    // index altered.
    while (entry == m_entryCount && m_nextEvent < events.size() && events[m_nextEvent].time <= time)
        call(events[m_nextEvent++].call);
    return entry == m_entryCount;
}

ReadContext::Call Animator::findHandler(const MethodCall& method) const
{
    // A named target is looked up below this node and nowhere else; without a name, the nearest
    // node upwards that can bind the method receives the call.
    if (!method.target.empty()) {
        const Ref<Node> target = node().findChild(method.target);
        return target ? method.bindOn(*target) : nullptr;
    }
    for (Ref<Node> receiver = &node(); receiver; receiver = receiver->parent()) {
        if (ReadContext::Call handler = method.bindOn(*receiver))
            return handler;
    }
    return nullptr;
}

void Animator::call(const MethodCall& method) const
{
    if (const ReadContext::Call handler = findHandler(method))
        guarded([&] { handler({}); });
    else
        Log::error("nothing at or above " + node().path() + " exposes '" + method.method + "'");
}

std::vector<std::string> Animator::findMissingHandlers() const
{
    // Looks handlers up without calling them. A method missing in several places is listed once
    // for each.
    std::vector<std::string> missing;
    for (const AnimationClip& each : clips()) {
        if (each.onEnter && !findHandler(*each.onEnter))
            missing.push_back(each.onEnter->method);
        for (const AnimationClip::Event& event : each.events) {
            if (!findHandler(event.call))
                missing.push_back(event.call.method);
        }
    }
    return missing;
}

void Animator::showPose()
{
    // A blend of 0 seconds fails the comparison and gives 1, so there is no division by zero.
    const float blend = m_blendElapsed < m_blendSeconds ? m_blendElapsed / m_blendSeconds : 1;
    const int entry = m_entryCount;
    // Set before the loop, because a hook in it may enter a new state and lower the flag; setting
    // it afterwards would freeze that state's pose.
    m_isPoseFinal = m_time >= 1 && blend >= 1 && !clip().isLooping;
    // An `active` track runs hooks, which may play something else.
    for (std::size_t i = 0; i < m_bindings.size() && entry == m_entryCount; ++i)
        m_bindings[i].show(clip().sample(i, *m_bindings[i].channel, m_time), blend);
}

} // namespace engine
