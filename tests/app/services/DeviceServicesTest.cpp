/*
 * Tests the device services, from adverts, store and notices to vibration, back key, updates,
 * exceptions and cloud saves, against a simulated platform. Device::tell sets how a service will
 * behave until it is told otherwise, Device::calls lists what was asked of it, and advance or step
 * lets the time pass in which answers arrive. The fixture puts the services in place, records
 * boxes in Screens and results in answers; the adverts build on a started store. CloudTest adds
 * signing in and running one cloud operation.
 */
#include "app/services/device/GameAdHelper.h"
#include "app/services/device/GameDeviceHelpers.h"
#include "app/services/device/GameExceptionHelper.h"
#include "app/services/device/GameInAppHelper.h"
#include "app/services/device/GameNotificationHelper.h"
#include "app/services/device/GamePlayerPrefsHelper.h"
#include "app/services/device/GameSocialHelper.h"
#include "app/services/device/ServiceScreens.h"
#include "data/device/SocialCloud.h"
#include "data/device/VersionChecks.h"
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ShopTables.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "framework/scenes/SceneHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIHelper.h"
#include "framework/ui/UIScene.h"
#include "platform/Device.h"
#include "server/GameSimulator.h"
#include "server/protocols/LoginProtocols.h"
#include "support/server/ServerTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using platform::Device;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Remembers what the player would see.
struct Screens : ServiceScreens, Component {
    // The texts of all boxes in the order they were opened. The box and the two callbacks below
    // belong to the latest one only.
    std::vector<std::string> boxes;
    Ref<Component> box;
    Callback onOk, onCancel;
    bool isBlocked = false;
    bool hasTutorial = false;

    Ref<Component> openNoticeBox(std::string body, Callback callback) override
    {
        // A notice is kept as a question without a cancel callback, so both kinds end up in the
        // same list.
        return openQuestionBox(std::move(body), std::move(callback), {});
    }
    Ref<Component> openQuestionBox(std::string body, Callback ok, Callback cancel) override
    {
        boxes.push_back(std::move(body));
        onOk = std::move(ok);
        onCancel = std::move(cancel);
        // The box gets a node of its own, so that a test can destroy it as a scene change would.
        // Its component type does not matter.
        return box = Node::create("Box")->add<Screens>();
    }
    void setSceneBlock(bool isActive) override { isBlocked = isActive; }
    bool isTutorialShown() const override { return hasTutorial; }
};

// Stands in for the open scene and counts the back presses that get through to it.
struct BackCounter : UIScene {
    int count = 0;

    void back() override { ++count; }
    void initialize() override {}
};

class DeviceServicesTest : public ServerTest {
protected:
    // These ids follow the order of the product rows in SetUp, counted from 1.
    static constexpr int noAds = 1, gems = 2, tickets = 3;
    // The two ids differ so that the calls show which one was used. Without m_isTestId it is the
    // test id: the tests expect "load a", not "load live".
    static constexpr const char* oneNetwork =
        "m_ads: [{isEnable: true, type: AppLovin, devices: [{test: {rewardId: a}, production: {rewardId: live}}]}]";

    void SetUp() override
    {
        setTable<InAppProductRow>("androidProductId isNoAds isConsume; no_ads 1 0; gems_1200 0 1; tickets 0 1");
        Assets::addText("device/StorePrices.yaml", "{no_ads: $2.99, gems_1200: $9.99, tickets: $0.99}");
        // Each of these strings is its own code, so a test can tell by the box text which message
        // was chosen.
        for (const char* code : {"system_ads_exhaust", "system_ads_fail", "system_internet_connect", "app_title",
                                 "app_update", "system_exception_msg"})
            setString(code, code);
        // The placeholder receives the number of the failure, which the purchase tests compare.
        setString("system_failed_buy_inapp", "failed {0}");
        ServerTest::SetUp();

        ServiceScreens::setCurrent(*screens);
        // The scene name matters: leaving from "Start" neither schedules notices nor uses up the
        // ignore flag.
        place<SceneHelper>()->setCurSceneName("Colony", "");
        place<GamePlayerPrefsHelper>();
        place<GameAndroidBackButton>();
        place<GameNotificationHelper>()->requestPermission({});
        place<GameSocialHelper>()->initialize();
        // The flag is static and would otherwise carry over from an earlier test.
        GameSimulator::setNotShowOfflineGold(false);
    }

