/*
 * Brings the game up to a logged-in player in the colony: the service templates come first, since
 * the later steps use their instances, then the tables, local data and login.
 */
#include "support/game/GameTest.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"
#include "server/Requests.h"
#include "server/protocols/LoginProtocols.h"

namespace orefall {

GameTest::GameTest()
{
    instantiate("use: Scenes/Parts/Services");
    instantiate("use: Scenes/Parts/ColonyInterface");
    LanguageHelper::setLanguage(eLanguage::En);
    tables().initialize(AESSettings::instance()->table);
    LocalDataHelper::instance()->initialize(Crypto());
    request(Req_Login{});
    GameSceneHelper::instance()->setCurSceneName("Colony", "");
    step();
}

void GameTest::setTemplate(eResource resource, const std::string& yaml)
{
    // The path is looked up in the tables, so they must be loaded before a template can be
    // replaced.
    Assets::addText("templates/" + tables().getResourcePath(resource) + ".yaml", yaml);
}

} // namespace orefall
