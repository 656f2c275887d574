#pragma once

#include "framework/core/Disposable.h"
#include "framework/state/StateMachine.h"

namespace CorvaneHelper {

/// The root component of a scene. It owns the scene's state machine and steps it.
class Scene : public Disposable {
public:
    template <class Machine>
    void initStateMachine(EnumKey defaultKey, Args defaultArgs = {})
    {
        m_stateMachine = makePtr<Machine>();
        m_stateMachine->initialize();
        setStateMachineCase(defaultKey, std::move(defaultArgs));
    }

    // Without a machine these do nothing, and answer as for one that has not begun.
    void setStateMachineCase(EnumKey key, Args args = {});
    void setEntitySpawnStateMachine(EnumKey defaultKey) { setStateMachineCase(defaultKey); }
    bool isCurStateMachineCase(EnumKey key) const { return m_stateMachine && m_stateMachine->isCurCase(key); }
    int getCurStateMachineCase() const { return m_stateMachine ? m_stateMachine->curCaseKey() : StateMachine::noCase; }
    bool popCaseStack();
    void clearCaseStack();
    bool isEmptyCaseStack() const { return !m_stateMachine || m_stateMachine->isEmptyCaseStack(); }

protected:
    /// On the scene's first frame.
    virtual void initialize() {}
    virtual void update();
    virtual void fixedUpdate();

    void onFirstFrame() override { initialize(); }
    void onUpdate() override { update(); }
    void onFixedUpdate() override { fixedUpdate(); }

    Ptr<StateMachine> m_stateMachine;
};

/// The root of a scene's world. Disposing it clears the scene out of every framework service that is there.
class WorldScene : public Scene {
public:
    /// The latest one created; empty once it is destroyed, or when it is no `T`.
    template <class T = WorldScene>
    static Ref<T> instance()
    {
        return s_instance.as<T>();
    }

    /// For the vibration service: how a disposal stops it.
    static void setVibrationDisposal(std::function<void()> dispose);

protected:
    void onCreate() override { s_instance = this; }
    void onDispose() override;

private:
    static Ref<WorldScene> s_instance;
};

} // namespace CorvaneHelper
