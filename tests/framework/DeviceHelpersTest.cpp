/*
 * Checks how the device helpers turn text from the platform into languages, version orders, API
 * levels and picture lists. Device::tell sets what the simulated device will answer, so it comes
 * before the call that asks. The language plugin answers through a callback, either some frames
 * later from its own routine or directly when a test hands it the text.
 */
#include "framework/device/DeviceHelpers.h"

#include "framework/device/LocalePlugin.h"
#include "platform/Device.h"
#include "support/framework/FrameworkTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace CorvaneHelper {
namespace {

using platform::Device;
using testing::EndsWith;
using DeviceHelpersTest = FrameworkTest;

TEST_F(DeviceHelpersTest, TheStoredLanguageHoldsOverTheDevicesAndOneNotOfferedBecomesEnglish)
{
    using enum eLanguage;
    const auto plugin = instantiate("LocalePlugin: {m_validLanguages: [Kr, En, Jp, Hi]}")->find<LocalePlugin>();
    // The last row shows that a stored language which is not offered gives English and does not
    // fall back to the Japanese device.
    for (const auto& [stored, locale, expected] : {std::tuple{None, "ja-JP", Jp},
                                                   {None, "hi-IN", Hi},
                                                   {None, "ms-MY", En},
                                                   {None, "fail", En},
                                                   {Kr, "ja-JP", Kr},
                                                   {De, "ja-JP", En}}) {
        Device::tell("locale", locale);
        eLanguage answer = None;
        plugin->initialize(stored, [&](eLanguage language) { answer = language; });
        // The callback writes to a local of this round, so the answer has to arrive within these
        // frames.
        step(2);
        EXPECT_EQ(answer, expected) << locale;
        EXPECT_EQ(LanguageHelper::language(), expected);
    }
}

TEST_F(DeviceHelpersTest, OnlyAThreePartAnswerOfTheDeviceNamesHindiOrMalay)
{
    using enum eLanguage;
    Device::tell("locale", "ja-JP");
    // The trailing slash makes the third, empty part: "hi/IN/" has three, "hi/IN" would have two
    // and "hi/IN//" has four. Other counts leave the Japanese of the device's locale.
    for (const auto& [answer, expected] :
         {std::pair{"hi/IN/", Hi}, {"ms/MY/", My}, {"hi", Jp}, {"ms/MY", Jp}, {"hi/IN//", Jp}}) {
        const auto plugin = instantiate("LocalePlugin: {m_validLanguages: [En, Jp, Hi, My]}")->find<LocalePlugin>();
        eLanguage heard = None;
        plugin->initialize(None, [&](eLanguage language) { heard = language; });
        // The answer comes from here, not from the device.
        plugin->stopAllRoutines();
        plugin->setLanguage(answer);
        EXPECT_EQ(heard, expected) << answer;
    }
}

TEST_F(DeviceHelpersTest, VersionsCompareByNumberAndBetasComeFirst)
{
    // A beta counts only between equal numbers, so 1.3-beta1 still beats 1.2. Missing parts and
    // parts that are no number count as 0, which makes 1.x equal to 1.
    for (const auto& [a, b, order] : {std::tuple{"1.2", "1.2.0", 0},
                                      {"1.2-beta1", "1.2", -1},
                                      {"1.2-beta10", "1.2-beta9", 1},
                                      {"1.3-beta1", "1.2", 1},
                                      {"1.10", "1.9", 1},
                                      {"1.x", "1", 0}}) {
        EXPECT_EQ(IosHelper::CompareVersions(a, b), order) << a << " against " << b;
        // Swapping the sides must flip the sign, so results are exactly -1, 0 or 1.
        EXPECT_EQ(IosHelper::CompareVersions(b, a), -order) << b << " against " << a;
    }
}

TEST_F(DeviceHelpersTest, TheApiLevelFollowsTheFirstDash)
{
    // Neither the 13 before the dash nor the 7 after the second one is taken; text without a dash
    // gives 0.
    EXPECT_EQ(AndroidHelper::getApiLevel("Phone 13 / API-33 (T1-7)"), 33);
    EXPECT_EQ(AndroidHelper::getApiLevel("Linux"), 0);
}

TEST_F(DeviceHelpersTest, TheGalleryListsOnlyPicturesAndARefusalGivesNone)
{
    for (const char* name : {"a.PNG", "b.txt", "c.jpeg", "d.jpg"})
        std::ofstream(Device::dataFolder() / name) << ' ';
    // The count of 2 cuts off d.jpg, while 0 below sets no limit. The ending matches in either
    // case, as a.PNG shows.
    EXPECT_THAT(AndroidHelper::getAllGalleryImagePaths(2), testing::ElementsAre(EndsWith("a.PNG"), EndsWith("c.jpeg")));
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(0).size(), 3u);

    Device::tell("system", "fail");
    EXPECT_TRUE(AndroidHelper::getAllGalleryImagePaths(0).empty());
    // Even the running app's own package counts as not installed when the system refuses to
    // answer.
    EXPECT_FALSE(AndroidHelper::isAppInstalled(Device::app().packageId));
    takeErrors();
}

} // namespace
} // namespace CorvaneHelper
