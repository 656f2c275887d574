/*
 * Checks that a stored sound switch is applied at initialization, and that turning it on changes
 * both the volume and the stored value.
 */
#include "data/OptionHelper.h"

#include "data/PlayerPrefsHelper.h"
#include "framework/sound/SoundHelper.h"
#include "platform/Device.h"
#include "support/engine/EngineTest.h"

namespace CorvaneHelper {
namespace {

using OptionHelperTest = EngineTest;

TEST_F(OptionHelperTest, AStoredSwitchSilencesItsSoundsUntilItIsTurnedOn)
{
    Node::create("Preferences")->add<PlayerPrefsHelper>();
    const Ref<SoundHelper> sound = Node::create("Sound")->add<SoundHelper>();
    platform::Device::preferences().set("sfx", 0);

    OptionHelper::instance()->initialize();
    // The stored 0 mutes the effects, while the music has no entry here and so stays on.
    EXPECT_EQ(sound->sfxVolume(), 0);
    EXPECT_EQ(sound->bgmVolume(), 1);

    OptionHelper::instance()->setSfxOn(true);
    EXPECT_EQ(sound->sfxVolume(), 1);
    EXPECT_EQ(platform::Device::preferences().getInt("sfx"), 1);
}

} // namespace
} // namespace CorvaneHelper
