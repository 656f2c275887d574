/*
 * Steers the device's adverts, store, saved games and locale with Device::tell, then compares what
 * they do with an exact string. Callbacks and the pause watcher append words to one shared diary,
 * so a single comparison checks both which events came and in what order. outcome() lets time pass
 * and empties the diary, which separates one step from the next. Tests about data that has to last
 * open the device on a folder below a scratch folder and open it again later.
 */
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "platform/desktop/Storage.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace engine;

/// Writes the app's pauses into a diary.
class PauseWatcher : public Component {
public:
    explicit PauseWatcher(std::string& diary) : m_diary(diary) {}

protected:
    void onAppPause(bool isPaused) override { m_diary += isPaused ? "pause " : "resume "; }

private:
    std::string& m_diary;
};

class StandInTest : public EngineTest {
protected:
    // The body runs after m_diary is constructed, so the watcher can keep a reference to it. Its
    // node stays for the whole test, which is why the advert test still counts one root at its
    // end.
    StandInTest() { Node::create("Watcher")->add<PauseWatcher>(m_diary); }

    /// What happens in the next seconds; nothing may have happened inside the call itself.
    std::string outcome()
    {
        // Fails if a callback ran inside the call under test, or if words are left over from an
        // earlier step.
        EXPECT_EQ(m_diary, "");
        advance(2);
        // Handing the text over and leaving an empty diary is what lets the next call pass its own
        // emptiness check.
        return std::exchange(m_diary, {});
    }

    void startStore()
    {
        // The callbacks go by position: started, unavailable, delivery of a product id, failed
        // purchase. The last one writes only the reason and drops the id.
        Device::store().start(
            {{"gems"}, {"no_ads", false}},
            {[this] { m_diary += "started "; }, [this](const std::string&) { m_diary += "unavailable "; },
             [this](const std::string& id) { m_diary += id + ' '; },
             [this](const std::string&, Store::eFailure reason) { m_diary += enumName(reason) + ' '; }});
    }

    DataFolder m_scratch;
    std::string m_diary;
};

TEST_F(StandInTest, AnAdvertPausesTheAppOnceBeforeItsResultAlsoWhileTimeStands)
{
    // At scale 0 game time stands still, so the events below have to arrive without it.
    Time::setScale(0);
    constexpr auto kind = Adverts::eKind::Rewarded;
    Adverts& adverts = Device::adverts();
    adverts.listen(kind, "unit",
                   [this](Adverts::eEvent event, const std::string&) { m_diary += enumName(event) + ' '; });

    // The pause belongs to a displayed advert, so the two failing cases have none. With "fail" the
    // load reports LoadFailed, and the show that follows anyway reports DisplayFailed.
    const std::pair<const char*, const char*> cases[] = {{"ok", "Loaded Displayed pause resume Rewarded Hidden "},
                                                         {"skip", "Loaded Displayed pause resume Hidden "},
                                                         {"display-fail", "Loaded DisplayFailed "},
                                                         {"fail", "LoadFailed DisplayFailed "}};
    for (const auto& [told, expected] : cases) {
        Device::tell("adverts", told);
        adverts.load(kind, "unit");
        // The words of loading are taken out before show(), because the next outcome() expects an
        // empty diary on entry. They are joined again for the comparison.
        const std::string loading = outcome();
        adverts.show(kind, "unit");
        EXPECT_EQ(loading + outcome(), expected) << told;
        EXPECT_FALSE(adverts.isReady(kind, "unit")) << told;
    }
    EXPECT_EQ(Node::roots().size(), 1u) << "a panel stayed";
}

TEST_F(StandInTest, APurchaseEndsAsItWasTold)
{
    startStore();
    ASSERT_EQ(outcome(), "started ");
    // One started store serves these cases in turn, so a purchase that failed must leave it able
    // to take the next. "fail" ends before the app is paused, the others after.
    const std::pair<const char*, const char*> cases[] = {{"fail", "PurchasingUnavailable "},
                                                         {"cancel", "pause resume UserCancelled "},
                                                         {"decline", "pause resume PaymentDeclined "},
                                                         {"ok", "pause resume gems "}};
    for (const auto& [told, expected] : cases) {
        Device::tell("store", told);
        Device::store().purchase("gems");
        EXPECT_EQ(outcome(), expected) << told;
    }
}

