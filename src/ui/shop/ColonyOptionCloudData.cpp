/*
 * Saves to and loads from SocialCloud through a chain of callbacks: question, login, chosen
 * action, and a box with the outcome. Both entry points share this chain and differ in their texts
 * and the Action they pass. The lambdas hold the cloud's Ptr by value, so the object lives on
 * between the steps. The scene is blocked during login and load, and unblocked before a box opens.
 */
#include "ui/shop/ColonyOptionCloudData.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/device/SocialCloud.h"
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/UIMsgBox.h"
#include "ui/common/GameUIHelper.h"

namespace orefall::ColonyOptionCloudData {

namespace {

using Action = void (*)(const Ptr<SocialCloud>& cloud);
using eResult = SocialCloud::eResult;

Ref<UIMsgBox> tell(std::string body, GameUIHelper::Callback callback = {})
{
    return gameUI().openCenterMsgBox(StringHelper::get("information"), std::move(body), std::move(callback));
}

void setBlock(bool isBlock)
{
    postMsg<SetActiveSceneBlockMsg>(isBlock);
}

void save(const Ptr<SocialCloud>& cloud)
{
    cloud->save([](eResult result) {
        tell(StringHelper::get(result == eResult::SUCCESS ? "data_save_ok" : "data_save_error"));
    });
}

void onLoaded(eResult result)
{
    setBlock(false);
    if (result != eResult::SUCCESS) {
        tell(StringHelper::get("data_load_error"));
        return;
    }
    // The restart window opens from the box's callback, after the message was shown. The pause is
    // set only if a box was returned.
    if (const auto box = tell(StringHelper::get("data_load_ok"), [] { gameUI().openRestartWindow(false); }))
        box->setPause(true);
}

void load(const Ptr<SocialCloud>& cloud)
{
    // Offline, the question below could not be told from there being no save.
    if (cloud->isValid() != eResult::SUCCESS) {
        tell(StringHelper::get("data_load_error"));
        return;
    }
    setBlock(true);
    cloud->getSavedDataTime([cloud](const std::string& savedTime) {
        // When a save exists the block stays on, and onLoaded lifts it after the load. The other
        // branch has to lift it itself.
        if (!savedTime.empty()) {
            cloud->load(onLoaded);
            return;
        }
        setBlock(false);
        tell(StringHelper::get("no_saved_cloud_data"));
    });
}

void connect(Action action)
{
    const Ptr<SocialCloud> cloud = SocialCloud::create();
    cloud->initialize(GameSettings::instance()->app.cloudFileName, AESSettings::instance()->localData);
    // Nothing is blocked yet, so this exit has no block to lift.
    if (!cloud->isLoggedIn()) {
        tell(StringHelper::get("must_be_logged_in_googleplay"));
        return;
    }
    setBlock(true);
    cloud->login(false, [cloud, action](bool isSuccess, const std::string& error) {
        // Lifted before the action runs, because load sets its own block and would otherwise lose
        // it.
        setBlock(false);
        if (isSuccess)
            action(cloud);
        else
            tell(StringHelper::get("social_login_fail", error));
    });
}

void ask(std::string_view titleCode, std::string_view questionCode, Action action)
{
    gameUI().openOkCancelMsgBox(StringHelper::get(titleCode), StringHelper::get(questionCode),
                                [action] { connect(action); });
}

} // namespace

void askSave()
{
    ask("cloud_save", "save_cloud_data", save);
}

void askLoad()
{
    ask("cloud_load", "load_cloud_data", load);
}

} // namespace orefall::ColonyOptionCloudData
