/*
 * Turns the written text of a call into its parts, and those into one callable over the components
 * of a node that have the method.
 */
#include "engine/scene/MethodCall.h"

#include "engine/scene/Node.h"

namespace engine {

MethodCall MethodCall::parse(const Value& text)
{
    MethodCall call;
    std::string_view rest = text.asText();
    if (const std::size_t bracket = rest.find('('); bracket != rest.npos) {
        if (!rest.ends_with(')'))
            text.fail("the call lacks a closing bracket");
        // In `Tabs.select(2)` the bracket is at 11 of 14 characters, which leaves 14 - 11 - 2 = 1
        // for the constant.
        call.constant = Value(std::string(rest.substr(bracket + 1, rest.size() - bracket - 2)));
        call.constant->setLocation(text.location());
        rest = rest.substr(0, bracket);
    }
    const std::size_t dot = rest.rfind('.');
    if (dot != rest.npos)
        call.target = rest.substr(0, dot);
    // Without a dot, `npos + 1` wraps to 0 and the whole text is the method.
    call.method = rest.substr(dot + 1);
    return call;
}

ReadContext::Call MethodCall::bindOn(const Node& node) const
{
    std::vector<std::pair<Ref<Component>, Methods::Method>> receivers;
    for (const auto& component : node.components()) {
        if (Methods::Method found = component->findMethod(method))
            receivers.emplace_back(component.get(), std::move(found));
    }
    if (receivers.empty())
        return nullptr;
    // Owns its receivers and constant, so it can outlive this `MethodCall`; a receiver that has
    // gone is skipped.
    return [receivers = std::move(receivers), constant = constant](const std::any& own) {
        for (const auto& [component, found] : receivers) {
            if (component)
                found(*component, constant ? &*constant : nullptr, own);
        }
    };
}

} // namespace engine
