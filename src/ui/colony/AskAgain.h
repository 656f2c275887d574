#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace orefall {

/// In the very tick of its end a countdown is over, but the rules still see it running: asking at once would not end.
inline Routine coAskAgain(std::function<void()> ask)
{
    co_await nextFrame();
    ask();
}

} // namespace orefall
