#include "framework/device/LocalePlugin.h"

#include "framework/core/Logx.h"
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
    Logx::trace("Locale country {0}", locale.country);
    setLanguage(locale.language);
}

void LocalePlugin::setLanguage(std::string_view code)
{
    if (code == "hi")
        setGameLanguage(eLanguage::Hi);
    else if (code == "ms")
        setGameLanguage(eLanguage::My);
    else
        setGameLanguage(LanguageHelper::getDeviceLanguage());
}

void LocalePlugin::setGameLanguage(eLanguage language)
{
    LanguageHelper::setLanguage(getValidLanguage(language));
    std::exchange(m_callback, {})(LanguageHelper::language());
}

eLanguage LocalePlugin::getValidLanguage(eLanguage language) const
{
    return std::ranges::count(m_validLanguages, language) > 0 ? language : eLanguage::En;
}

} // namespace CorvaneHelper
