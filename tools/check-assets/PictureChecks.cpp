/*
 * Loads every sprite, portrait, texture and material among the assets and reports those that fail.
 * Each asset gets its own attempt, so one that throws becomes a fault and the rest are still
 * checked.
 */
#include "check-assets/AssetCheck.h"
#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Portrait.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

void checkSvg(const std::string& path, Findings& findings)
{
    constexpr float trialSize = 32;
    const Bitmap picture = Sprite::find(path)->paint(trialSize);
    // A single byte other than zero is enough to pass; a bitmap without bytes counts as blank too.
    if (std::ranges::all_of(picture.bytes, [](std::uint8_t byte) { return byte == 0; }))
        findings.fault("assets/sprites/" + path + ".svg: it is blank");
}

void checkPictures(Findings& findings)
{
    for (const std::string& path : Assets::list("sprites", ".svg"))
        findings.attempt([&] { checkSvg(path, findings); });
    // Posing goes a step further than reading, so errors that appear only then are caught as well.
    for (const std::string& path : Assets::list("sprites", ".yaml"))
        findings.attempt([&] { Portrait::read(*Assets::readYaml("sprites/" + path + ".yaml")).pose(); });
    for (const std::string& path : Assets::list("textures", ".yaml"))
        findings.attempt([&] { Texture::find(path); });
    for (const std::string& path : Assets::list("materials", ".yaml"))
        findings.attempt([&] { Material::find(path); });
}

const AssetCheck pictures("pictures", checkPictures);

} // namespace
