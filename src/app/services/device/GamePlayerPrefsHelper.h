#pragma once

#include "data/PlayerPrefsHelper.h"

namespace orefall {

/// Puts the player's options, but not the language, into a cloud save and takes them out again.
class GamePlayerPrefsHelper : public DerivedSingleton<GamePlayerPrefsHelper, PlayerPrefsHelper> {
public:
    using CloudData = BaseCloudData;

    std::string getCloudData(const Crypto& crypto) override;
    void setCloudData(const std::string& data, const Crypto& crypto) override;
};

} // namespace orefall
