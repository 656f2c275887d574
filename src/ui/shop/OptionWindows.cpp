/*
 * Drives the option windows of a planet and of the colony, and the language list opened from the
 * latter. A window asks for the saved options as it initializes, and the reply goes through the
 * virtual setOption, which keeps the record and fills the switches. From then on a handler edits
 * that one shared record, applies what takes effect directly, and calls requestSetGameOption to
 * save it and pass it to GameOptionHelper. setOption therefore has to run before any handler.
 * Quitting a battle, changing the graphic quality and choosing a language add steps of their own.
 */
#include "app/services/GameOptionHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/PlayerPrefsHelper.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "framework/core/SystemHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIButtons.h"
#include "model/colony/TransportHubs.h"
#include "model/records/PlayerRecords.h"
#include "platform/Device.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/shop/ColonyOptionCloudData.h"
#include "ui/shop/ShopWindowData.h"
#include "ui/tutorial/UITutorialHelper.h"

namespace orefall {

/// The switches that the colony and the planets have in common.
class UIOptionWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_bgm", m_bgm)("m_sfx", m_sfx)("m_damageText", m_damageText)("m_battleEffect", m_battleEffect);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onBgm", &UIOptionWindow::onBgm)("onSfx", &UIOptionWindow::onSfx);
        methods("onDamageText", &UIOptionWindow::onDamageText)("onBattleEffect", &UIOptionWindow::onBattleEffect);
    }

    // The reply is handed to the virtual setOption, so a derived window fills its extra widgets by
    // overriding that method and needs no request of its own.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        GameLocalDataHelper::requestGetGameOption([this](const Ptr<LocalGameOption>& option) { setOption(option); });
    }

protected:
    // Keeps the record itself, which the handlers later edit in place. An override has to call
    // this one first, since it sets m_localGameOption.
    virtual void setOption(const Ptr<LocalGameOption>& option)
    {
        m_localGameOption = option;
        m_bgm->initialize(option->isBgmOn());
        m_sfx->initialize(option->isSfxOn());
        m_damageText->initialize(option->isDamageTextOn());
        m_battleEffect->initialize(option->isBattleEffectOn());
    }

    // Sends the whole record, not just the switch that changed. On success the record in the reply
    // replaces the local one; on failure the edited local one stays.
    void requestSetGameOption()
    {
        if (const auto res = tryRequest(Req_SetGameOption{.localGameOption = m_localGameOption}))
            m_localGameOption = res->localGameOption;
        // Stands outside the if, so the choice takes effect in the running game even when the
        // request to save it failed.
        GameOptionHelper::instance()->setGameOption(*m_localGameOption);
    }

    // Null until setOption has run. Derived windows read and edit it too, and it may point to
    // another object after each save, so don't hold on to an older pointer.
    Ptr<LocalGameOption> m_localGameOption;

private:
    // The volume is set before the request, so the change is heard whatever the reply is. The
    // switch knows two levels only: on gives 1, off gives 0.
    void onBgm(bool isOn)
    {
        m_localGameOption->setBgmOn(isOn);
        GameSoundHelper::instance()->setBgmVolume(isOn ? 1 : 0);
        requestSetGameOption();
    }

    void onSfx(bool isOn)
    {
        m_localGameOption->setSfxOn(isOn);
        GameSoundHelper::instance()->setSfxVolume(isOn ? 1 : 0);
        requestSetGameOption();
    }

    // Unlike the sound switches, this one and onBattleEffect apply nothing themselves; the new
    // value reaches the game through GameOptionHelper in requestSetGameOption.
    void onDamageText(bool isOn)
    {
        m_localGameOption->setDamageTextOn(isOn);
        requestSetGameOption();
    }

    void onBattleEffect(bool isOn)
    {
        m_localGameOption->setBattleEffectOn(isOn);
        requestSetGameOption();
    }

    Ref<UIToggleButton> m_bgm, m_sfx, m_damageText, m_battleEffect;
};

/// The options on a planet, with a way to leave it.
class UINormalPlanetOptionWindow : public UIOptionWindow {
public:
    void expose(Methods& methods) override
    {
        UIOptionWindow::expose(methods);
        methods("onQuitBattle", &UINormalPlanetOptionWindow::onQuitBattle);
    }

private:
    /// Leaves at once. A defense left so is settled as lost when the colony loads, and a wormhole stage keeps nothing
    /// of it.
    void onQuitBattle()
    {
        // While a tutorial is active the button does nothing, so neither the hub nor the scene
        // changes.
        if (!UITutorialHelper::isInactive())
            return;
        // The data that the scene was loaded with tells which kind of battle is running and, for
        // an occupation, which hub it is fought over.
        const auto planet = SceneHelper::instance()->sceneLoadData().cast<NormalPlanetSceneLoadData>();
        // The other modes go straight to leaving. For an occupation the hub's status is dealt with
        // first, before the request to leave goes out.
        if (planet->normalPlanetMode == eNormalPlanetMode::Occupation)
            readyForAnotherOccupation(planet->transportHubId);
        GameLocalDataHelper::requestLeaveNormalPlanet();
    }