    template <class T>
    static Ref<T> place()
    {
        return Node::create("Service")->add<T>();
    }

    /// As at a start of the app.
    void startStore()
    {
        // The old store goes first, and a step passes before the new one is placed, so the two
        // never overlap. Products and prices arrive after initialize, hence the wait at the end.
        if (store)
            store->node().destroy();
        step();
        store = place<GameInAppHelper>();
        store->initialize();
        advance(0.3f);
    }

    void startAdverts(const std::string& settings = oneNetwork)
    {
        // The store comes before the adverts, because a no-ads purchase decides whether an advert
        // is shown at all. Settings must be in place before AdSettings::instance() is handed over.
        startStore();
        setSettings<AdSettings>(settings);
        bool isReady = false;
        place<GameAdHelper>()->initialize(AdSettings::instance(), [&] { isReady = true; });
        advance(0.3f);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(isReady);
    }

    std::function<void(bool)> note()
    {
        // Results are appended in the order they come in, so one list shows both how many answers
        // there were and which came first.
        return [this](bool isSuccess) { answers.push_back(isSuccess); };
    }
    void watch()
    {
        // Two seconds are enough for an advert to run to its end and for the next one to load.
        GameAdHelper::instance()->showReward(note());
        advance(2);
    }
    void buy(int productId)
    {
        store->buy(productId, note());
        advance(2);
    }

    static std::ptrdiff_t countCalls(const char* service, const char* call)
    {
        return std::ranges::count(Device::calls(service), call);
    }

    /// Nothing is blocked, and the next absence counts as a real one.
    void expectFreeAgain() const
    {
        EXPECT_FALSE(screens->isBlocked);
        EXPECT_FALSE(AndroidBackButton::instance()->isPurchasing());
        EXPECT_FALSE(GameNotificationHelper::instance()->isNotSendNotification);
        EXPECT_FALSE(GameSimulator::isNotShowOfflineGold());
    }

    /// What leaving schedules: for each notice, the seconds until it fires and between its repeats.
    static std::vector<std::pair<int, int>> leaveAndReturn()
    {
        Frame::setAppPaused(true);
        std::vector<std::pair<int, int>> times;
        // The notices are read while the app is still paused, because coming back removes them
        // all, as the check below confirms. Rounding takes out the small error of turning ticks
        // into seconds.
        for (const auto& notice : Device::notifications().scheduled())
            times.emplace_back(std::lround(secondsUntil(notice.fireTicks)), notice.repeatSeconds);
        Frame::setAppPaused(false);
        EXPECT_THAT(Device::notifications().scheduled(), IsEmpty());
        return times;
    }

    // Made with the fixture object, and so before SetUp, which already needs it.
    Ref<Screens> screens = place<Screens>();
    Ref<GameInAppHelper> store;
    std::vector<bool> answers;
};

TEST_F(DeviceServicesTest, AnAdvertBlocksTouchesAnswersOnceAndLoadsTheNext)
{
    startAdverts();
    GameAdHelper::instance()->showReward(note());
    EXPECT_TRUE(screens->isBlocked);
    EXPECT_TRUE(GameSimulator::isNotShowOfflineGold());
    advance(2);
    // A skipped advert still answers true: the second entry in the list below comes from it.
    Device::tell("adverts", "skip");
    watch();

    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_FALSE(screens->isBlocked);
    EXPECT_THAT(screens->boxes, IsEmpty());
    // Each show is followed at once by a load, so that an advert is waiting when the next one is
    // asked for.
    EXPECT_THAT(Device::calls("adverts"), ElementsAre("start", "load a", "show a", "load a", "show a", "load a"));
}

