/*
 * Sets the volumes from the saved options and answers the base class's questions about a sound
 * from its table row.
 */
#include "app/services/GameSoundHelper.h"

#include "data/tables/GameTableHelper.h"
#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"

namespace orefall {

REGISTER_COMPONENT(GameSoundHelper);

void GameSoundHelper::initialize()
{
    // If the request fails, both volumes stay as they were.
    if (const auto res = tryRequest(Req_GetGameOption{})) {
        setBgmVolume(res->localGameOption->isBgmOn() ? 1 : 0);
        setSfxVolume(res->localGameOption->isSfxOn() ? 1 : 0);
    }
}

std::string GameSoundHelper::getClipPath(int soundId)
{
    // The sound's row names a resource, whose row in turn gives the path.
    return tables().getResourcePath(getRow<SoundRow>(soundId)->m_resourceId);
}

std::string GameSoundHelper::getClipName(int soundId)
{
    return tables().getResourceName(getRow<SoundRow>(soundId)->m_resourceId);
}

float GameSoundHelper::getVolume(int soundId)
{
    return getRow<SoundRow>(soundId)->m_volume;
}

bool GameSoundHelper::isLoop(int soundId)
{
    return getRow<SoundRow>(soundId)->m_isLoop;
}

} // namespace orefall
