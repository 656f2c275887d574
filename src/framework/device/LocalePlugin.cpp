/*
 * Settles on one language from the caller's choice or the device's locale and reports it through a
 * callback. Both ways end in `setGameLanguage`, which uses the callback up, so `setLanguage`
 * relies on an earlier `initialize`.
 */
#include "framework/device/LocalePlugin.h"

#include "framework/core/Logx.h"
#include "framework/core/SystemHelper.h"
#include "platform/Device.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(LocalePlugin);

void LocalePlugin::describe(Fields& fields)
{
    fields("m_validLanguages", m_validLanguages);
}

void LocalePlugin::initialize(eLanguage language, std::function<void(eLanguage)> callback)
{
    if (!Logx::check(callback != nullptr, "callback is null"))
        return;
    m_callback = std::move(callback);
    if (language == eLanguage::None)
        startRoutine(coAskDevice());
    else
        setGameLanguage(language);
}

Routine LocalePlugin::coAskDevice()
{
    co_await nextFrame();
    const platform::Locale::Info locale = platform::Device::locale().current();
    const std::string answer = locale.language + "/" + locale.country + "/" + locale.script;
    setCountry(answer);
    setLanguage(answer);
}

void LocalePlugin::setLanguage(std::string_view text)
{
    const std::vector<std::string> parts = SystemHelper::fsplit(text, '/');
    // These two are read from the locale's own language code; the rest is left to
    // `LanguageHelper`. An answer of "ms/MY/Latn" has "ms" as its first part and so gives `My`.
    if (parts.size() == 3 && parts[0] == "hi")
        setGameLanguage(eLanguage::Hi);
    else if (parts.size() == 3 && parts[0] == "ms")
        setGameLanguage(eLanguage::My);
    else
        setGameLanguage(LanguageHelper::getDeviceLanguage());
}

void LocalePlugin::setCountry(std::string_view text)
{
    Logx::trace("Locale country {0}", text);
    // Only logs and checks the form; nothing is stored, and the language does not depend on it.
    Logx::check(SystemHelper::fsplit(text, '/').size() == 3, "Invalid locale country {0}", text);
}

void LocalePlugin::setGameLanguage(eLanguage language)
{
    LanguageHelper::setLanguage(getValidLanguage(language));
    // Emptied before the call, so the callback may run `initialize` again. It receives the
    // language now in force, which can differ from the requested one.
    std::exchange(m_callback, {})(LanguageHelper::language());
}

eLanguage LocalePlugin::getValidLanguage(eLanguage language) const
{
    return std::ranges::count(m_validLanguages, language) > 0 ? language : eLanguage::En;
}

} // namespace CorvaneHelper
