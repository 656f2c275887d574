/*
 * Keeps the table of component classes by name and moves each component through its life.
 * Creation, enabling and the node's visibility all meet in `refreshLiveness`, which tells the
 * frame and calls `onEnable` or `onDisable` only on a real change.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, ComponentType, std::less<>>& componentTypes()
{
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

} // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::setEnabled(bool isEnabled)
{
    m_isEnabled = isEnabled;
    refreshLiveness();
}

bool Component::isActiveAndEnabled() const
{
    return m_isEnabled && m_node->isActive();
}

Methods::Method Component::findMethod(std::string_view name)
{
    Methods methods(name);
    expose(methods);
    return methods.found();
}

RoutineHandle Component::startRoutine(Routine routine)
{
    return Routines::start(*this, std::move(routine));
}

void Component::stopAllRoutines()
{
    // The list is emptied first, so stopping a routine cannot disturb the walk by changing it.
    for (const RoutineHandle& routine : std::exchange(m_routines, {}))
        routine.stop();
}

void Component::createIfActive()
{
    if (m_isCreated || m_isEnded || !m_node->isActive())
        return;
    // Set before the hook, so that a nested call cannot run `onCreate` twice.
    m_isCreated = true;
    guarded([this] { onCreate(); });
}

void Component::refreshLiveness()
{
    const bool isLive = m_isCreated && !m_isEnded && isActiveAndEnabled();
    if (isLive == m_isLive)
        return;
    // Set before the hooks, so that one which calls `setEnabled` compares against the new state.
    m_isLive = isLive;
    if (isLive)
        Frame::enlist(*this);
    else if (m_isListed)
        Frame::noteLeaving(*this);
    guarded([&] { isLive ? onEnable() : onDisable(); });
}

const ComponentType* ComponentType::find(std::string_view name)
{
    const auto found = componentTypes().find(name);
    return found != componentTypes().end() ? &found->second : nullptr;
}

bool ComponentType::add(ComponentType type)
{
    // Copied because `type` is moved from before the error needs its name.
    const std::string name = type.name;
    if (!componentTypes().emplace(name, std::move(type)).second)
        throw std::logic_error("two components are registered as " + name);
    return true;
}

} // namespace engine
