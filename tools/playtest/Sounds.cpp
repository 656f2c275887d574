// What a player would hear.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/sound/SoundHelper.h"
#include "playtest/Player.h"

using namespace CorvaneHelper;

namespace playtest {
namespace {

const Condition
    heard("heard CLIP", "Music or a single effect of that name is playing, and not muted", [](Words& words) {
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : SoundHelper::instance()->node().findAllInChildren<AudioSource>()) {
            // Zero volume counts as muted here. A source without a clip is left out before its
            // name is read, and two sources that play the same clip list it twice.
            if (source->clip() && source->isPlaying() && source->volume() > 0)
                names.push_back(source->clip()->name());
        }
        // The whole name must match: "Theme" does not find "Theme2".
        return Verdict{std::ranges::count(names, words.text()) > 0, fmt::format("playing: {}", fmt::join(names, ", "))};
    });

} // namespace
} // namespace playtest
