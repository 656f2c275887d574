#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays one state at a time on the nodes below it, whether or not they are drawn. It begins in its first state, and
/// returns there, with its parameters as they were, when its node is hidden. See docs/animation.md.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void describe(Fields& fields) override;

    /// Setting a parameter leads, at the next update, to the first state whose `when` it completes.
    void setInt(std::string_view parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value); }
    void setFloat(std::string_view parameter, float value);
    /// 0 for one that was never set.
    float getFloat(std::string_view parameter) const;
    int getInt(std::string_view parameter) const { return static_cast<int>(getFloat(parameter)); }
    bool getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }

    /// Starts the state anew at a fraction of its length and shows that pose at once. Earlier events are not raised,
    /// and from 1 none is. An unknown state is logged as an error.
    void play(std::string_view state, float time = 0);
    /// The same, blending from the present pose over `duration` times the present state's length.
    void crossFade(std::string_view state, float duration, float time = 0);

    const std::string& state() const;
    /// The fraction of the present pass that has been played.
    float time() const { return m_time; }
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    void setUnscaled(bool isUnscaled) { m_isUnscaled = isUnscaled; }

    /// One for each state, in the template's order.
    const std::vector<AnimationClip>& clips() const { return m_set->clips; }
    bool hasState(std::string_view state) const { return m_set->indexOf(state) >= 0; }
    /// The events and on-enter calls that no component at or above this node would receive.
    std::vector<std::string> findMissingHandlers() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Binding;
    struct Parameter {
        std::string name;
        float value = 0;
        bool wasSet = false;
    };

    static void updateAll();
    static const bool isSystemAdded;

    void bindChannels(ReadContext& context);
    void update();
    void followParameters();
    void advance(float seconds);
    bool raiseEventsUpTo(float time);
    void start(std::string_view state, float time, float blendSeconds);
    void enter(int state, float time, float blendSeconds);
    void call(const MethodCall& method) const;
    ReadContext::Call findHandler(const MethodCall& method) const;
    void showPose();
    const AnimationClip& clip() const { return m_set->clips[m_state]; }

    Ptr<const AnimationSet> m_set;
    std::vector<Binding> m_bindings;
    std::vector<Parameter> m_initialParameters;
    std::vector<Parameter> m_parameters;
    bool m_isUnscaled = false;
    float m_speed = 1;

    int m_state = 0;
    float m_time = 0;
    std::size_t m_nextEvent = 0;
    bool m_hasCalledOnEnter = false;
    bool m_isPoseFinal = false;
    float m_blendSeconds = 0;
    float m_blendElapsed = 0;
    /// Rises at each change of state, so that a walk over the events notices when a handler has made one.
    int m_entryCount = 0;
};

} // namespace engine
