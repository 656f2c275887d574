/*
 * Applies the saved graphic quality to the screen when a scene initializes, and keeps the present
 * settings if the options cannot be had.
 */
#include "app/services/scenes/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"

namespace orefall {

REGISTER_COMPONENT(GameScene);

void GameScene::setQualitySettings()
{
    const auto res = tryRequest(Req_GetGameOption{});
    if (!res)
        return;
    const auto quality = static_cast<eQuality>(res->localGameOption->graphicQuality());
    Screen::setQuality(quality);
    // Only low quality touches the camera; nothing here turns antialiasing back on.
    if (const Ref<Camera> camera = Camera::main(); camera && quality == eQuality::Low)
        camera->setAntialiased(false);
}

} // namespace orefall
