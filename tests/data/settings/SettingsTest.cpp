/*
 * Checks that settings are read from YAML over built-in defaults, that mistakes are reported with
 * their place, and that the files of the real game load. The first tests put their own text in
 * place of a settings asset and then call instance(), while the last one uses the plain engine
 * fixture.
 */
#include "data/settings/AISettings.h"
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"
#include "support/data/TableTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using Settings = TableTest;

TEST_F(Settings, AnAssetChangesOnlyWhatItNames)
{
    setSettings<GameSettings>("m_app: {cloudFileName: Save}\nm_colony: {occupationStartEvent: {fadeInTime: 4}}");
    EXPECT_EQ(GameSettings::instance()->app.cloudFileName, "Save");
    EXPECT_EQ(GameSettings::instance()->colony.occupationStartEvent.fadeInTime, 4);
    // The asset names fadeInTime alone, so its sibling keeps the default 3.
    EXPECT_EQ(GameSettings::instance()->colony.occupationStartEvent.orthographicSize, 3);
}

TEST_F(Settings, AMisspeltFieldIsRefusedWithItsPlace)
{
    setSettings<GameSettings>("m_miner: {}\nm_shaft: {moveSped: 2}");
    // The error comes from instance(), not from setSettings, and it points to the second line,
    // where the misspelt field stands.
    EXPECT_THAT(GameSettings::instance, testing::ThrowsMessage<DataError>(testing::HasSubstr("GameSettings.yaml:2")));
}

TEST_F(Settings, LoggingIsOffUnlessTheDebugSwitchIsOn)
{
    setSettings<DebugSettings>("m_isDebug: true\nm_log: {level: Warn}");
    DebugSettings::instance()->apply();
    EXPECT_TRUE(Debugx::isActive());
    EXPECT_EQ(Logx::level(), Logx::eLevel::Warn);

    setSettings<DebugSettings>("m_log: {level: Warn}");
    DebugSettings::instance()->apply();
    EXPECT_FALSE(Debugx::isActive());
    // A log level by itself does not switch logging on.
    EXPECT_FALSE(Logx::isActive());
    // The level is static state, so it is put back for whatever runs next.
    Logx::setLevel(Logx::eLevel::All);
}

using ShippedSettings = EngineTest;

TEST_F(ShippedSettings, AllLoadAndNoneIsForDebugging)
{
    EXPECT_TRUE(GameSettings::instance() && AISettings::instance() && AdSettings::instance()
                && BuildSettings::instance());
    EXPECT_FALSE(AESSettings::instance()->localData.isEmpty());
    EXPECT_FALSE(DebugSettings::instance()->isDebug);
}

} // namespace
} // namespace orefall
