#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Routine.h"

#include <unordered_map>

/// Makes a component known to templates under its class name. Write it once, in the class's .cpp file.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool is##Class##Registered = ::engine::ComponentType::add<Class>(#Class)

namespace engine {

class Node;

/// Collects the methods that templates and animation events may call by name.
class Methods {
public:
    /// `constant` is the argument written in the template, if any; `own` is the event's own argument.
    using Method = std::function<void(Component& self, const Value* constant, const std::any& own)>;

    explicit Methods(std::string_view wanted) : m_wanted(wanted) {}

    template <class Class, class Result>
    Methods& operator()(std::string_view name, Result (Class::*method)())
    {
        if (name == m_wanted)
            m_found = [method](Component& self, const Value*, const std::any&) {
                (static_cast<Class&>(self).*method)();
            };
        return *this;
    }

    template <class Class, class Result, class Parameter>
    Methods& operator()(std::string_view name, Result (Class::*method)(Parameter))
    {
        if (name == m_wanted) {
            m_found = [method](Component& self, const Value* constant, const std::any& own) {
                (static_cast<Class&>(self).*method)(argument<std::remove_cvref_t<Parameter>>(constant, own));
            };
        }
        return *this;
    }

    const Method& found() const { return m_found; }

private:
    template <class T>
    static T argument(const Value* constant, const std::any& own)
    {
        if constexpr (requires { sizeof(Codec<T>); }) {
            if (ReadContext context(ReadContext::eUnknownFields::Refuse); constant)
                return readAs<T>(*constant, context);
        }
        if (own.type() != typeid(T))
            throwBadCast(own.type(), typeid(T));
        return std::any_cast<T>(own);
    }

    std::string_view m_wanted;
    Method m_found;
};

/// The hooks that the frame calls on every live component, in the order of a frame.
enum class eFrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate };

/// A piece of behaviour on a node, which owns it. A failure in a hook ends that call only and is logged.
class Component : public Object {
public:
    ~Component() override;

    Node& node() const { return *m_node; }

    bool isEnabled() const { return m_isEnabled; }
    /// A disabled component gets no frame hooks; its routines go on.
    void setEnabled(bool isEnabled);
    bool isActiveAndEnabled() const;

    /// Lists the fields that a template may set. An override calls its base first.
    virtual void describe(Fields& /*fields*/) {}
    /// Lists the methods that a template may call: `methods("onBuy", &Shop::onBuy)`. An override calls its base first.
    virtual void expose(Methods& /*methods*/) {}
    /// Empty when the component exposes no such method.
    Methods::Method findMethod(std::string_view name);

    /// Runs the first step at once. Hiding or destroying the node ends the routine for good. None starts on a hidden
    /// node: that is logged as a warning.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Wraps a callback that uses this component, so that it does nothing once the component is gone.
    template <class Call>
    auto bound(Call call)
    {
        return [self = Ref<Component>(this), call = std::move(call)]<class... Args>(Args&&... args)
            requires std::invocable<const Call&, Args...>
        {
            if (self)
                call(std::forward<Args>(args)...);
        };
    }

protected:
    Component();

    /// Once, with the fields bound: inside the instantiating call, or at the first activation of a hidden node.
    virtual void onCreate() {}
    /// Inside the call that makes the component active and enabled, also through a parent.
    virtual void onEnable() {}
    /// Once, before the first update and never inside the creating call.
    virtual void onFirstFrame() {}
    // Each frame hook of the base notes that the class leaves it alone, and the frame stops calling it. So an override
    // never calls the base.
    virtual void onFixedUpdate() { lack(eFrameHook::FixedUpdate); }
    virtual void onUpdate() { lack(eFrameHook::Update); }
    virtual void onLateUpdate() { lack(eFrameHook::LateUpdate); }
    virtual void onDisable() {}
    /// Only if `onCreate` ran. Children still exist, and one that is reparented here is saved.
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*isPaused*/) {}
    /// The screen has had a new size since the last frame: what was fitted to the old one fits itself again. Before the
    /// frame's updates; a component that is not live then is not told.
    virtual void onScreenResize() {}
    virtual void onAppQuit() {}
    /// The node has a new parent or a new place among its siblings. Hidden nodes are told too.
    virtual void onParentChanged() {}
    /// A child came, went, moved among its siblings, or was shown, hidden or doomed. Hidden nodes are told too.
    virtual void onChildrenChanged() {}

    /// Among the first-frame hooks of one frame, lower runs earlier.
    virtual int firstFrameOrder() const { return 0; }

