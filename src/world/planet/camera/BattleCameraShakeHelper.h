#pragma once

#include "data/settings/GameSettings.h"
#include "engine/scene/Routine.h"
#include "framework/core/NonMonoSingleton.h"

namespace orefall {

/// Shakes the main camera. A stronger shake replaces the running one, an equal one lengthens it, a weaker one is lost.
class BattleCameraShakeHelper : public NonMonoSingleton<BattleCameraShakeHelper> {
public:
    using Data = GameSettings::Battle::CameraShake::Data;
    using Callback = std::function<void()>;

    /// Forgets a shake that the last scene's end cut off.
    void initialize();

    void playCriticalDamage();
    void playDeadMercenary();
    void playRushingAlien(float playTime, Callback doneCallback);
    /// Refuses all other shakes for the rest of the visit.
    void playNuclearExplosion();
    void play(const Data& data) { playNormalPlanetCamera(data, {}); }
    /// Calls back only if this shake starts and runs to its end.
    void playNormalPlanetCamera(const Data& data, Callback doneCallback);

private:
    void startShakeCamera(const Data& data, Callback doneCallback);
    void stopShakeCamera() { std::exchange(m_coShakeCamera, {}).stop(); }
    Routine coShakeCamera(Data data, Callback doneCallback);
    Routine coShakeInTurn(std::vector<Data> shakes);

    Data m_playingData;
    RoutineHandle m_coShakeCamera;
    bool m_isEnd = false;
};

} // namespace orefall
