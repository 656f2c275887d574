/*
 * Looks the user up afresh on each call, by the helper's `mediaType`, and answers a fallback when
 * there is none.
 */
#include "app/services/device/GameSocialHelper.h"

namespace orefall {

REGISTER_COMPONENT(GameSocialHelper);

Ptr<Sprite> GameSocialHelper::getProfile() const
{
    const Ptr<const SocialUser> user = getUser(mediaType);
    return user ? user->profile : nullptr;
}

std::string GameSocialHelper::getName() const
{
    const Ptr<const SocialUser> user = getUser(mediaType);
    return user ? user->name : "Unknown";
}

} // namespace orefall
