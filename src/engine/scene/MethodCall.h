#pragma once

#include "engine/core/Fields.h"

namespace engine {

class Node;

/// A call as a template writes it: `onBuy`, `Tabs.select` or `select(2)`.
struct MethodCall {
    std::string target;
    std::string method;
    std::optional<Value> constant;

    static MethodCall parse(const Value& text);

    /// The call on each component of `node` that exposes the method; empty when none does.
    ReadContext::Call bindOn(const Node& node) const;
};

} // namespace engine
