/*
 * Loads every sound description among the assets, each in its own attempt, so one failure does not
 * hide the next.
 */
#include "check-assets/AssetCheck.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

using namespace engine;

namespace {

void checkSounds(Findings& findings)
{
    for (const std::string& path : Assets::list("sounds", ".yaml"))
        findings.attempt([&] { AudioClip::find(path); });
}

const AssetCheck sounds("sounds", checkSounds);

} // namespace
