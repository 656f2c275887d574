#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "playtest/Player.h"

namespace playtest {

/// The labels with a text that are on the screen, covered or not.
std::vector<engine::Ref<engine::Label>> visibleLabels();
/// The nodes that would answer a finger on their middle.
std::vector<engine::Ref<engine::Node>> reachableControls();

/// What a script points at: a node by name or path, a text, or a place on the screen.
class Target {
public:
    explicit Target(Words& words);

    /// The active nodes that it stands for, on the screen or not, in reading order.
    std::vector<engine::Ref<engine::Node>> matches() const;
    /// Where a finger reaches it just now; none when it is hidden or covered.
    std::optional<engine::Vec2> reach() const;
    /// Waits a little for it to come within reach and to rest. Throws `Failure`, saying what is in the way.
    engine::Vec2 awaitReach(Player& player) const;

    /// The middle of the part of a node that is on the screen.
    static std::optional<engine::Vec2> screenPoint(const engine::Node& node);

private:
    std::string whyUnreachable() const;

    std::optional<engine::Vec2> m_point;
    Word m_name;
    /// From 1; 0 for any.
    std::size_t m_ordinal = 0;
};

} // namespace playtest
