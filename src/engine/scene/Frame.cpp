#include "engine/scene/Frame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

#include <map>

namespace engine {

namespace {

struct PostedCall {
    std::function<void()> call;
    double time = 0;
};

constexpr std::size_t frameHookCount = 3;

/// A component that stopped being live in this frame, and its place in the list.
struct Leaver {
    Ref<Component> component;
    std::uint32_t place = 0;
};

struct FrameState {
    /// In the order they were enabled, with an empty handle where one has gone. One that is disabled stays until the
    /// frame's end, and keeps its place if it comes back by then.
    std::vector<Ref<Component>> listed;
    std::size_t gapCount = 0;
    std::vector<Leaver> leavers;
    /// For each frame hook, the listed components in the same order, less those known to leave it alone. A frame walks
    /// these rather than every component.
    std::array<std::vector<Ref<Component>>, frameHookCount> hooked;
    std::vector<Ref<Component>> unstarted;
    std::vector<PostedCall> posted;
    float physicsBacklog = 0;
    bool isAppPaused = false;
    bool isScreenResized = false;
    bool hasQuit = false;
    std::optional<int> exitCode;
};

FrameState state;

std::vector<void (*)()>& systems(ePhase phase)
{
    static std::map<ePhase, std::vector<void (*)()>> systems;
    return systems[phase];
}

std::vector<void (*)()>& resetHooks()
{
    static std::vector<void (*)()> hooks;
    return hooks;
}

/// Skips the components that are listed during the walk.
template <class Visit>
void forEachListed(Visit visit)
{
    for (std::size_t i = 0, count = state.listed.size(); i < count; ++i) {
        if (Component* component = state.listed[i].get())
            guarded([&] { visit(*component); });
    }
}

} // namespace

bool Frame::addSystem(ePhase phase, void (*system)())
{
    systems(phase).push_back(system);
    return true;
}

bool Frame::addResetHook(void (*hook)())
{
    resetHooks().push_back(hook);
    return true;
}

void Frame::step(float realSeconds)
{
    if (state.isAppPaused)
        return;
    Time::beginFrame(realSeconds);
    runPhase(ePhase::Input);
    runScreenResizeHooks();
    Scenes::advanceLoads();
    runPostedCalls();
    runPhysicsSteps();
    runFirstFrameHooks();
    runHook(eFrameHook::Update);
    Routines::resumeAfterUpdate();
    runPhase(ePhase::Animation);
    runPhase(ePhase::Navigation);
    runHook(eFrameHook::LateUpdate);
    runPhase(ePhase::Effects);
    runPhase(ePhase::Layout);
    Routines::resumeAtEndOfFrame();
    runPhase(ePhase::Layout);
    runPhase(ePhase::Drawing);
    Node::destroyDoomed();
    delistLeavers();
}

void Frame::runPhase(ePhase phase)
{
    for (const auto system : systems(phase))
        guarded(system);
}

void Frame::enlist(Component& component)
{
    if (!std::exchange(component.m_isListed, true)) {
        component.m_listedAt = static_cast<std::uint32_t>(state.listed.size());
        state.listed.emplace_back(&component);
        for (std::size_t hook = 0; hook < frameHookCount; ++hook) {
            if (!component.lacks(eFrameHook(hook)))
                state.hooked[hook].emplace_back(&component);
        }
    }
    if (!component.m_hasStarted)
        state.unstarted.emplace_back(&component);
}

void Frame::noteLeaving(Component& component)
{
    state.leavers.push_back({&component, component.m_listedAt});
}

// Each hook's list is swept whole, as a frame walks it whole anyway; the full list costs only what left, and its gaps
// are closed once they are half of it.
void Frame::delistLeavers()
{
    for (std::size_t hook = 0; hook < frameHookCount; ++hook) {
        std::erase_if(state.hooked[hook], [hook](const Ref<Component>& handle) {
            const Component* component = handle.get();
            return !component || !component->m_isLive || component->lacks(eFrameHook(hook));
        });
    }

    for (const auto& [handle, place] : std::exchange(state.leavers, {})) {
        Component* component = handle.get();
        const bool isBack = component && component->m_isLive;
        // One that left twice is delisted by its first entry.
        if (isBack || state.listed[place].instanceId() != handle.instanceId())
            continue;
        state.listed[place] = nullptr;
        ++state.gapCount;
        if (component)
            component->m_isListed = false;
    }

    if (state.gapCount * 2 <= state.listed.size())
        return;
    std::erase(state.listed, nullptr);
    for (std::size_t place = 0; place < state.listed.size(); ++place)
        state.listed[place]->m_listedAt = static_cast<std::uint32_t>(place);
    state.gapCount = 0;
}

void Frame::runFirstFrameHooks()
{
    // What these hooks create gets its own in this frame too.
    while (!state.unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(state.unstarted, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {},
                                 [](const Ref<Component>& component) { return component->firstFrameOrder(); });
        for (const Ref<Component>& component : batch) {
            if (component->m_isLive && !std::exchange(component->m_hasStarted, true))
                guarded([&] { component->onFirstFrame(); });
        }
    }
}

void Frame::runPhysicsSteps()
{
    state.physicsBacklog += Time::delta();
    Time::setInPhysicsStep(true);
    for (; state.physicsBacklog >= Time::fixedDelta; state.physicsBacklog -= Time::fixedDelta) {
        runHook(eFrameHook::FixedUpdate);
        runPhase(ePhase::Physics);
        Routines::resumeAfterPhysicsStep();
    }
    Time::setInPhysicsStep(false);
}

void Frame::runHook(eFrameHook hook)
{
    static constexpr std::array<void (Component::*)(), frameHookCount> calls = {
        &Component::onFixedUpdate, &Component::onUpdate, &Component::onLateUpdate};
    const auto call = calls[toInt(hook)];
    // Skips the components that are listed during the walk.
    const std::vector<Ref<Component>>& hooked = state.hooked[toInt(hook)];
    for (std::size_t i = 0, count = hooked.size(); i < count; ++i) {
        Component* component = hooked[i].get();
        if (component && component->m_isLive && component->m_hasStarted && !component->lacks(hook))
            guarded([&] { (component->*call)(); });
    }
}

void Frame::post(std::function<void()> call, float realSeconds)
{
    state.posted.push_back({std::move(call), Time::unscaledNow() + realSeconds});
}

void Frame::runPostedCalls()
{
    std::vector<PostedCall> due;
    for (PostedCall& posted : std::exchange(state.posted, {}))
        (posted.time <= Time::unscaledNow() ? due : state.posted).push_back(std::move(posted));
    for (const PostedCall& posted : due)
        guarded(posted.call);
}

void Frame::noteScreenResize()
{
    state.isScreenResized = true;
}

void Frame::runScreenResizeHooks()
{
    if (!std::exchange(state.isScreenResized, false))
        return;
    forEachListed([](Component& component) {
        if (component.m_isLive)
            component.onScreenResize();
    });
}

void Frame::setAppPaused(bool isPaused)
{
    if (std::exchange(state.isAppPaused, isPaused) == isPaused)
        return;
    forEachListed([isPaused](Component& component) {
        if (component.m_isLive)
            component.onAppPause(isPaused);
    });
}

bool Frame::isAppPaused()
{
    return state.isAppPaused;
}

void Frame::requestQuit(int exitCode)
{
    state.exitCode = exitCode;
}

bool Frame::isQuitRequested()
{
    return state.exitCode.has_value();
}

int Frame::exitCode()
{
    return state.exitCode.value_or(0);
}

void Frame::quit()
{
    if (std::exchange(state.hasQuit, true))
        return;
    forEachListed([](Component& component) {
        if (component.m_isLive)
            component.onAppQuit();
    });
}

void Frame::reset()
{
    // The scene goes first, as at a scene change: its destroy hooks still use the services.
    Node::destroyRoots(false);
    while (Node::top().childCount() > 0)
        Node::destroyRoots(true);
    for (const auto hook : resetHooks())
        hook();
    state = {};
    Time::reset();
}

} // namespace engine
