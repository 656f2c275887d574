#pragma once

#include "framework/core/NonMonoSingleton.h"

#include <string>

namespace CorvaneHelper {

/// The sound, vibration and graphics switches of the preference store. All are on until `initialize` has read them.
class OptionHelper : public NonMonoSingleton<OptionHelper> {
public:
    /// Reads the switches, and pauses the music and the effects that are off.
    virtual void initialize();
    virtual void getPrefValues();

    bool isBgmOn() const { return m_isBgmOn; }
    bool isSfxOn() const { return m_isSfxOn; }
    bool isVibrationOn() const { return m_isVibrationOn; }
    /// -1 until it is read.
    int graphicQualityLevel() const { return m_graphicQualityLevel; }

    void setBgmOn(bool isOn);
    void setSfxOn(bool isOn);
    void setVibrationOn(bool isOn);

    bool getBool(const std::string& key, bool defaultValue = false) const;
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);

private:
    bool m_isBgmOn = true;
    bool m_isSfxOn = true;
    bool m_isVibrationOn = true;
    int m_graphicQualityLevel = -1;
};

} // namespace CorvaneHelper