TEST_F(StandInTest, TheStoreSellsAtItsListedPricesAndNothingUnlisted)
{
    Assets::addText("device/StorePrices.yaml", "gems: $1.99\n");
    startStore();
    ASSERT_EQ(outcome(), "started ");
    // The price list names gems alone. no_ads is still found, as startStore() registered it, but
    // it is not available.
    const Store::Product* gems = Device::store().findProduct("gems");
    EXPECT_TRUE(gems->isAvailable);
    EXPECT_EQ(gems->price, "$1.99");
    EXPECT_FALSE(Device::store().findProduct("no_ads")->isAvailable);
}

TEST_F(StandInTest, APaidPurchaseIsDeliveredAtEveryStartUntilItIsFinished)
{
    // Opening the same folder again plays the part of a new run of the app. The store must then be
    // started anew, and a purchase still owed shows up behind "started".
    const auto restart = [this] {
        Device::open(m_scratch.path() / "data");
        startStore();
        return outcome();
    };
    restart();
    // The interrupted purchase reports Unknown and delivers nothing, yet it counts as paid: the
    // next start delivers no_ads.
    Device::tell("store", "interrupt");
    Device::store().purchase("no_ads");
    EXPECT_EQ(outcome(), "pause resume Unknown ");

    EXPECT_EQ(restart(), "started no_ads ");
    Device::store().finish("no_ads");
    EXPECT_EQ(restart(), "started ");
    // Finishing ends the delivery at start but not the ownership, so an explicit restore still
    // brings no_ads back.
    Device::store().restorePurchases([](bool) {});
    EXPECT_EQ(outcome(), "no_ads ");
}

TEST_F(StandInTest, ASavedGameOutlastsAWipedSaveAndAFailedCommit)
{
    const auto note = [this](bool isSuccess) { m_diary += isSuccess ? "saved" : "failed"; };
    const std::filesystem::path folder = m_scratch.path() / "data";
    Device::open(folder);
    Device::savedGames().commit({"slot", "first", 639'040'752'000'000'000}, "bytes", note);
    EXPECT_EQ(outcome(), "saved");
    // The failed commit goes to the same slot, so reading "first" at the end shows that it
    // replaced nothing.
    Device::tell("saved-games", "transfer-fail");
    Device::savedGames().commit({"slot", "second"}, "other", note);
    EXPECT_EQ(outcome(), "failed");

    // Opening another folder lets go of the first one before its save.db is removed. The assertion
    // also proves that the file was there, so the game read afterwards cannot come from it.
    Device::open(m_scratch.path() / "elsewhere");
    ASSERT_TRUE(std::filesystem::remove(folder / "save.db"));
    Device::open(folder);
    Device::savedGames().open("slot", [this](std::optional<SavedGames::Metadata> game) {
        m_diary += fmt::format("{} {} ", game.value().description, game.value().playedTicks);
    });
    // Both answers land in one diary, so the expected text also requires that open() answers
    // before read().
    Device::savedGames().read("slot", [this](std::optional<std::string> bytes) { m_diary += bytes.value(); });
    EXPECT_EQ(outcome(), "first 639040752000000000 bytes");
}

TEST_F(StandInTest, AnUnknownServiceOrOutcomeListsTheChoices)
{
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Device::tell("shop", "fail"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("store")));
    EXPECT_THAT([] { Device::tell("store", "no"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("cancel")));
    // The locale takes a language tag instead of a named outcome; "zh-TW" splits into "zh" and
    // "TW".
    Device::tell("locale", "zh-TW");
    EXPECT_EQ(Device::locale().current().language + Device::locale().current().country, "zhTW");
}

} // namespace
} // namespace platform
