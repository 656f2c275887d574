#pragma once

#include "framework/device/SocialHelper.h"

namespace orefall {

/// The signed-in player, for the screens.
class GameSocialHelper : public DerivedSingleton<GameSocialHelper, SocialHelper> {
public:
    bool isLoggedIn() const { return SocialHelper::isLoggedIn(mediaType); }
    /// Empty without a user or a picture.
    Ptr<Sprite> getProfile() const;
    /// "Unknown" without a user.
    std::string getName() const;
};

} // namespace orefall
