#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/MethodCall.h"

namespace engine {

/// One property of one node that some clip drives.
struct AnimationChannel {
    NESTED_ENUM(eProperty, position, rotation, scale, color, alpha, active);

    Value target;
    eProperty property = eProperty::position;

    /// Position and rotation are offsets from the node's own pose and scale is a factor; the rest are absolute.
    bool isRelative() const { return property <= eProperty::scale; }
    /// The relative value that leaves the node as it is.
    Vec4 neutral() const { return Vec4(property == eProperty::scale ? 1.0f : 0.0f); }
};

/// A named state of an animator with its keys and events. Times are fractions of its length.
struct AnimationClip {
    struct Event {
        float time = 0;
        MethodCall call;
    };
    struct Condition {
        std::string parameter;
        float value = 0;
    };
    /// A curve for each of a channel's numbers; one without keys leaves its number alone.
    using Track = std::array<Curve, 4>;

    std::string name;
    float length = 1;
    bool isLooping = false;
    float speed = 1;
    std::string speedParameter;
    std::vector<Condition> enteredWhen;
    /// Seconds over which it takes over from the state before, when a parameter or that state's end leads to it.
    float blend = 0;
    /// Whether parameters must wait for its end to lead elsewhere.
    bool playsToEnd = false;
    /// The state that follows its end; -1 for none.
    int next = -1;
    std::optional<MethodCall> onEnter;
    /// In time order.
    std::vector<Event> events;
    /// By channel index.
    std::vector<std::optional<Track>> tracks;

    /// None when this clip does not drive that channel.
    std::optional<Vec4> sample(std::size_t index, const AnimationChannel& channel, float time) const;
};

/// All the states of one animator, shared by the copies of its template.
struct AnimationSet {
    std::vector<AnimationClip> clips;
    std::vector<AnimationChannel> channels;

    static Ptr<const AnimationSet> read(const Value& states, ReadContext& context);

    /// -1 when there is no such state.
    int indexOf(std::string_view name) const;
};

} // namespace engine
