#pragma once

#include "engine/scene/Component.h"
#include "framework/text/Language.h"

namespace CorvaneHelper {

/// Settles the game's language at the start: the stored one, or else the device's.
class LocalePlugin : public Component {
public:
    void describe(Fields& fields) override;

    /// For `None` the device is asked and the answer comes on a later frame; otherwise it comes at once.
    void initialize(eLanguage language, std::function<void(eLanguage)> callback);
    /// English for a language that the game does not offer.
    eLanguage getValidLanguage(eLanguage language) const;
    /// The device's answers, in three parts: "language/country/script".
    void setLanguage(std::string_view text);
    void setCountry(std::string_view text);

private:
    Routine coAskDevice();
    void setGameLanguage(eLanguage language);

    std::vector<eLanguage> m_validLanguages;
    std::function<void(eLanguage)> m_callback;
};

} // namespace CorvaneHelper