TEST_F(DeviceServicesTest, AFailedAdvertIsExplainedAndLeavesTheGameFree)
{
    startAdverts();
    for (const auto& [service, outcome, box] : {std::tuple{"network", "fail", "system_internet_connect"},
                                                {"adverts", "display-fail", "system_ads_exhaust"},
                                                {"adverts", "fail", "system_ads_exhaust"}}) {
        SCOPED_TRACE(outcome);
        Device::tell(service, outcome);
        watch();
        // Taking the lists out with exchange empties them, so each round sees only its own answer
        // and box.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
        EXPECT_THAT(std::exchange(screens->boxes, {}), ElementsAre(box));
        expectFreeAgain();
        // The outcome would stay in force, and a network that still failed would hide the two
        // advert failures after it.
        Device::tell(service, "ok");
    }
}

TEST_F(DeviceServicesTest, ASecondAdvertIsRefusedWhileOneRuns)
{
    startAdverts();
    GameAdHelper::instance()->showReward(note());
    // This request comes while the first advert is running. Its refusal is immediate and the first
    // answer comes at the end, so false stands before true although it was asked for later.
    watch();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(screens->boxes, ElementsAre("system_ads_fail"));
}

TEST_F(DeviceServicesTest, NetworksTakeTurnsAndThoseWithoutAnAdvertArePassedOver)
{
    // With m_isTestId off the production ids are used. The first network is enabled but nothing is
    // ever loaded for it, and the third is disabled, so only a and b take turns: a, b, a.
    startAdverts(R"(
m_isTestId: false
m_ads:
  - {isEnable: true, type: AdMob, devices: [{production: {rewardId: never}}]}
  - {isEnable: true, type: AppLovin, devices: [{production: {rewardId: a}}]}
  - {isEnable: false, type: AppLovin, devices: [{production: {rewardId: off}}]}
  - {isEnable: true, type: AppLovin, devices: [{production: {rewardId: b}}]})");
    for (int i = 0; i < 3; ++i)
        watch();
    EXPECT_THAT(Device::calls("adverts"),
                ElementsAre("start", "load a", "load b", "show a", "load a", "show b", "load b", "show a", "load a"));
}