private:
    friend class Node;
    friend class Frame;
    friend class Routines;

    void lack(eFrameHook hook) { m_lackedHooks |= 1 << static_cast<int>(hook); }
    bool lacks(eFrameHook hook) const { return m_lackedHooks & 1 << static_cast<int>(hook); }
    void createIfActive();
    void refreshLiveness();

    Node* m_node = nullptr;
    std::vector<RoutineHandle> m_routines;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isLive = false; ///< Between `onEnable` and `onDisable`.
    bool m_hasStarted = false;
    bool m_isListed = false;
    bool m_isEnded = false;
    std::uint8_t m_lackedHooks = 0; ///< Bits by `eFrameHook`.
    std::uint32_t m_listedAt = 0;   ///< The place in the frame's list while listed.
};

/// A component class that templates can name.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*isInstance)(const Component&) = nullptr;

    static const ComponentType* find(std::string_view name);

    template <class T>
    static bool add(std::string_view name)
    {
        return add({std::string(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                    [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }});
    }
    static bool add(ComponentType type);
};

/// The components of one kind that a system walks each frame. They join in `onEnable` and leave in `onDisable`.
template <class T>
class Roster {
public:
    void add(T& member)
    {
        if (m_joinings.try_emplace(&member, m_nextJoining).second) {
            m_members.push_back(&member);
            m_joiningOrder.push_back(m_nextJoining++);
        }
    }
    /// Finds the leaver by when it joined and leaves a gap, which the next look at the members closes: a crowd that
    /// comes and goes costs no search through the rest, nor a move of them for each that leaves.
    void remove(T& member)
    {
        const auto found = m_joinings.find(&member);
        if (found == m_joinings.end())
            return;
        m_members[std::ranges::lower_bound(m_joiningOrder, found->second) - m_joiningOrder.begin()] = nullptr;
        m_joinings.erase(found);
        m_hasGaps = true;
    }
    /// Only for a walk that runs no game code.
    const std::vector<T*>& members() const
    {
        if (m_hasGaps)
            closeGaps();
        return m_members;
    }

    /// In joining order. `visit` may show, hide and create components.
    template <class Visit>
    void forEach(Visit visit) const
    {
        const std::vector<Ref<T>> snapshot(members().begin(), members().end());
        for (const Ref<T>& member : snapshot) {
            if (T* live = member.get(); live && live->isActiveAndEnabled())
                visit(*live);
        }
    }

private:
    void closeGaps() const
    {
        std::size_t kept = 0;
        for (std::size_t place = 0; place < m_members.size(); ++place) {
            if (m_members[place]) {
                m_members[kept] = m_members[place];
                m_joiningOrder[kept++] = m_joiningOrder[place];
            }
        }
        m_members.resize(kept);
        m_joiningOrder.resize(kept);
        m_hasGaps = false;
    }

    // The gaps are closed on the way to a walk, in the const calls too.
    mutable std::vector<T*> m_members;
    /// When each member joined, rising along `m_members`.
    mutable std::vector<std::uint64_t> m_joiningOrder;
    mutable bool m_hasGaps = false;
    std::unordered_map<const T*, std::uint64_t> m_joinings;
    std::uint64_t m_nextJoining = 0;
};

} // namespace engine
