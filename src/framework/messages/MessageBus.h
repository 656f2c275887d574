#pragma once

#include "framework/core/Args.h"

#include <functional>
#include <map>

namespace CorvaneHelper {

/// Delivers numbered messages at once to their handlers, in the order these were added.
class MessageBus {
public:
    using Handler = std::function<void(const Args& data)>;
    /// Names one registration, and never another one on any bus.
    enum class Token : std::int64_t {};

    Token add(EnumKey id, Handler handler);
    /// Nothing when the registration is gone.
    void remove(EnumKey id, Token token);
    /// Whether the id has had a handler since the last `clear`.
    bool knows(EnumKey id) const { return m_msgs.contains(id.value); }
    void clear() { m_msgs.clear(); }

    /// A handler that fails, or adds or removes a handler of this id, ends the send. That is logged, never thrown.
    void send(EnumKey id, const Args& data) const;

private:
    struct Callback {
        std::vector<std::pair<Token, Handler>> list;
        int revision = 0;
    };

    std::map<int, Ptr<Callback>> m_msgs;
};

/// What one listener has added to a bus: at most one handler for each id.
class MessageSubscriptions {
public:
    /// Takes the place of the id's earlier handler.
    void add(MessageBus& bus, EnumKey id, MessageBus::Handler handler);
    void remove(MessageBus& bus, EnumKey id);
    /// With no bus left, the handlers are only forgotten.
    void removeAll(MessageBus* bus);
    bool contains(EnumKey id) const { return m_tokens.contains(id.value); }

private:
    std::map<int, MessageBus::Token> m_tokens;
};

} // namespace CorvaneHelper
