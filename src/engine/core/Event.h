#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

/// Something that happens to a component, with at most one argument. A template binds methods to it by name
/// (`onClick: [onBuy, "Tabs.select(2)"]`); listeners added by code run after those. A failing call stops no other.
template <class... Argument>
class Event {
public:
    using Listener = std::function<void(Argument...)>;

    /// Returns a token for `removeListener`. Pass a component's callback through `bound`.
    int addListener(Listener listener)
    {
        m_listeners.emplace_back(++m_lastToken, std::move(listener));
        return m_lastToken;
    }
    void removeListener(int token)
    {
        std::erase_if(m_listeners, [token](const auto& entry) { return entry.first == token; });
    }
    /// Leaves the template's bindings.
    void removeAllListeners() { m_listeners.clear(); }
    bool isEmpty() const { return m_calls.empty() && m_listeners.empty(); }

    void invoke(const Argument&... argument) const
    {
        // Copied: a call may change either list.
        const auto calls = m_calls;
        const auto listeners = m_listeners;
        for (const auto& call : calls)
            guarded([&] { call(std::any(argument...)); });
        for (const auto& entry : listeners)
            guarded([&] { entry.second(argument...); });
    }

private:
    friend struct Codec<Event>;

    std::vector<ReadContext::Call> m_calls;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_lastToken = 0;
};

template <class... Argument>
struct Codec<Event<Argument...>> {
    static void read(const Value& value, Event<Argument...>& event, ReadContext& context)
    {
        event.m_calls.clear();
        if (value.isList()) {
            for (const Value& call : value.asList())
                event.m_calls.push_back(context.resolveCall(call));
        } else if (!value.isNull()) {
            event.m_calls.push_back(context.resolveCall(value));
        }
    }
};

} // namespace engine
