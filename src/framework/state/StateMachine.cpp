/*
 * Switches between numbered cases, held as objects in StateMachine and as sets of callbacks in
 * StateFunction. A switch ends the current case, records the new key and then begins the new case,
 * and both machines allow a further switch from inside these calls. To that end m_curCase is
 * emptied before a case ends and is set again before the next one begins.
 */
#include "framework/state/StateMachine.h"

#include "framework/core/Logx.h"

namespace CorvaneHelper {

void StateMachineCase::setCase(EnumKey key, Args args)
{
    stateMachine().setCase(key, std::move(args));
}

StateMachine& StateMachineCase::stateMachine() const
{
    if (!m_stateMachine)
        throwEmptyReference(typeid(StateMachine*));
    return *m_stateMachine;
}

void StateMachine::update()
{
    if (m_curCase)
        m_curCase->update();
}

void StateMachine::fixedUpdate()
{
    if (m_curCase)
        m_curCase->fixedUpdate();
}

void StateMachine::addCase(EnumKey key, std::unique_ptr<StateMachineCase> stateCase)
{
    if (!Logx::check(!existKey(key), "Failed StateMachine addCase, {0} is duplicated", key.value))
        return;
    stateCase->initialize(*this);
    m_cases.emplace(key.value, std::move(stateCase));
}

void StateMachine::setCase(EnumKey key, bool isPush, Args args)
{
    if (!Logx::check(existKey(key), "Error setCase, not exist key : {0}", key.value) || !allowsSwitchTo(key.value))
        return;

    // A case that switches from inside its `end` begins another, which must end in turn.
    do {
        // Going from 1 to 2 with pushes, an `end` that switches to 3 begins 3 at once; the loop
        // then ends 3 as well before 2 begins, and the stack has gained 1 and 3.
        m_oldCaseKey = m_curCaseKey;
        endCurCase(key);
    } while (m_curCase);

    if (isPush && m_curCaseKey >= 1)
        pushCaseStack(m_curCaseKey, m_curArgs);
    m_curArgs = args;
    m_curCaseKey = key.value;
    m_curCase = m_cases.at(key.value).get();
    m_curCase->begin(args);
}

void StateMachine::endCurCase(EnumKey nextCase)
{
    if (StateMachineCase* ending = std::exchange(m_curCase, nullptr))
        ending->end(nextCase.value);
}

bool StateMachine::popCaseStack()
{
    if (m_caseStack.empty())
        return false;
    // The entry leaves the stack first, as `begin` may push or pop. The case being left is not
    // pushed, or a second pop would lead straight back to it.
    CaseData earlier = std::move(m_caseStack.back());
    m_caseStack.pop_back();
    setCase(earlier.key, false, std::move(earlier.args));
    return true;
}

void StateFunction::Dispose()
{
    m_cases.clear();
    m_curCase = nullptr;
    m_curType = StateMachine::noCase;
}

void StateFunction::update(float dt)
{
    // The copied pointer keeps the case alive when its own callback disposes the machine.
    if (const auto current = m_curCase; current && current->m_update)
        current->m_update(dt);
}

void StateFunction::addCase(EnumKey type, StateFunctionCase stateCase)
{
    const bool isNew = m_cases.emplace(type.value, makePtr<StateFunctionCase>(std::move(stateCase))).second;
    Logx::check(isNew, "Failed addCase(), {0} type is already exist", type.value);
}

void StateFunction::setCase(EnumKey type, Args args)
{
    Logx::check(type.value >= 0);
    while (const auto ending = std::exchange(m_curCase, nullptr)) {
        if (ending->m_end)
            ending->m_end();
    }

    m_curType = type.value;
    // Looked up after the ends, since these may add or clear cases.
    const auto found = m_cases.find(type.value);
    if (!Logx::check(found != m_cases.end(), "Failed setCase(), {0} type is not found", type.value))
        return;
    const auto beginning = m_curCase = found->second;
    if (beginning->m_begin)
        beginning->m_begin(args);
}

} // namespace CorvaneHelper
