/*
 * Names the fields of the shared settings, applies the debug switch to the loggers and looks up
 * advert networks and devices. A caller finds a network by type first and then asks it for the
 * device.
 */
#include "data/settings/BaseSettings.h"

#include "engine/core/Log.h"

namespace CorvaneHelper {

void BaseAESSettings::describe(Fields& fields)
{
    fields("table", table)("localData", localData);
}

void BaseDebugSettings::Log::describe(Fields& fields)
{
    fields("level", level)("filter", filter);
}

void BaseDebugSettings::describe(Fields& fields)
{
    fields("m_isDebug", isDebug)("m_log", log)("m_language", language);
}

void BaseGameSettings::App::describe(Fields& fields)
{
    fields("privacyUrl", privacyUrl)("helpMailAddress", helpMailAddress)("cloudFileName", cloudFileName);
    fields("facebookUrl", facebookUrl)("screenShotFileName", screenShotFileName)("galleryFileName", galleryFileName);
    fields("icloudPlayedTime", icloudPlayedTime)("iosRestoreAllData", iosRestoreAllData);
}

void BaseGameSettings::describe(Fields& fields)
{
    fields("m_app", app);
}

void BaseAdSettings::AdFormat::describe(Fields& fields)
{
    fields("bannerId", bannerId)("interstitialId", interstitialId)("rewardId", rewardId)("nativeId", nativeId);
}

void BaseAdSettings::AdDevice::describe(Fields& fields)
{
    fields("deviceType", deviceType)("appId", appId)("production", production)("test", test);
}

void BaseAdSettings::AdNetwork::describe(Fields& fields)
{
    fields("isEnable", isEnable)("type", type)("devices", devices);
}

void BaseAdSettings::describe(Fields& fields)
{
    fields("m_isTestId", isTestId)("m_isTestDevice", isTestDevice)("m_ads", ads);
}

void BaseDebugSettings::apply() const
{
    // Goes straight to the engine's log, because the level of `Logx` is only set below.
    engine::Log::info(formatText("Is Debug {0}", isDebug));
    Debugx::setActive(isDebug);
    // With the switch off, the configured `log.level` has no effect and the filter stays as it
    // was.
    Logx::setLevel(isDebug ? log.level : Logx::eLevel::Off);
    if (isDebug)
        Logx::setFilter(log.filter);
}

const BaseAdSettings::AdDevice* BaseAdSettings::AdNetwork::findDevice(eDevice deviceType) const
{
    // The first match wins if a device is listed twice. The pointer leads into `devices` and must
    // not outlive a change to that list.
    const auto found = std::ranges::find(devices, deviceType, &AdDevice::deviceType);
    return Logx::check(found != devices.end(), "Failed find ad device {0}", deviceType) ? &*found : nullptr;
}

const BaseAdSettings::AdNetwork* BaseAdSettings::findNetwork(eAdNetwork type) const
{
    // `isEnable` is not looked at, so a disabled network is returned too. Unlike `findDevice`, a
    // miss is silent.
    const auto found = std::ranges::find(ads, type, &AdNetwork::type);
    return found == ads.end() ? nullptr : &*found;
}

} // namespace CorvaneHelper
