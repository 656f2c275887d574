/*
 * Passes a scene's frame steps and case changes on to its state machine, and clears the framework
 * services when a world is disposed. Vibration is reached through a registered function, the other
 * services directly.
 */
#include "framework/scenes/Scene.h"

#include "engine/scene/Frame.h"
#include "framework/messages/ObjectMsgHelper.h"
#include "framework/resources/Pool.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/sound/SoundHelper.h"
#include "framework/time/TimeHelper.h"

namespace CorvaneHelper {

namespace {

std::function<void()> disposeVibration;
// The bool exists for its initializer, which adds the hook during static initialization, after
// `disposeVibration` above it has been constructed.
[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] { disposeVibration = nullptr; });

// Passes over a service that has no instance.
template <class Service>
void disposeService()
{
    if (!Service::isNullInstance())
        Service::instance()->Dispose();
}

} // namespace

// The machine is held during each call, because a case may replace it.

void Scene::setStateMachineCase(EnumKey key, Args args)
{
    if (const auto machine = m_stateMachine)
        machine->setCase(key, std::move(args));
}

bool Scene::popCaseStack()
{
    const auto machine = m_stateMachine;
    return machine && machine->popCaseStack();
}

void Scene::clearCaseStack()
{
    if (m_stateMachine)
        m_stateMachine->clearCaseStack();
}

void Scene::update()
{
    if (const auto machine = m_stateMachine)
        machine->update();
}

void Scene::fixedUpdate()
{
    if (const auto machine = m_stateMachine)
        machine->fixedUpdate();
}

REGISTER_COMPONENT(WorldScene);

Ref<WorldScene> WorldScene::s_instance;

void WorldScene::setVibrationDisposal(std::function<void()> dispose)
{
    disposeVibration = std::move(dispose);
}

// Pool, vibration and sound are cleared while routines on the helper still exist; those are
// stopped next, and messages go last.
void WorldScene::onDispose()
{
    disposeService<PoolHelper>();
    if (disposeVibration)
        disposeVibration();
    disposeService<SoundHelper>();
    disposeService<CoroutineHelper>();
    TimeHelper::Dispose();
    disposeService<ObjectMsgHelper>();
}

} // namespace CorvaneHelper
