#pragma once

#include "data/enums/Sound.h"
#include "framework/sound/SoundHelper.h"

namespace orefall {

/// Music and effects by their row in the sound table, switched on and off by the saved options.
class GameSoundHelper : public DerivedSingleton<GameSoundHelper, SoundHelper> {
public:
    void initialize() override;

    using SoundHelper::playBgm;
    using SoundHelper::playShare;
    using SoundHelper::playSingle;
    using SoundHelper::stop;
    void playBgm(eBgm bgm) { playBgm(toInt(bgm)); }
    Clip playShare(eSfx sfx) { return playShare(toInt(sfx)); }
    Clip playSingle(eSfx sfx, bool isForce = false) { return playSingle(toInt(sfx), isForce); }
    void stop(eSfx sfx, bool isFadeIn = false) { stop(toInt(sfx), isFadeIn); }

protected:
    std::string getClipPath(int soundId) override;
    std::string getClipName(int soundId) override;
    float getVolume(int soundId) override;
    bool isLoop(int soundId) override;
};

} // namespace orefall
