#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

ENUM(eLanguage, Kr, En, Jp, Cn, Tw, Vn, Th, Ru, Id, Es, Pt, De, Tr, Hi, Fr, My, It, None = 100);

/// The game's current language. It picks the string table's column, so it is set before the tables load.
namespace LanguageHelper {
eLanguage language();
void setLanguage(eLanguage language);
/// English for a language that the game lacks. Hindi and Malay are never chosen this way.
eLanguage getDeviceLanguage();
} // namespace LanguageHelper

/// The options' keys in the preference store, spelled as they are stored.
namespace PlayerPrefsKey {
inline constexpr const char* Language = "Language";
inline constexpr const char* Bgm = "Bgm";
inline constexpr const char* Sfx = "sfx";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* GrahpicQualityLevel = "GrahpicQualityLevel";
} // namespace PlayerPrefsKey

} // namespace CorvaneHelper
