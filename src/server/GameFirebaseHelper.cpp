/*
 * Fills the number slots of an event name, then logs the result.
 */
#include "server/GameFirebaseHelper.h"

#include <fmt/format.h>

namespace orefall {

void GameFirebaseHelper::logNumbered(std::string_view format, int first, int second)
{
    logEvent(fmt::format(fmt::runtime(format), first, second));
}

} // namespace orefall
