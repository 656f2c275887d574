#pragma once

#include "framework/core/Args.h"

#include <functional>
#include <map>

namespace CorvaneHelper {

class StateMachine;

/// One state of a `StateMachine`. It may switch the machine from inside any of its operations.
class StateMachineCase {
public:
    virtual ~StateMachineCase() = default;

    virtual void initialize(StateMachine& stateMachine) { m_stateMachine = &stateMachine; }
    virtual void begin(const Args& /*args*/) {}
    virtual void end(int /*nextCase*/) {}
    virtual void update() {}
    virtual void fixedUpdate() {}

    void setCase(EnumKey key, Args args = {});

protected:
    StateMachine& stateMachine() const;

private:
    StateMachine* m_stateMachine = nullptr;
};

/// Runs one of its numbered cases at a time, and remembers the earlier ones to return to.
class StateMachine {
public:
    static constexpr int noCase = -1;

    struct CaseData {
        int key = noCase;
        Args args;
    };

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

    /// A subclass adds its cases here.
    virtual void initialize() {}
    virtual void update();
    virtual void fixedUpdate();

    template <class Case>
    void addCase(EnumKey key)
    {
        addCase(key, std::make_unique<Case>());
    }
    void addCase(EnumKey key, std::unique_ptr<StateMachineCase> stateCase);

    /// Ends the current case, also when it is `key`, pushes it unless its key is below 1, and begins `key`.
    void setCase(EnumKey key, Args args = {}) { setCase(key, true, std::move(args)); }
    void setCase(EnumKey key, bool isPush, Args args);
    void endCurCase(EnumKey nextCase);

    bool existKey(EnumKey key) const { return m_cases.contains(key.value); }
    bool isCurCase(EnumKey key) const { return key == m_curCaseKey; }
    int curCaseKey() const { return m_curCaseKey; }
    int oldCaseKey() const { return m_oldCaseKey; }

    void pushCaseStack(EnumKey key, Args args) { m_caseStack.push_back({key.value, std::move(args)}); }
    /// Returns to the newest pushed case; false when there is none.
    bool popCaseStack();
    void clearCaseStack() { m_caseStack.clear(); }
    bool isEmptyCaseStack() const { return m_caseStack.empty(); }

protected:
    /// A switch that is not allowed is ignored.
    virtual bool allowsSwitchTo(int /*key*/) const { return true; }

private:
    std::map<int, std::unique_ptr<StateMachineCase>> m_cases;
    StateMachineCase* m_curCase = nullptr;
    int m_curCaseKey = noCase;
    int m_oldCaseKey = noCase;
    Args m_curArgs;
    std::vector<CaseData> m_caseStack;
};

/// One state of a `StateFunction`. Each callback may be empty.
struct StateFunctionCase {
    std::function<void(const Args& args)> m_begin = nullptr;
    std::function<void(float dt)> m_update = nullptr;
    std::function<void()> m_end = nullptr;
};

/// A lighter state machine, of callbacks, for an object that steps itself. A callback may switch or dispose it.
class StateFunction {
public:
    virtual ~StateFunction() = default;

    /// Forgets every case without ending the current one.
    virtual void Dispose();
    /// Keeps the cases.
    virtual void initialize() { m_curType = StateMachine::noCase; }
    virtual void update(float dt);

    void addCase(EnumKey type, StateFunctionCase stateCase);
    /// A type without a case is logged, and becomes current all the same.
    void setCase(EnumKey type, Args args = {});

    bool isEmpty() const { return m_cases.empty(); }
    int curType() const { return m_curType; }
    bool isCurType(EnumKey type) const { return type == m_curType; }

private:
    std::map<int, Ptr<const StateFunctionCase>> m_cases;
    Ptr<const StateFunctionCase> m_curCase;
    int m_curType = StateMachine::noCase;
};

} // namespace CorvaneHelper