    /// An occupation broken off leaves its hub as a restart would, so that its planet can be attacked again.
    static void readyForAnotherOccupation(int transportHubId)
    {
        // Hubs are requested by colony, so the hub's table row is read first to learn its colony,
        // and the hub is then picked out of the reply by its id.
        const auto res =
            tryRequest(Req_GetTransportHubs{.colonyId = getRow<TransportHubRow>(transportHubId)->m_colonyId});
        const auto hub = res ? res->transportHubs->findMember(transportHubId) : nullptr;
        // A failed request and a hub missing from the reply both end here with the status
        // untouched. onQuitBattle still goes on to leave the planet.
        if (!hub)
            return;
        // statusAfterUnfinishedBattle maps the present status to the one to leave behind. If it
        // gives back the same status, no request is sent.
        const eTransportHubStatus after = LocalTransportHub::statusAfterUnfinishedBattle(hub->status());
        if (after != hub->status())
            GameLocalDataHelper::requestSetTransportHubStatus(transportHubId, after);
    }
};

/// All the options: also graphics, language, the cloud save, privacy and contact.
class UIColonyOptionWindow : public UIOptionWindow {
public:
    void describe(Fields& fields) override
    {
        UIOptionWindow::describe(fields);
        fields("m_graphicQuality", m_graphicQuality)("m_umpPrivacyOptionsForm", m_umpPrivacyOptionsForm);
        fields("m_language", m_language)("m_version", m_version);
    }

    void expose(Methods& methods) override
    {
        using Self = UIColonyOptionWindow;
        UIOptionWindow::expose(methods);
        methods("onGraphicQuality", &Self::onGraphicQuality)("onLanguage", &Self::onLanguage);
        methods("onSaveCloudData", &Self::onSaveCloudData)("onLoadCloudData", &Self::onLoadCloudData);
        methods("onPrivacy", &Self::onPrivacy)("onContactUs", &Self::onContactUs)("onDebugMax", &Self::onDebugMax);
        methods("onShowUmpPrivacyOptionsForm", &Self::onShowUmpPrivacyOptionsForm);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIOptionWindow::initialize(data);
        // The entry for the consent form shows only where the adverts service reports a regulated
        // region; elsewhere its node is switched off.
        m_umpPrivacyOptionsForm->setActive(platform::Device::adverts().isRegulatedRegion());
    }

    // Compares the quality now with the one at opening, not whether the buttons were touched.
    // Opened at Medium, changed and set back to Medium, the window closes without a message; left
    // at another value, it first tells the player about the restart.
    void onClose() override
    {
        if (m_localGameOption->graphicQuality() == m_oriGraphicQuality) {
            UIOptionWindow::onClose();
            return;
        }
        // The window closes from the message box's callback. It has to call the base onClose
        // there: this override would find the same difference again and open the box once more.
        gameUI().openCenterMsgBox(StringHelper::get("information"), StringHelper::get("change_quality_game_restart"),
                                  bound([this] { UIOptionWindow::onClose(); }));
    }

private:
    // Reached from the base initialize through its callback. The quality is copied by value
    // because onGraphicQuality edits the record in place, and onClose would otherwise compare the
    // record with itself.
    void setOption(const Ptr<LocalGameOption>& option) override
    {
        UIOptionWindow::setOption(option);
        m_oriGraphicQuality = option->graphicQuality();
        m_graphicQuality->initialize(toInt(m_oriGraphicQuality));
        m_language.setText(StringHelper::get(LanguageHelper::language()));
        m_version.setText(StringHelper::getVersion());
    }

    // The button's index is cast to both eGraphicQuality and eQuality, so the order of the buttons
    // and the values of the two enums must agree. A new level has to be added to all three at the
    // same position.
    void onGraphicQuality(int index)
    {
        m_localGameOption->setGraphicQuality(static_cast<eGraphicQuality>(index));
        // Comes before prepareWindowModels, which has to prepare for the new quality rather than
        // the old one.
        Screen::setQuality(static_cast<eQuality>(index));
        // No loading screen follows, which would have made what the new quality draws windows' models with.
        if (Display::current())
            CameraPass::prepareWindowModels();
        requestSetGameOption();
    }

    // Serves windows that need nothing but their resource id. onLanguage builds its data itself
    // because it has a language to pass along.
    static void openOver(eResource window)
    {
        gameUI().openGameWindow(GameUIHelper::makeWindowData(window, UIWindowData::eInactiveCurrent::None));
    }

