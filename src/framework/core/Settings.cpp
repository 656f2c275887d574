/*
 * Fills settings records from YAML assets and carries the debug record over to the log. Each
 * record names its fields in describe, which readAsset relies on when load hands it a new object.
 */
#include "framework/core/Settings.h"

#include "engine/core/Log.h"
#include "engine/scene/Frame.h"

namespace CorvaneHelper {

namespace {
AssetCache<SettingsAsset> sharedSettings;
[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] { sharedSettings = {}; });
} // namespace

AssetCache<SettingsAsset>& SettingsAsset::cache() { return sharedSettings; }

bool SettingsAsset::readAsset(std::string_view name)
{
    const std::optional<Value> source = Assets::readYaml(formatText("settings/{0}.yaml", name));
    // An asset that exists but is null leaves the record as constructed and still counts as found,
    // so load returns it.
    if (source && !source->isNull())
        fromValue(*source, *this, ReadContext::eUnknownFields::Refuse);
    return source.has_value();
}

void BaseDebugSettings::describe(Fields& fields)
{
    fields("m_isDebug", m_isDebug)("m_log", m_log)("m_language", m_language);
}

void BaseDebugSettings::apply()
{
    // The prefix is needed because plain Log means the nested struct here. This line bypasses
    // Logx, so turning Logx off doesn't silence it.
    engine::Log::info(formatText("Is Debug {0}", m_isDebug));
    Debugx::setActive(m_isDebug);
    Logx::setLevel(m_isDebug ? m_log.level : Logx::eLevel::Off);
    if (m_isDebug)
        Logx::setFilter(m_log.filter);
}

void BaseGameSettings::App::describe(Fields& fields)
{
    fields("privacyUrl", privacyUrl)("facebookUrl", facebookUrl)("helpMailAddress", helpMailAddress);
    fields("screenShotFileName", screenShotFileName)("galleryFileName", galleryFileName);
    fields("icloudPlayedTime", icloudPlayedTime)("iosRestoreAllData", iosRestoreAllData);
    fields("cloudFileName", cloudFileName);
}

void BaseGameSettings::describe(Fields& fields) { fields("m_app", m_app); }

} // namespace CorvaneHelper
