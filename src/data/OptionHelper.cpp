/*
 * Keeps the option switches in memory in step with the preference store and the sound player.
 * `initialize` loads them and applies the sound switches, and the switch setters update the member
 * and the stored entry together. Access to the store goes through `PlayerPrefsHelper`.
 */
#include "data/OptionHelper.h"

#include "data/PlayerPrefsHelper.h"
#include "framework/sound/SoundHelper.h"
#include "framework/text/Language.h"

namespace CorvaneHelper {

void OptionHelper::initialize()
{
    getPrefValues();
    // Only a switch that is off causes a call, so running this again does not resume sound that
    // was paused before.
    if (!m_isBgmOn)
        SoundHelper::instance()->setPauseBgm(true);
    if (!m_isSfxOn)
        SoundHelper::instance()->setPauseSfx(true);
}

void OptionHelper::getPrefValues()
{
    m_isBgmOn = getBool(PlayerPrefsKey::Bgm, true);
    m_isSfxOn = getBool(PlayerPrefsKey::Sfx, true);
    m_isVibrationOn = getBool(PlayerPrefsKey::Vibration, true);
    // No default is passed, so an absent entry gives 0 here, not the -1 that the member starts
    // with.
    m_graphicQualityLevel = getInt(PlayerPrefsKey::GrahpicQualityLevel);
}

void OptionHelper::setBgmOn(bool isOn)
{
    m_isBgmOn = isOn;
    setBool(PlayerPrefsKey::Bgm, isOn);
    // The player is told whether to pause, hence the inverted value.
    SoundHelper::instance()->setPauseBgm(!isOn);
}

void OptionHelper::setSfxOn(bool isOn)
{
    m_isSfxOn = isOn;
    setBool(PlayerPrefsKey::Sfx, isOn);
    SoundHelper::instance()->setPauseSfx(!isOn);
}

void OptionHelper::setVibrationOn(bool isOn)
{
    m_isVibrationOn = isOn;
    setBool(PlayerPrefsKey::Vibration, isOn);
}

bool OptionHelper::getBool(const std::string& key, bool defaultValue) const
{
    return PlayerPrefsHelper::instance()->getBool(key, defaultValue);
}

void OptionHelper::setBool(const std::string& key, bool value)
{
    PlayerPrefsHelper::instance()->setBool(key, value);
}

int OptionHelper::getInt(const std::string& key, int defaultValue) const
{
    return PlayerPrefsHelper::instance()->getInt(key, defaultValue);
}

void OptionHelper::setInt(const std::string& key, int value)
{
    PlayerPrefsHelper::instance()->setInt(key, value);
}

} // namespace CorvaneHelper
