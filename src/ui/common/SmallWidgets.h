#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace orefall {

/// Turns its node about the vertical axis as one finger moves sideways anywhere on the screen.
class UIDragRotator : public Component {
public:
    /// How a drag turns it.
    struct Option {
        /// Degrees for the width of the screen.
        float panSpeedX = 80;
        /// The share of the remaining turn that is made in a second.
        float panSmoothTime = 5;

        void describe(Fields& fields) { fields("panSpeedX", panSpeedX)("panSmoothTime", panSmoothTime); }
    };

    void describe(Fields& fields) override { fields("m_touchOption", m_touchOption); }

    /// It follows the finger from now on, starting from its present turn.
    void beginDrag();

protected:
    void onUpdate() override;

private:
    void followFinger();
    void setPan(Vec2 position);

    Option m_touchOption;
    Vec2 m_lastPanPosition{0};
    float m_rotationEulerY = 0;
    int m_panFingerId = -1;
    bool m_isBeginDrag = false;
};

/// A hand that shows a drag once, and then goes.
class UIDragHand : public Component {
public:
    void expose(Methods& methods) override { methods("onEndAnimationEvent", &UIDragHand::onEndAnimationEvent); }

    void initialize(Ref<Node> parent, std::function<void()> callback);
    void onEndAnimationEvent();

private:
    std::function<void()> m_callback;
};

/// A hand that taps at its origin for as long as it is shown.
class UIClickHand : public Component {
public:
    /// How many are out just now, also those that wait for a quest's arrow to go.
    static int outCount() { return s_outCount; }

protected:
    void onEnable() override { ++s_outCount; }
    void onDisable() override { --s_outCount; }

private:
    static inline int s_outCount = 0;
};

/// Marks the arrow that tells that an upgrade is affordable.
class UILevelUpArrow : public Component {};

/// Keeps its node over an object of the world, until either is gone or the node is hidden.
class UISyncPositionToWorldObject : public Component {
public:
    static void start(Ref<Node> uiSyncPositionToWorldObject, Ref<Node> worldObject);
    /// Nothing while it is hidden.
    void start(Ref<Node> worldObject);

private:
    Routine coSyncPosition(Ref<Node> worldObject);

    RoutineHandle m_coSyncPosition;
};

/// Its node shows only while the debug settings are on.
class UIActiveInDebug : public Component {
protected:
    void onCreate() override;
};

/// Its node is a help for whoever lays the screen out, and hides itself in the game.
class UIActiveInEditor : public Component {
protected:
    void onCreate() override { node().setActive(false); }
};

} // namespace orefall
