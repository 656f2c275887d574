/*
 * Shakes the main camera by giving its node a random local offset each frame, scaled by a curve
 * over the shake's time. playNormalPlanetCamera compares a request with the running shake in
 * m_playingData: a stronger one replaces it, an equal one lengthens it and a weaker one is
 * dropped. Nuclear explosions skip that comparison and play their list in turn.
 */
#include "world/planet/camera/BattleCameraShakeHelper.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/numbers/MathHelper.h"
#include "framework/routines/CoroutineHelper.h"

namespace orefall {

namespace {

// Works out as sin(degrees) minus half the amplitude: amplitude 0.5 with a random 0.5 gives 90
// degrees and 0.75. Zero amplitude gives zero.
float randomSwing(float amplitude)
{
    const float degrees = amplitude * Random::cosmetic().value() * 360;
    return (2 * std::sin(glm::radians(degrees)) - amplitude) * 0.5f;
}

} // namespace

void BattleCameraShakeHelper::initialize()
{
    stopShakeCamera();
    m_playingData.clear();
    m_isEnd = false;
}

void BattleCameraShakeHelper::playCriticalDamage()
{
    play(GameSettings::instance()->battle.cameraShake.criticalDamage);
}

void BattleCameraShakeHelper::playDeadMercenary()
{
    play(GameSettings::instance()->battle.cameraShake.deadMercenary);
}

void BattleCameraShakeHelper::playRushingAlien(float playTime, Callback doneCallback)
{
    Data rush = GameSettings::instance()->battle.cameraShake.alienRush;
    rush.time = playTime;
    playNormalPlanetCamera(rush, std::move(doneCallback));
}

void BattleCameraShakeHelper::playNuclearExplosion()
{
    // On the planet, this turns away later requests to playNormalPlanetCamera until initialize
    // runs again.
    if (GameSceneHelper::instance()->isCurrentScene(eScene::NormalPlanet))
        m_isEnd = true;
    stopShakeCamera();
    CoroutineHelper::instance()->start(coShakeInTurn(GameSettings::instance()->battle.cameraShake.nuclearExplosions));
}

void BattleCameraShakeHelper::playNormalPlanetCamera(const Data& data, Callback doneCallback)
{
    if (m_isEnd)
        return;

    if (m_playingData.intensity < data.intensity) {
        stopShakeCamera();
        startShakeCamera(data, std::move(doneCallback));
    } else if (MathHelper::isEqual(m_playingData.intensity, data.intensity)) {
        m_playingData.time += data.time;
    }
}

void BattleCameraShakeHelper::startShakeCamera(const Data& data, Callback doneCallback)
{
    m_coShakeCamera = CoroutineHelper::instance()->start(coShakeCamera(data, std::move(doneCallback)));
}

Routine BattleCameraShakeHelper::coShakeCamera(Data data, Callback doneCallback)
{
    m_playingData.set(data);
    const Ref<Camera> camera = Camera::main();
    // The time is read afresh each frame, because an equal request may lengthen it. Without a
    // camera the loop is skipped, yet the callback still runs.
    for (float elapsed = 0; camera && elapsed < m_playingData.time;) {
        elapsed += Time::delta();
        const float t = std::min(elapsed / m_playingData.time, 1.0f);
        const float amplitude = m_playingData.shakeCurve.evaluate(t) * m_playingData.intensity;
        camera->node().setLocalPosition({randomSwing(amplitude), randomSwing(amplitude), randomSwing(amplitude)});
        co_await nextFrame();
    }

    // Cleared before the callback, so a shake requested there is not measured against this
    // finished one.
    m_playingData.clear();
    if (camera)
        camera->node().setLocalPosition(Vec3(0));
    if (doneCallback)
        doneCallback();
}

Routine BattleCameraShakeHelper::coShakeInTurn(std::vector<Data> shakes)
{
    for (const Data& shake : shakes) {
        startShakeCamera(shake, {});
        co_await RoutineHandle(m_coShakeCamera);
    }
}

} // namespace orefall
