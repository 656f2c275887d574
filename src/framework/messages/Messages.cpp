/*
 * Runs commands and delivers messages by id. A command runs at once, after a delay as a routine of
 * its host, or from a locked queue that is drained oldest first. A message goes straight to the
 * handlers listed under its id, inside the sender's call. A revision number on each list lets a
 * send notice that a handler has changed that list. Subscriptions keep one token per id, so that a
 * component can take its own handlers off the bus again.
 */
#include "framework/messages/MsgHelper.h"
#include "framework/messages/ObjectMsgHelper.h"

namespace CorvaneHelper {

namespace {

// Takes the pointer by value, so that the routine itself keeps the command alive through the wait,
// after the caller's reference is gone.
Routine coDelayedAction(Ptr<Msg> msg, float delay)
{
    co_await seconds(delay);
    msg->action();
}

} // namespace

std::string Msg::toString() const
{
    return typeName(typeid(*this));
}

void runMsg(Component& host, const Ptr<Msg>& msg, float delay)
{
    // The trace below dereferences the command, so a null one has to be turned away first.
    if (!Logx::check(msg != nullptr, "msg is null"))
        return;
    Logx::trace("<color=yellow>Msg -> {0}</color>", *msg);
    if (delay > 0)
        host.startRoutine(coDelayedAction(msg, delay));
    else
        msg->action();
}

void MsgQueue::add(Ptr<Msg> msg)
{
    const std::lock_guard lock(lockThis);
    if (Logx::check(msg != nullptr))
        m_msgs.push_back(std::move(msg));
}

int MsgQueue::size() const
{
    // `drain` calls this while it already holds the lock, which works only because the mutex is
    // recursive.
    const std::lock_guard lock(lockThis);
    return static_cast<int>(m_msgs.size());
}

void MsgQueue::clear()
{
    const std::lock_guard lock(lockThis);
    m_msgs.clear();
}

void MsgQueue::drain(int count)
{
    constexpr int backlogFrames = 3;
    // Held while the commands run, so another thread that posts or asks for the size waits until
    // the drain ends.
    const std::lock_guard lock(lockThis);
    try {
        for (int i = 0; i < count && !m_msgs.empty(); ++i) {
            const Ptr<Msg> oldest = m_msgs.front();
            oldest->action();
            // The command may have cleared the queue.
            if (!m_msgs.empty() && m_msgs.front() == oldest)
                m_msgs.pop_front();
        }
        // Measured after this frame's share has run: with a count of 5, the warning starts at 15
        // commands still waiting.
        if (!m_msgs.empty() && size() >= backlogFrames * count)
            Logx::warn("Message count is over the limit: {0} wait, {1} run each frame", size(), count);
    } catch (const std::exception& failure) {
        Logx::exception(failure);
    }
}

MessageBus::Token MessageBus::add(EnumKey id, Handler handler)
{
    // One counter serves every bus and id, so a token matches at most one handler.
    static std::int64_t lastToken = 0;
    Ptr<Callback>& callback = m_msgs[id.value];
    if (!callback)
        callback = makePtr<Callback>();
    ++callback->revision;
    return callback->list.emplace_back(Token(++lastToken), std::move(handler)).first;
}

void MessageBus::remove(EnumKey id, Token token)
{
    const auto found = m_msgs.find(id.value);
    if (found != m_msgs.end()
        && std::erase_if(found->second->list, [token](auto& entry) { return entry.first == token; }))
        ++found->second->revision;
}

void MessageBus::send(EnumKey id, const Args& data) const
{
    const auto found = m_msgs.find(id.value);
    if (found == m_msgs.end())
        return;

    // Both the list and each handler are held: a handler may clear the bus or remove itself.
    const Ptr<Callback> callback = found->second;
    const int revision = callback->revision;
    try {
        // A handler that throws also ends the send: the failure is logged, the handlers after it
        // are not called and the sender sees nothing.
        for (std::size_t i = 0; i < callback->list.size(); ++i) {
            if (const Handler handler = callback->list[i].second)
                handler(data);
            // If the first of three handlers adds another for this id, the send stops here and the
            // other two miss the message.
            if (callback->revision != revision)
                throw std::logic_error(formatText("the handlers of message {0} changed during its send", id.value));
        }
    } catch (const std::exception& failure) {
        Logx::exception(failure);
    }
}

void MessageSubscriptions::add(MessageBus& bus, EnumKey id, MessageBus::Handler handler)
{
    // Overwriting the token alone would leave the earlier handler on the bus with nothing left to
    // remove it by.
    remove(bus, id);
    m_tokens[id.value] = bus.add(id, std::move(handler));
}

void MessageSubscriptions::remove(MessageBus& bus, EnumKey id)
{
    if (const auto held = m_tokens.extract(id.value))
        bus.remove(id, held.mapped());
}

void MessageSubscriptions::removeAll(MessageBus* bus)
{
    // The member is emptied before the loop starts. Without a bus the tokens are simply dropped.
    for (const auto& [id, token] : std::exchange(m_tokens, {})) {
        if (bus)
            bus->remove(id, token);
    }
}

REGISTER_COMPONENT(ObjectMsgHelper);

MessageBus* ObjectMsgComponent::bus()
{
    return ObjectMsgHelper::isNullInstance() ? nullptr : &ObjectMsgHelper::instance()->m_bus;
}

void ObjectMsgComponent::registMessage(EnumKey id, ObjectMsgComponentCallback handler)
{
    // Bound, because a component that was never shown gets no destruction hook.
    if (bus() && handler)
        m_callbacks.add(*bus(), id, bound(std::move(handler)));
}

void ObjectMsgComponent::unregistMessages()
{
    m_callbacks.removeAll(bus());
}

} // namespace CorvaneHelper
