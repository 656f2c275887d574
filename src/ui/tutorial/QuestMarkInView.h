// Bringing what a quest's guide marks in a list into the list's view.

#pragma once

#include "framework/ui/widgets/UIScrollView.h"

namespace orefall {

/// Glides the list only as far as brings the marked control wholly into its view, with a little room, and leaves it
/// where it is when the control is in view already. A list opens at its start, where a mark below its fold would show
/// nothing.
void showQuestMark(UIScrollView& list, const engine::Node& control);

} // namespace orefall