TEST_F(DeviceServicesTest, FailedLoadsAreRetriedAfterDoublingWaits)
{
    // Told before the start, so that the very first load fails already.
    Device::tell("adverts", "fail");
    startAdverts();
    // Each look comes about a second before the next load.
    advance(1);
    int loads = 1;
    for (const float wait : {4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) {
        EXPECT_EQ(countCalls("adverts", "load a"), loads++);
        // Exactly one load falls into each of these waits, so the count runs from 1 to 7. The last
        // two waits are equal because the delay stops growing at 64 seconds.
        advance(wait + 0.08f);
    }
    EXPECT_EQ(countCalls("adverts", "load a"), loads);
    EXPECT_THAT(takeErrors(), HasSubstr("no advert to show"));

    Device::tell("adverts", "ok");
    // The next retry is only about a second away, so two seconds bring an advert without a request
    // from the player.
    advance(2);
    watch();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(DeviceServicesTest, NoAdsRewardsAtOnceAlsoAfterAStartWithoutTheStore)
{
    startAdverts();
    // The note also asks isNoAds, so it proves that ownership is already set when the callback
    // runs.
    store->buy(noAds, [this](bool isSuccess) { answers.push_back(isSuccess && store->isNoAds()); });
    advance(2);
    restart();
    // The store now gives no answer about what is owned, so the reward below can only rest on what
    // was kept from before the restart.
    Device::tell("store", "fail");
    startStore();

    GameAdHelper::instance()->showReward(note());
    // No time passes between the request and this check: the reward is given within the call
    // itself.
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(countCalls("adverts", "show a"), 0);
}

TEST_F(DeviceServicesTest, APurchaseLocksTheBackKeyUntilJustAfterItsEnd)
{
    startStore();
    EXPECT_EQ(store->getPrice(gems), "$9.99");
    store->buy(gems, note());
    EXPECT_TRUE(screens->isBlocked);
    // Single steps stop at the very frame of the answer; advance would run past the short time in
    // which the back key is still locked. The limit of 90 frames keeps a missing answer from
    // looping forever.
    for (int frame = 0; frame < 90 && answers.empty(); ++frame)
        step();
    EXPECT_THAT(answers, ElementsAre(true));
    // The product is consumable and must be finished exactly once to be bought again.
    EXPECT_EQ(countCalls("store", "finish gems_1200"), 1);
    EXPECT_FALSE(store->isNoAds());
    EXPECT_TRUE(AndroidBackButton::instance()->isPurchasing());
    advance(0.6f);
    EXPECT_FALSE(AndroidBackButton::instance()->isPurchasing());
}

TEST_F(DeviceServicesTest, AFailedPurchaseLeavesTheGameFree)
{
    startStore();
    for (const char* outcome : {"cancel", "decline", "fail"}) {
        SCOPED_TRACE(outcome);
        Device::tell("store", outcome);
        buy(gems);
        expectFreeAgain();
    }
    // The store is still told to fail, so this start gets no products and no price. A buy must be
    // answered all the same.
    startStore();
    EXPECT_EQ(store->getPrice(gems), "");
    buy(gems);
    expectFreeAgain();

    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
    // Four buys fail, but there are only three boxes: one of the outcomes is answered without a
    // message.
    EXPECT_THAT(screens->boxes, ElementsAre("failed 5", "failed 0", "failed 0"));
}

TEST_F(DeviceServicesTest, AnInterruptedPurchaseServesTheNextBuyOfThatProductOnly)
{
    startStore();
    // The purchase goes through at the store, but the buy is answered with false. What was paid
    // for stays open until the same product is bought again.
    Device::tell("store", "interrupt");
    buy(gems);
    Device::tell("store", "cancel");
    // Two starts in a row show that the open purchase outlasts more than one of them.
    startStore();
    startStore();
    buy(tickets);
    buy(gems);
    expectFreeAgain();
    // The second buy of the gems was served from the open purchase, so the store was asked only
    // once. The buy after this check asks anew and is cancelled, which shows that the open
    // purchase is used up.
    EXPECT_EQ(countCalls("store", "purchase gems_1200"), 1);
    buy(gems);
    EXPECT_THAT(answers, ElementsAre(false, false, true, false));
}

TEST_F(DeviceServicesTest, AnotherProductsDeliveryDoesNotAnswerTheWaitingBuy)
{
    startStore();
    buy(noAds);
    Device::tell("store", "cancel");
    // The restore delivers no_ads while the gems are being bought. The waiting buy must get its
    // own answer, the cancel, and the delivery stays pending under its own product.
    store->RestorePurchases([](bool) {});
    buy(gems);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_TRUE(store->isPending("no_ads"));
}

TEST_F(DeviceServicesTest, LeavingSchedulesTheTableAndAClockHourRepeatsDaily)
{
    setTable<PushNotificationRow>("hourType hours isRepeat stringId; AbsoluteTime 11,20 1 1; AfterTime 2 1 1;"
                                  "AfterTime 24 0 1; NuclearManufactureClear 0 0 1");
    // It is a moment after noon, and delays are cut to whole seconds.
    using Times = std::pair<int, int>;
    // Eleven o'clock has passed, so it fires tomorrow, 23 hours on; twenty o'clock is 8 hours
    // away. Each loses the second that has begun. The nuclear row adds nothing, as no manufacture
    // is running yet.
    EXPECT_THAT(leaveAndReturn(), ElementsAre(Times{23 * 3600 - 1, 86400}, Times{8 * 3600 - 1, 86400},
                                              Times{7200, 7200}, Times{86400, 0}));

    recordOf<LocalActiveSkillData>()
        ->activeSkills()
        ->findLocalActiveSkill(eActiveSkill::Nuclear)
        ->findAbility(eActiveSkillAbility::OpenLock)
        ->coolTime = TimeHelper::getCoolTime(90.5);
    // With 90.5 seconds left the notice now appears, as the last row, and is cut to 90.
    EXPECT_EQ(leaveAndReturn().back(), Times(90, 0));
}

TEST_F(DeviceServicesTest, APurificationIsAnnouncedOnlyIfItIsNearEnough)
{
    setSettings<GameSettings>("m_shaft: {moveSpeed: 1.35}");
    succeed(Req_Login{});
    // The first step needs 1000.
    const int time = succeed(Req_CalcOfflineTime{.mineral = 1000})->offlineTime.toInt();
    // The two rows differ only in their limit. One second below the needed time drops the notice
    // and the exact time keeps it, so the limit is inclusive and one notice remains.
    setTable<PushNotificationRow>(formatText("hourType hours stringId maxNotificationTime;"
                                             "PurificationComplete 0 1 {0}; PurificationComplete 0 1 {1}",
                                             time - 1, time));
    // The notice fires 600 seconds after the calculated end.
    EXPECT_THAT(leaveAndReturn(), ElementsAre(std::pair(time + 600, 0)));
}

TEST_F(DeviceServicesTest, OnlyADepartureFromTheWorldUsesUpTheIgnoreFlag)
{
    setTable<PushNotificationRow>("hourType hours stringId; AfterTime 1 1");
    ignoreApplicationPauseAction(true);
    // Leaving from here schedules nothing in any case and leaves the flag set. The first departure
    // from the planet then uses it up, and only the second one schedules the notice.
    SceneHelper::instance()->setCurSceneName("Start", "");
    EXPECT_THAT(leaveAndReturn(), IsEmpty());
    SceneHelper::instance()->setCurSceneName("NormalPlanet", "");
    EXPECT_THAT(leaveAndReturn(), IsEmpty());
    EXPECT_EQ(leaveAndReturn().size(), 1u);
}

TEST_F(DeviceServicesTest, VibrationCountsItsPulsesAndLoopsUntilStopped)
{
    const Ref<GameVibrationHelper> vibration = place<GameVibrationHelper>();
    using enum VibrationHelper::ePattern;
    vibration->vibrate(1, Light, 0.1f, 3);
    vibration->vibrate(2, Medium, 0.1f, 0);
    vibration->vibrate(3, Heavy, 1, -1);
    // The same id is started twice. Pulses at 0, 1, 2, 3 and 4 seconds make five; two loops side
    // by side would make ten.
    vibration->vibrate(3, Heavy, 1, -1);
    advance(4.5f);
    vibration->stopLoopVibration(3);
    // Time after the stop, in which a loop that still ran would add pulses to the count.
    advance(2);
    EXPECT_EQ(countCalls("haptics", "play Light"), 3);
    EXPECT_EQ(countCalls("haptics", "play Medium"), 0);
    EXPECT_EQ(countCalls("haptics", "play Heavy"), 5);
}

TEST_F(DeviceServicesTest, TheBackKeyRestsAfterAPressAndDuringPurchasesAndTheTutorial)
{
    place<UIHelper>();
    const Ref<BackCounter> scene = place<BackCounter>();
    takeErrors(); // It has no canvases.
    // Game time stands still, so the rest between presses has to be measured in real time.
    Time::setScale(0);
    const auto pressAfter = [&](float seconds) {
        advance(seconds);
        Input::pressKey(eKey::Back);
        step();
        // Returns only the presses that got through this time and sets the counter back.
        return std::exchange(scene->count, 0);
    };
    EXPECT_EQ(pressAfter(0), 1);
    EXPECT_EQ(pressAfter(0.3f), 0);
    // This is 0.6 seconds after the accepted press. The refused press in between did not start the
    // rest again, or this one would be refused too.
    EXPECT_EQ(pressAfter(0.3f), 1);

    screens->hasTutorial = true;
    EXPECT_EQ(pressAfter(1), 0);
    screens->hasTutorial = false;
    // A press blocked by the tutorial starts no rest either: this one is accepted with no wait.
    EXPECT_EQ(pressAfter(0), 1);

    AndroidBackButton::instance()->setPurchasing(true);
    EXPECT_EQ(pressAfter(1), 0);
}

TEST_F(DeviceServicesTest, AnUpdateIsOfferedOnceAndAcceptingStopsTheStart)
{
    int starts = 0;
    const auto start = [&] {
        GameAndroidAppUpdateHelper::check(*screens, [&] { ++starts; });
        advance(0.2f);
    };
    Device::tell("updates", "fail");
    // If the update check fails, or the network does as in the second round, the game starts
    // without a box. That makes the two starts counted below.
    start();
    Device::tell("updates", "available");
    Device::tell("network", "fail");
    start();
    Device::tell("network", "ok");
    start();
    // Accepting opens the store page and does not call the start callback, so the count stays at
    // 2.
    screens->onOk();
    EXPECT_EQ(starts, 2);
    EXPECT_THAT(Device::calls("links"), ElementsAre("open market://details?id=game.orefall"));
    // The update is still available, but it has been offered already: the game starts and no
    // second box opens.
    start();
    EXPECT_EQ(starts, 3);
    EXPECT_THAT(screens->boxes, ElementsAre("app_update"));
}

TEST_F(DeviceServicesTest, OnlyAVersionFromTheStorePageBecomesAPreferenceKey)
{
    using Answer = std::pair<bool, std::string>;
    const auto check = [&](const std::string& version) {
        Assets::addText("web/game.orefall",
                        R"(Current Version</div><span class="htlgb"><div><span class="htlgb">)" + version + "</span>");
        // No expectation matches this first value, so a check that never answers cannot pass for a
        // refusal.
        Answer answer{true, "unanswered"};
        AndroidVersionChecker::check(*screens, 1, 5, [&](bool isNewer, std::string text) { answer = {isNewer, text}; });
        advance(0.3f);
        return answer;
    };
    // The spaces from the page are trimmed before the version is compared and remembered. The next
    // check finds it remembered and no longer reports it.
    EXPECT_EQ(check(" 99.1 "), Answer(true, "99.1"));
    EXPECT_EQ(check("99.1"), Answer(false, ""));
    EXPECT_EQ(check(Device::app().version), Answer(false, ""));

    // The page's text is used as a key, so anything that is not a version must leave the
    // preferences untouched, or it could overwrite an entry of that name.
    const auto before = Device::preferences().entries();
    EXPECT_EQ(check("Barracks"), Answer(false, ""));
    EXPECT_EQ(Device::preferences().entries(), before);
}

TEST_F(DeviceServicesTest, ExceptionsShareOneBoxWhoseOkMailsAndQuits)
{
    GameExceptionHelper::instance()->initialize("help@orefall.example", {});
    Log::exception("first");
    Log::exception("second");
    // The second exception finds a box still open and adds none.
    EXPECT_EQ(screens->boxes.size(), 1u);

    // A scene change takes the box unanswered.
    screens->box->node().destroy();
    step();
    // The destroyed box no longer counts as open, so this exception gets a new one. The app keeps
    // running until its OK is pressed.
    Log::exception("third");
    EXPECT_FALSE(Frame::isQuitRequested());
    screens->onOk();
    EXPECT_THAT(Device::calls("links"), ElementsAre(AllOf(HasSubstr("third"), Not(HasSubstr("localData")))));
    EXPECT_TRUE(Frame::isQuitRequested());
    takeErrors();
}

TEST_F(DeviceServicesTest, AnExceptionThatCannotBeShownIsLoggedAndQuits)
{
    screens->node().destroy();
    // The step lets the destruction take effect, so no screens are left when the exception comes.
    // With nobody to press OK, the app quits at once.
    step();
    GameExceptionHelper::instance()->initialize("help@orefall.example", {});
    Log::exception("early");
    EXPECT_THAT(takeErrors(), HasSubstr("From Android"));
    EXPECT_TRUE(Frame::isQuitRequested());
}

class CloudTest : public DeviceServicesTest {
protected:
    using eResult = SocialCloud::eResult;

    static void signIn()
    {
        // The sign-in outlasts this cloud object: run makes a new one each time and finds the
        // player signed in.
        SocialCloud::create()->login(false, {});
        advance(0.2f);
    }

    /// The cloud object is dropped before the answer comes.
    static std::optional<eResult> run(void (SocialCloud::*operation)(SocialCloud::Callback))
    {
        // Stays empty if no answer comes, which equals no result and so fails the comparison in
        // the test.
        std::optional<eResult> result;
        {
            const Ptr<SocialCloud> cloud = SocialCloud::create();
            cloud->initialize("slot", {});
            (*cloud.*operation)([&](eResult given) { result = given; });
        }
        // The answer writes to the local above, so it has to arrive within this wait, before the
        // function returns.
        advance(0.5f);
        return result;
    }
};

TEST_F(CloudTest, ALoadBringsBackTheSaveAndTheOptionsButNotTheLanguage)
{
    EXPECT_EQ(GameSocialHelper::instance()->getName(), "Unknown");
    signIn();
    EXPECT_EQ(GameSocialHelper::instance()->getName(), "Player");
    const Ref<PlayerPrefsHelper> prefs = PlayerPrefsHelper::instance();
    setCurrency(eCurrency::Gem, 70);
    prefs->setBool("Bgm", false);
    EXPECT_EQ(run(&SocialCloud::save), eResult::SUCCESS);

    // All three values are changed after the save. The load puts back the 70 gems and the music
    // switch, while the language keeps its new value 2.
    setCurrency(eCurrency::Gem, 5);
    prefs->setBool("Bgm", true);
    prefs->setInt("Language", 2);
    EXPECT_EQ(run(&SocialCloud::load), eResult::SUCCESS);
    EXPECT_EQ(currency(eCurrency::Gem), 70);
    EXPECT_FALSE(prefs->getBool("Bgm"));
    EXPECT_EQ(prefs->getInt("Language"), 2);

    std::string time;
    const Ptr<SocialCloud> cloud = SocialCloud::create();
    cloud->initialize("slot", {});
    cloud->getSavedDataTime([&](const std::string& given) { time = given; });
    advance(0.2f);
    EXPECT_EQ(time, "Jan 15, 2026(12:00:00)");
}

TEST_F(CloudTest, EveryFailureIsReportedAndChangesNothing)
{
    Device::tell("sign-in", "fail");
    signIn();
    EXPECT_EQ(run(&SocialCloud::save), eResult::NOT_LOGIN);
    Device::tell("sign-in", "ok");
    signIn();
    EXPECT_EQ(run(&SocialCloud::load), eResult::FAIL) << "never saved";
    // An ASSERT, because without a save the loads below would fail for that reason and prove
    // nothing about the outcomes told.
    ASSERT_EQ(run(&SocialCloud::save), eResult::SUCCESS);

    setCurrency(eCurrency::Gem, 5);
    for (const char* outcome : {"damaged", "fail", "transfer-fail"}) {
        Device::tell("saved-games", outcome);
        EXPECT_EQ(run(&SocialCloud::load), eResult::FAIL) << outcome;
    }
    // The last outcome, "transfer-fail", is still in force and makes the save fail as well.
    EXPECT_EQ(run(&SocialCloud::save), eResult::FAIL);
    Device::tell("network", "fail");
    // Both the network and the saved games fail now; the network is the one reported.
    EXPECT_EQ(run(&SocialCloud::load), eResult::INTERNET_REACHABLE);
    EXPECT_EQ(currency(eCurrency::Gem), 5);
}

} // namespace
} // namespace orefall