    void onLanguage()
    {
        const auto data = GameUIHelper::makeWindowData<UISelectLanguageWindowData>(
            eResource::UISelectLanguageWindow, UIWindowData::eInactiveCurrent::None);
        // Tells the list which entry to mark as the current one.
        data->language = LanguageHelper::language();
        gameUI().openGameWindow(data);
    }
    void onContactUs() { openOver(eResource::UIContactUsWindow); }
    void onPrivacy() { SystemHelper::openUrl(GameSettings::instance()->app.privacyUrl); }
    void onSaveCloudData() { ColonyOptionCloudData::askSave(); }
    void onLoadCloudData() { ColonyOptionCloudData::askLoad(); }
    void onShowUmpPrivacyOptionsForm() { platform::Device::adverts().showConsentForm(); }
    void onDebugMax() { platform::Device::adverts().showDebugger(); }

    Ref<UIToggleButtonGroup> m_graphicQuality;
    Ref<Node> m_umpPrivacyOptionsForm;
    TextSelector m_language, m_version;
    /// As it was when the window opened.
    eGraphicQuality m_oriGraphicQuality = eGraphicQuality::Medium;
};

/// A language's button, which restarts the game in it after asking.
class UISelectLanguageItem : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_bg", m_bg)("m_languageName", m_languageName); }
    void expose(Methods& methods) override { methods("onClick", &UISelectLanguageItem::onClick); }

    // Has to run before the item is used: language() and onClick both rely on m_language, which is
    // None until then. The node is named after the enum value, while the label shows the
    // translated text.
    void initialize(eLanguage language)
    {
        m_language = language;
        node().setName(std::string(enumName(language)));
        m_languageName.setText(StringHelper::get(language));
    }

    eLanguage language() const { return m_language; }
    void setBgColor(Color color) { m_bg->setColor(color); }

private:
    // Nothing changes until the player confirms. Cancelling leaves both the running language and
    // the stored one as they were.
    void onClick()
    {
        // Captures the language by value and not the item, so the callback doesn't depend on the
        // item still existing when the player answers.
        const auto restart = [language = m_language] {
            LanguageHelper::setLanguage(language);
            // Stored as the enum's number, so renumbering eLanguage would change what already
            // saved preferences mean. It is written before the restart window opens.
            PlayerPrefsHelper::instance()->setInt(PlayerPrefsKey::Language, toInt(language));
            gameUI().openRestartWindow(true);
        };
        gameUI().openOkCancelMsgBox(StringHelper::get("information"), StringHelper::get("change_language_game_restart"),
                                    restart);
    }

    Ref<Image> m_bg;
    TextSelector m_languageName;
    eLanguage m_language = eLanguage::None;
};

/// Lists every language, with the current one marked.
class UISelectLanguageWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_itemParent", m_itemParent)("m_selectBgColor", m_selectBgColor)("m_unselectBgColor",
                                                                                 m_unselectBgColor);
    }

    // Works without its own kind of data too: if the cast yields nothing, the language in use is
    // marked instead.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto languageData = data.as<UISelectLanguageWindowData>();
        m_oriLanguage = languageData ? languageData->language : LanguageHelper::language();
        for (const eLanguage language : enumValues<eLanguage>()) {
            // None stands for no language and gets no button.
            if (language == eLanguage::None)
                continue;
            m_items.push_back(GameResourceHelper::instance()->instantiate<UISelectLanguageItem>(
                eResource::UISelectLanguageItem, m_itemParent));
            m_items.back()->initialize(language);
        }
        // Must follow the loop, since it colors the items collected in m_items.
        selectLanguage(m_oriLanguage);
    }

private:
    // Recolors every item rather than just the old and new one, so no earlier mark can remain. A
    // language without an item, such as None, leaves all of them unmarked.
    void selectLanguage(eLanguage language)
    {
        m_selLanguage = language;
        for (const Ref<UISelectLanguageItem>& item : m_items)
            item->setBgColor(item->language() == language ? m_selectBgColor : m_unselectBgColor);
    }

    Ref<Node> m_itemParent;
    Color m_selectBgColor, m_unselectBgColor;
    eLanguage m_oriLanguage = eLanguage::None, m_selLanguage = eLanguage::None;
    std::vector<Ref<UISelectLanguageItem>> m_items;
};

// UIOptionWindow isn't registered, as it serves here only as the base of the two windows that are.
REGISTER_COMPONENT(UINormalPlanetOptionWindow);
REGISTER_COMPONENT(UIColonyOptionWindow);
REGISTER_COMPONENT(UISelectLanguageItem);
REGISTER_COMPONENT(UISelectLanguageWindow);

} // namespace orefall
