/*
 * Loads the game's own tables, starts the records on them, then adds each enabled colony and
 * creates a mercenary from each row, so a row that does not fit the others shows up here.
 */
#include "data/settings/AppSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/UnitTables.h"
#include "framework/text/Language.h"
#include "model/GameHelper.h"
#include "model/records/AllRecords.h"
#include "support/engine/EngineTest.h"

namespace orefall {
namespace {

using FirstStartTest = EngineTest;

TEST_F(FirstStartTest, TheShippedTablesMakeEveryColonyAndMercenaryWithoutAnError)
{
    Logx::setLevel(Logx::eLevel::Error);
    LanguageHelper::setLanguage(eLanguage::En);
    tables().initialize(AESSettings::instance()->table);
    // The records are built from table rows, so the tables have to be loaded before this.
    Node::create("Records")->add<GameRecords>()->initialize(AESSettings::instance()->localData);

    for (const auto& colony : getRows<ColonyRow>()) {
        if (!colony->isEnable())
            continue;
        GameRecords::addColony(colony->m_id);
        const auto hubs = subRecordOf<LocalTransportHubsData>(colony->m_id)->transportHubs();
        EXPECT_EQ(hubs->getMineralSupplyStatusCount(), 1);
        // One second must already earn something after rounding down.
        EXPECT_GT(hubs->getSimulationTransportShipTotalLoadingMineralValue(1), 0);
        for (const auto& hub : *hubs) {
            EXPECT_FALSE(
                GameHelper::getAlienSpawnDatasInOccupation(colony->m_id, hub->normalPlanetId())->datas.empty());
            // The stage has the same id as the hub, so each hub needs a stage row too.
            EXPECT_FALSE(GameHelper::getAlienSpawnDatasInSatgeDungeon(hub->id())->datas.empty());
        }
    }
    for (const auto& row : getRows<MercenaryRow>())
        EXPECT_GT(LocalMercenary::create(row->m_id, recordOf<LocalLaboratoryData>()->laboratory())->maxHealth(), 0);
}

} // namespace
} // namespace orefall
