/*
 * Stores typed settings on top of the integers, floats and texts of the device's preference store.
 * Booleans are kept as the integers 0 and 1, and vectors as JSON text. Writes go through `commit`,
 * which keeps a storage failure from reaching the caller. The option block of a cloud save is
 * copied from and to the entries that `OptionHelper` uses.
 */
#include "data/PlayerPrefsHelper.h"

#include "data/JsonHelper.h"
#include "engine/core/Log.h"
#include "framework/text/Language.h"
#include "platform/Device.h"

namespace CorvaneHelper {

using platform::Device;

namespace {

// A failure ends here as a log entry, so the setters return normally even when nothing was stored.
void commit(const platform::Preferences::Changes& changes)
{
    try {
        Device::preferences().commit(changes);
    } catch (const platform::StorageError& failure) {
        Log::error(failure.what());
    }
}

} // namespace

void PlayerPrefsHelper::BaseCloudData::describe(Fields& fields)
{
    // These names are the keys of the stored form. After renaming one, `JsonHelper::fromJson`
    // would ignore the old key and leave the member at its default.
    fields("AutoGpgGameCentreLogin", AutoGpgGameCentreLogin)("Bgm", Bgm)("Sfx", Sfx)("Vibration", Vibration);
    fields("Language", Language)("GrahpicQualityLevel", GrahpicQualityLevel);
}

bool PlayerPrefsHelper::hasKey(const Key& key) const
{
    return Device::preferences().has(key.text);
}

int PlayerPrefsHelper::getInt(const Key& key, int defaultValue) const
{
    return Device::preferences().getInt(key.text, defaultValue);
}

void PlayerPrefsHelper::setInt(const Key& key, int value)
{
    commit({{key.text, value}});
}

bool PlayerPrefsHelper::getBool(const Key& key, bool defaultValue) const
{
    // The default passes through the same 0 or 1 coding. A stored 2 reads as false, even when the
    // default is true.
    return getInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsHelper::setBool(const Key& key, bool value)
{
    setInt(key, value ? 1 : 0);
}

float PlayerPrefsHelper::getFloat(const Key& key, float defaultValue) const
{
    return Device::preferences().getFloat(key.text, defaultValue);
}

void PlayerPrefsHelper::setFloat(const Key& key, float value)
{
    commit({{key.text, value}});
}

std::string PlayerPrefsHelper::getString(const Key& key, std::string_view defaultValue) const
{
    return Device::preferences().getText(key.text, defaultValue);
}

void PlayerPrefsHelper::setString(const Key& key, std::string value)
{
    commit({{key.text, std::move(value)}});
}

Vec3 PlayerPrefsHelper::getVector3(const Key& key) const
{
    const std::string json = getString(key);
    // An absent entry never reaches the parser. Text that is present but damaged makes `fromJson`
    // throw `DataError` to the caller.
    return json.empty() ? Vec3(0) : JsonHelper::fromJson<Vec3>(json);
}

void PlayerPrefsHelper::setVector3(const Key& key, Vec3 value)
{
    setString(key, JsonHelper::toJson(value));
}

bool PlayerPrefsHelper::incInt(const Key& key, int maxValue)
{
    const int value = getInt(key);
    // With a maximum of 3, an entry of 2 becomes 3 and gives true, and the next call changes
    // nothing and gives false. An absent entry counts from 0.
    if (value >= maxValue)
        return false;
    setInt(key, value + 1);
    return true;
}

std::string PlayerPrefsHelper::getCloudData(const Crypto& /*crypto*/)
{
    Logx::error("Need override getCloudData()");
    return {};
}

void PlayerPrefsHelper::setCloudData(const std::string& /*data*/, const Crypto& /*crypto*/)
{
    Logx::error("Need override setCloudData()");
}

void PlayerPrefsHelper::getCloudData(BaseCloudData& block) const
{
    // The defaults of true match those in `OptionHelper::getPrefValues`, so an option that was
    // never touched is saved as on, although the block's members start as false.
    block.Bgm = getBool(PlayerPrefsKey::Bgm, true);
    block.Sfx = getBool(PlayerPrefsKey::Sfx, true);
    block.Vibration = getBool(PlayerPrefsKey::Vibration, true);
    block.GrahpicQualityLevel = getInt(PlayerPrefsKey::GrahpicQualityLevel);
}

void PlayerPrefsHelper::setCloudData(const BaseCloudData& block)
{
    // The four entries go into a single commit. This changes the store only: `OptionHelper` keeps
    // its old values until `getPrefValues` runs again.
    commit({{PlayerPrefsKey::Bgm, static_cast<int>(block.Bgm)},
            {PlayerPrefsKey::Sfx, static_cast<int>(block.Sfx)},
            {PlayerPrefsKey::Vibration, static_cast<int>(block.Vibration)},
            {PlayerPrefsKey::GrahpicQualityLevel, block.GrahpicQualityLevel}});
}

} // namespace CorvaneHelper
