/*
 * Turns the states of an animator's template into an immutable AnimationSet and samples its clips.
 * AnimationSet::read makes a clip from each state that is not null, then resolves the names of
 * following states once all clips exist. Tracks are parsed into curves and filed by channel index;
 * the channel list belongs to the set, so clips that drive the same property of the same node use
 * the same index. AnimationClip::sample later needs that index together with its channel, and
 * returns nothing for a channel that the clip does not drive.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

namespace engine {

namespace {

using eProperty = AnimationChannel::eProperty;

/// A state as its template gives it.
struct StateSource {
    AnimationClip clip;
    // These pointers borrow from the template's Value, which must outlive this struct. They stay
    // unparsed here because tracks need the whole set, and a following state may not have been
    // read yet.
    const Value* when = nullptr;
    const Value* next = nullptr;
    const Value* enter = nullptr;
    const Value* events = nullptr;
    const Value* tracks = nullptr;

    void describe(Fields& fields)
    {
        fields("length", clip.length)("loop", clip.isLooping)("speed", clip.speed);
        fields("speedParameter", clip.speedParameter)("blend", clip.blend)("playsToEnd", clip.playsToEnd);
        for (const auto& [name, part] :
             {std::pair{"when", &when}, {"next", &next}, {"enter", &enter}, {"events", &events}, {"tracks", &tracks}}) {
            // A part given as null stays nullptr, the same as one left out.
            if (const Value* given = fields.take(name); given && !given->isNull())
                *part = given;
        }
    }
};

Value textAt(const Value& place, std::string_view text)
{
    // Carries the location of the place it came from, so that a failure to read the text can point
    // into the template.
    Value value{std::string(text)};
    value.setLocation(place.location());
    return value;
}

float readTime(const std::string& key, const Value& place)
{
    const double time = textAt(place, key).asReal();
    if (time < 0 || time > 1)
        place.fail("a time is a fraction of the clip's length, from 0 to 1");
    return static_cast<float>(time);
}

float readNumberOrFlag(const Value& value)
{
    // Lets conditions and tracks such as `.active` take true and false, which become 1 and 0.
    const bool isFlag = value.isText() && (value.asText() == "true" || value.asText() == "false");
    return isFlag ? value.asBool() : static_cast<float>(value.asReal());
}

/// A map from times to values, a list of evenly spaced values, or one value for the whole clip.
std::vector<std::pair<float, const Value*>> readKeys(const Value& source)
{
    std::vector<std::pair<float, const Value*>> keys;
    if (source.isMap()) {
        // The times are text keys, so the map's order need not be their numeric order; curves and
        // stepped sampling need them ascending.
        for (const auto& [time, value] : source.asMap())
            keys.emplace_back(readTime(time, value), &value);
        std::ranges::sort(keys, {}, [](const auto& key) { return key.first; });
    } else if (source.isList()) {
        // Three values fall at 0, 0.5 and 1. The minimum of 2 keeps a list of one value from
        // dividing by zero and puts that value at 0.
        const auto steps = static_cast<float>(std::max<std::size_t>(source.asList().size(), 2) - 1);
        for (const Value& value : source.asList())
            keys.emplace_back(static_cast<float>(keys.size()) / steps, &value);
    } else {
        keys.emplace_back(0.0f, &source);
    }
    return keys;
}

/// Lets a loop that ends where it began pass through that key without a jolt.
void closeLoop(Curve& curve)
{
    // With fewer than three keys, or with ends that differ, there is no smooth passage to make and
    // the tangents stay as they are.
    if (curve.keys.size() < 3 || curve.keys.front().value != curve.keys.back().value)
        return;
    float& leaving = curve.keys.front().outTangent;
    float& arriving = curve.keys.back().inTangent;
    // Slopes of the same sign meet at their mean, so 2 and 4 both become 3. Slopes of opposite
    // sign, or a flat one, make the key a turning point with slope 0. Closing a curve a second
    // time changes nothing.
    leaving = arriving = leaving * arriving > 0 ? (leaving + arriving) / 2 : 0;
}

/// "Leg.rotation.x", "Body/Head.scale" or ".alpha".
struct TrackName {
    std::string_view target;
    eProperty property = eProperty::position;
    std::optional<int> axis;

    TrackName(std::string_view name, const Value& place)
    {
        if (name.ends_with(".x") || name.ends_with(".y") || name.ends_with(".z")) {
            axis = name.back() - 'x';
            name.remove_suffix(2);
        }
        // The last dot separates the property, so a target may itself contain dots. Without any
        // dot, npos + 1 wraps to 0 and the whole name is looked up before the check below rejects
        // it.
        const std::size_t dot = name.rfind('.');
        const auto known = parseEnum<eProperty>(name.substr(dot + 1));
        // An axis suits position, rotation and scale alone; the comparison relies on these coming
        // first in eProperty.
        if (dot == name.npos || !known || (axis && *known > eProperty::scale))
            place.fail(fmt::format("'{}' is not Node.position, .rotation, .scale, .color, .alpha or .active", name));
        // A leading dot, as in ".alpha", means the animator's own node, written as the path ".".
        // The target otherwise views the name passed in and is valid no longer than that text.
        target = dot == 0 ? "." : name.substr(0, dot);
        property = *known;
    }
};

std::size_t channelIndex(AnimationSet& set, const TrackName& name, const Value& place)
{
    for (std::size_t i = 0; i < set.channels.size(); ++i) {
        if (set.channels[i].property == name.property && set.channels[i].target.asText() == name.target)
            return i;
    }
    // Channels are appended and not reordered, so indexes already stored in earlier clips stay
    // valid.
    set.channels.push_back({textAt(place, name.target), name.property});
    return set.channels.size() - 1;
}

void readTrack(AnimationSet& set, AnimationClip& clip, const Value::Member& source, ReadContext& context)
{
    const TrackName name(source.key, source.value);
    const bool isColor = name.property == eProperty::color;
    const bool isVector = name.property <= eProperty::scale && !name.axis;

    std::array<std::vector<Vec2>, 4> points;
    for (const auto& [time, value] : readKeys(source.value)) {
        const Vec4 numbers = isColor  ? readAs<Color>(*value, context).vec4()
                           : isVector ? Vec4(readAs<Vec3>(*value, context), 0)
                                      : Vec4(readNumberOrFlag(*value));
        // A single number was spread over all four components; it is kept for its axis alone, or
        // for the first when there is none. "Leg.rotation.y" therefore fills points[1] and leaves
        // the others empty.
        for (int i = 0; i < 4; ++i) {
            if (isColor || (isVector ? i < 3 : i == name.axis.value_or(0)))
                points[i].emplace_back(time, numbers[i]);
        }
    }

    const std::size_t index = channelIndex(set, name, source.value);
    // Grows the list up to this channel and does not shrink it when the channel was found at a
    // lower index. Clips read earlier may stay shorter than the channel list, which sample allows
    // for.
    clip.tracks.resize(std::max(clip.tracks.size(), index + 1));
    // Reuses a track already there, so "Leg.rotation.x" and "Leg.rotation.y" end up as two curves
    // of one track.
    AnimationClip::Track& track = clip.tracks[index] ? *clip.tracks[index] : clip.tracks[index].emplace();
    for (int i = 0; i < 4; ++i) {
        // Components without points are skipped, or this would erase an axis that an earlier entry
        // has set.
        if (!points[i].empty())
            track[i] = Curve::through(points[i]);
        if (clip.isLooping)
            closeLoop(track[i]);
    }
}

void readEvents(AnimationClip& clip, const Value& events)
{
    for (const auto& [time, calls] : events.asMap()) {
        for (const Value& call : calls.isList() ? calls.asList() : Value::List{calls}) {
            if (!call.isNull())
                clip.events.push_back({readTime(time, calls), MethodCall::parse(call)});
        }
    }
    // Stable, so that calls at the same time keep the order in which they were read.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
}

} // namespace

std::optional<Vec4> AnimationClip::sample(std::size_t index, const AnimationChannel& channel, float time) const
{
    if (index >= tracks.size() || !tracks[index])
        return std::nullopt;
    const Track& track = *tracks[index];
    // Components without keys keep the neutral number: 0 adds nothing to an offset and 1 leaves a
    // scale unchanged.
    Vec4 value = channel.neutral();
    if (channel.property == eProperty::active) {
        // Steps instead of interpolating: the last key at or before the time wins, and the first
        // key also holds before its own time. With 1 at 0.2 and 0 at 0.6, time 0.1 gives 1 and
        // time 0.7 gives 0.
        for (const Curve::Key& key : track[0].keys) {
            if (key.time <= time || &key == &track[0].keys.front())
                value.x = key.value;
        }
        return value;
    }
    for (int i = 0; i < 4; ++i) {
        if (!track[i].keys.empty())
            value[i] = track[i].evaluate(time);
    }
    return value;
}

Ptr<const AnimationSet> AnimationSet::read(const Value& states, ReadContext& context)
{
    AnimationSet set;
    // Runs parallel to set.clips, with nullptr for a state that names no follower. A null state is
    // skipped before either list grows, which keeps the indexes matched.
    std::vector<const Value*> followers;
    for (const auto& [name, state] : states.asMap()) {
        if (state.isNull())
            continue;
        StateSource source = readAs<StateSource>(state, context);
        AnimationClip& clip = set.clips.emplace_back(std::move(source.clip));
        clip.name = name;
        // Playback divides by the length, so a zero or tiny one is refused here.
        if (clip.length < 0.001f)
            state.fail("a clip needs a length above 0");
        if (source.enter)
            clip.onEnter = MethodCall::parse(*source.enter);
        if (source.events)
            readEvents(clip, *source.events);
        for (const auto& [parameter, value] : source.when ? source.when->asMap() : Value::Map())
            clip.enteredWhen.push_back({parameter, readNumberOrFlag(value)});
        for (const Value::Member& track : source.tracks ? source.tracks->asMap() : Value::Map())
            readTrack(set, clip, track, context);
        followers.push_back(source.next);
    }

    for (std::size_t i = 0; i < followers.size(); ++i) {
        // Resolved in a second pass because a state may name one that comes later in the template.
        if (followers[i] && (set.clips[i].next = set.indexOf(followers[i]->asText())) < 0)
            followers[i]->fail(fmt::format("there is no state '{}'", followers[i]->asText()));
    }
    // An animator starts in and resets to clip 0, which must therefore exist.
    if (set.clips.empty())
        states.fail("an animator needs a state");
    return makePtr<AnimationSet>(std::move(set));
}

int AnimationSet::indexOf(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? static_cast<int>(found - clips.begin()) : -1;
}

} // namespace engine
