/*
 * Builds the text of a cloud save and puts one back. The app's version stays readable in the outer
 * JSON, while the records and the options are encrypted blocks inside it, each made and restored
 * by its own helper.
 */
#include "data/save/CloudDataParser.h"

#include "data/JsonHelper.h"
#include "data/PlayerPrefsHelper.h"
#include "data/save/LocalDataHelper.h"
#include "engine/core/Log.h"
#include "platform/Device.h"

namespace CorvaneHelper {

std::string CloudDataParser::getData(const Crypto& crypto)
{
    return JsonHelper::toJson(Data{platform::Device::app().version, LocalDataHelper::instance()->getCloudData(crypto),
                                   PlayerPrefsHelper::instance()->getCloudData(crypto)});
}

bool CloudDataParser::setData(std::string_view cryptData, const Crypto& crypto)
{
    try {
        // The outer text is parsed without the key, as only its blocks are encrypted.
        const auto data = JsonHelper::fromJson<Data>(cryptData);
        // Only read here, so that damage in the options shows before the records are replaced.
        JsonHelper::fromJson<PlayerPrefsHelper::BaseCloudData>(data.prefs, crypto);
        LocalDataHelper::instance()->setCloudData(data.localData, crypto);
        PlayerPrefsHelper::instance()->setCloudData(data.prefs, crypto);
        return true;
    } catch (const std::exception& failure) {
        Log::warning(std::string("The cloud save cannot be restored: ") + failure.what());
        return false;
    }
}

void LocalDatas::save() const
{
    platform::Preferences::Changes changes;
    // If two entries have the same name, the later one wins.
    for (const LocalData& entry : datas)
        changes[entry.name] = entry.data;
    platform::Device::preferences().commit(changes);
}

std::string LocalDatas::toJson(const LocalDatas& localDatas, const Crypto& crypto)
{
    return JsonHelper::toJson(localDatas, crypto);
}

void LocalDatas::fromJson(std::string_view localData, const Crypto& crypto)
{
    // The whole text is parsed before `save` runs, so a damaged one throws with nothing written.
    JsonHelper::fromJson<LocalDatas>(localData, crypto).save();
}

} // namespace CorvaneHelper
