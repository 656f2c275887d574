/*
 * Drives a small save service through its whole life: first start, requests, restarts, damaged
 * entries and cloud saves. A request goes to the protocol registered for it, which changes records
 * and returns an answer; a success of a saving protocol is committed to the preferences store, and
 * then the callback runs. Records are kept there as encrypted JSON under their names. The
 * fixture's restart drops the service without saving, so what a test reads afterwards comes from
 * the store.
 */
#include "data/save/LocalDataHelper.h"
#include "data/JsonHelper.h"
#include "data/PlayerPrefsHelper.h"
#include "data/save/CloudDataParser.h"
#include "data/save/RecordStore.h"
#include "engine/core/Random.h"
#include "engine/scene/Frame.h"
#include "platform/Device.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

using platform::Device;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The bytes 00..0f and 10..1f.
const Crypto pair{"AAECAwQFBgcICQoLDA0ODw==", "EBESExQVFhcYGRobHB0eHw=="};
// Swaps the two halves, which gives a well-formed pair that still cannot read what the first one
// sealed.
const Crypto otherPair{pair.key, pair.iv};

// Looks the record up through the current service each time, so it also works after a restart has
// replaced that service.
template <class DATA>
Ptr<DATA> fetch(const std::string& name)
{
    return LocalDataHelper::instance()->getData<DATA>(name);
}

struct Counter : LocalData {
    int last = 0;

    void describe(Fields& fields) override
    {
        LocalData::describe(fields);
        fields("m_last", last);
    }
};

/// Its gold reaches the saved field only through the hooks, and its creation draws from the counter.
struct Purse : LocalData {
    int gold = 0;
    // Only this copy is described and stored; a change to gold reaches the store once serialize
    // has copied it over.
    int savedGold = 0;

    void describe(Fields& fields) override
    {
        LocalData::describe(fields);
        fields("m_gold", savedGold);
    }
    void initialize(const std::string& name, int id) override
    {
        LocalData::initialize(name, id);
        gold = 100;
        // Creating the purse changes another record, so the counter must be written after all
        // records exist or its stored value would be stale.
        ++fetch<Counter>("Counter")->last;
    }
    void serialize() override { savedGold = gold; }
    void deserialize() override { gold = savedGold; }
    // Runs after deserialize, so it repairs the loaded value: a stored -4 becomes 0.
    void checkValid() override { gold = std::max(gold, 0); }
    void setDailyReset() override { gold += 5; }
};

// Names the sub-records that may exist, here Colonies_1 and Colonies_2; each is an entry of its
// own in the store.
struct Colonies : LocalContainerOf<Counter> {
    std::vector<std::string> getSubDataNames() const override { return {getSubDataName(1), getSubDataName(2)}; }
};

struct Res_Gold : Res_LocalData {
    int gold = 0;
};
struct Req_Found : Request<0, Res_Gold> {
    int colonyId = 1;
    int price = 30;
};
struct Req_Earn : Request<1, Res_Gold> {};
struct Req_Ignored : Request<2, Res_Gold> {};
struct Req_Unhandled : Request<3, Res_Gold> {};
struct Req_Stamp : Request<4, Res_LocalData> {};

Res_Gold goldOf(const Purse& purse)
{
    Res_Gold res;
    res.gold = purse.gold;
    return res;
}

/// Pays, sends a saving request of its own, and only then hands over the goods.
struct Found : LocalDataProtocol {
    Res_Gold answer(const Req_Found& req)
    {
        const auto purse = fetch<Purse>("Purse");
        // Refuses before anything is changed, since a refusal does not undo what the protocol has
        // already done.
        if (purse->gold < req.price)
            return refuse(3);
        purse->gold -= req.price;
        const auto colony = fetch<Colonies>("Colonies")->addSubData(req.colonyId);
        // This saving request ends while the outer one is still at work. It must not commit by
        // itself, or the store would hold a paid price and a colony without its last value.
        LocalDataHelper::instance()->request(Req_Stamp{});
        colony->last = req.price;
        return goldOf(*purse);
    }
};

struct Stamp : LocalDataProtocol {
    Res_LocalData answer(const Req_Stamp&) const { return {}; }
};

struct Earn : LocalDataProtocol {
    Res_Gold answer(const Req_Earn&)
    {
        ++fetch<Purse>("Purse")->gold;
        return goldOf(*fetch<Purse>("Purse"));
    }
};

struct Ignore : LocalDataProtocol {
    // No value means that the request gets no answer at all: no callback and no save.
    std::optional<Res_Gold> answer(const Req_Ignored&) { return std::nullopt; }
};

// Records answers and error boxes in a diary, so tests can check their order against the
// callbacks.
class Service : public LocalDataHelper {
public:
    std::string diary;

protected:
    void initDatas() override
    {
        LocalDataHelper::initDatas();
        addData<Counter>("Counter");
        // Comes after Counter, because the purse's initialize fetches that record.
        addData<Purse>("Purse");
        addData<Colonies>("Colonies");
    }
    void initProtocols() override
    {
        // The flag says whether a success commits at once. Earn passes false, so its change waits
        // for a later save point; Req_Unhandled is left without a protocol for the test of that
        // case.
        addProtocol<Found>(true);
        addProtocol<Stamp>(true);
        addProtocol<Earn>(false);
        addProtocol<Ignore>(true);
    }
    void openErrorMsgBox(int, const Res_LocalData::ErrorArgs&, const std::string& text) override
    {
        diary += "error " + text + ", ";
    }
    void onAnswered(const Res_LocalData&) override { diary += "answered, "; }
};

// Supplies the preferences' part of a cloud save: the base class fills or applies the block, and
// this class turns it into encrypted JSON and back.
class Options : public PlayerPrefsHelper {
public:
    std::string getCloudData(const Crypto& crypto) override
    {
        BaseCloudData block;
        PlayerPrefsHelper::getCloudData(block);
        return JsonHelper::toJson(block, crypto);
    }
    void setCloudData(const std::string& data, const Crypto& crypto) override
    {
        PlayerPrefsHelper::setCloudData(JsonHelper::fromJson<BaseCloudData>(data, crypto));
    }
};

template <class Req, class Callback>
concept CanRequest = requires(LocalDataHelper& service, Req req, Callback callback) { service.request(req, callback); };
// Proves at compile time that a callback must accept the request's own answer type: Req_Stamp
// yields a plain Res_LocalData, so a callback for Res_Gold is turned down.
static_assert(CanRequest<Req_Earn, void (*)(const Res_Gold&)> && !CanRequest<Req_Stamp, void (*)(const Res_Gold&)>);

class LocalDataHelperTest : public EngineTest {
protected:
    LocalDataHelperTest()
    {
        Node::create("Options")->add<Options>();
        restart();
    }

    /// As after a kill: nothing is saved first.
    void restart(const Crypto& crypto = pair)
    {
        if (m_service)
            m_service->node().destroy();
        step();
        // Assigned before initialize, which may throw, so a test can still call the service whose
        // start failed.
        m_service = Node::create("Data")->add<Service>();
        m_service->initialize(crypto);
    }

    static platform::Preferences& store() { return Device::preferences(); }
    static int gold() { return fetch<Purse>("Purse")->gold; }
    static Ptr<Counter> colony(int id) { return fetch<Colonies>("Colonies")->getSubData(id); }
    // Gives the empty text if the entry cannot be decrypted with the usual pair.
    static std::string storedJson(const std::string& name) { return AES::Decode(store().getText(name), pair); }

    Ref<Service> m_service;
};

TEST_F(LocalDataHelperTest, AFirstStartCommitsEveryRecordTogetherAsItStandsAtTheEnd)
{
    EXPECT_EQ(store().commitCount(), 1);
    // m_last is 1 because the purse was created after the counter and raised it, yet both went out
    // in a single commit.
    EXPECT_EQ(storedJson("Counter"), R"({"m_isUsed":false,"m_name":"Counter","m_id":0,"m_last":1})");
    EXPECT_EQ(storedJson("Purse"), R"({"m_isUsed":false,"m_name":"Purse","m_id":0,"m_gold":100})");
}

TEST_F(LocalDataHelperTest, AStoredRecordIsDeserializedAndThenRepaired)
{
    // The record lacks m_id and carries an unknown field; neither stops the load.
    store().set("Purse", pair.seal(R"({"m_name":"Purse","m_gold":-4,"m_retired":[1]})"));
    restart();
    EXPECT_EQ(gold(), 0);
}

TEST_F(LocalDataHelperTest, ASavingRequestIsOneCommitOfWhatChangedBeforeItsCallback)
{
    const int writesBefore = store().writeCount();
    m_service->request(Req_Found{.price = 40}, [&](const Res_Gold& res) {
        EXPECT_EQ(res.gold, 60);
        // The start made the first commit, so a total of 2 means that the nested request added
        // none of its own.
        EXPECT_EQ(store().commitCount(), 2);
        m_service->diary += "callback";
    });
    EXPECT_EQ(m_service->diary, "answered, answered, callback");
    EXPECT_EQ(store().writeCount() - writesBefore, 2) << "the purse and the new colony";

    restart();
    EXPECT_EQ(gold(), 60);
    // A sub-record is loaded when it is first asked for, so after a restart it is absent until
    // colony(1) fetches it.
    EXPECT_FALSE(m_service->isExistData("Colonies_1"));
    EXPECT_EQ(colony(1)->last, 40);
    EXPECT_THAT(fetch<Colonies>("Colonies")->getSubDatas(), testing::ElementsAre(colony(1), nullptr));
}

TEST_F(LocalDataHelperTest, ARefusalIsShownAndAnsweredButNotSaved)
{
    // Leaves an unsaved change behind, so the commit count below also shows that a refusal does
    // not flush earlier changes.
    m_service->request(Req_Earn{});
    m_service->diary.clear();
    m_service->request(Req_Found{.price = 500}, [&](const Res_Gold& res) {
        m_service->diary += fmt::format("callback {} {}", res.isSuccess(), res.error());
    });
    EXPECT_EQ(m_service->diary, "error 3, answered, callback false 3");
    EXPECT_EQ(store().commitCount(), 1);
}

TEST_F(LocalDataHelperTest, AnUnsavedChangeIsWrittenAtTheNextSavePoint)
{
    const std::pair<const char*, std::function<void()>> savePoints[] = {
        {"a saving request", [&] { m_service->request(Req_Stamp{}); }},
        {"the background", [] { Frame::setAppPaused(true), Frame::setAppPaused(false); }},
        {"quitting", Frame::quit}};
    for (const auto& [name, reach] : savePoints) {
        // Gold rises by one each round, to 101, 102 and 103, so each save point has a new value to
        // write.
        const std::string earned = fmt::format(R"("m_gold":{})", m_service->request(Req_Earn{})->gold);
        EXPECT_THAT(storedJson("Purse"), testing::Not(HasSubstr(earned))) << name;
        reach();
        EXPECT_THAT(storedJson("Purse"), HasSubstr(earned)) << name;
    }
}

TEST_F(LocalDataHelperTest, WithTheDebugSwitchEverySuccessSaves)
{
    // Earn is registered as not saving, so only this switch can bring its 101 gold into the store
    // before the restart.
    Debugx::setActive(true);
    m_service->request(Req_Earn{});
    Debugx::setActive(false);
    restart();
    EXPECT_EQ(gold(), 101);
}

TEST_F(LocalDataHelperTest, TheDailyResetAndAFailedWriteReachTheNextSave)
{
    // Clears what was pending, so the later saves depend on the daily reset marking the purse as
    // changed.
    m_service->saveUsedDatas();
    m_service->setDailyReset();
    Device::tell("storage", "fail");
    m_service->saveUsedDatas();
    EXPECT_THAT(takeErrors(), HasSubstr("Failed to save"));

    Device::tell("storage", "ok");
    // The failed save must leave the purse marked as changed; otherwise this one would skip it and
    // the restart would find 100 instead of 105.
    m_service->saveUsedDatas();
    restart();
    EXPECT_EQ(gold(), 105);
}

TEST_F(LocalDataHelperTest, SomeRequestsAreNeverAnswered)
{
    const auto never = [](const Res_Gold&) { ADD_FAILURE() << "answered"; };
    m_service->request(Req_Ignored{}, never);
    m_service->request(Req_Unhandled{}, never);
    EXPECT_THAT(takeErrors(), HasSubstr("Failed find protocol Req_Unhandled"));

    m_service->addProtocol<Earn>(true);
    EXPECT_THAT(takeErrors(), HasSubstr("Duplicated protocol id 1"));
    // An empty std::function counts as no callback; calling it would throw.
    m_service->request(Req_Earn{}, std::function<void(const Res_Gold&)>());
    // Still the commit of the start: the ignored and unhandled requests saved nothing, although
    // Ignore is registered as saving.
    EXPECT_EQ(store().commitCount(), 1) << "the first registration does not save";
}

TEST_F(LocalDataHelperTest, ABatchAnswersInOrderAndSumsUpOnlyWhenComplete)
{
    std::string diary;
    const auto each = [&](const Res_Gold& res) { diary += fmt::format("{} ", res.gold); };
    const auto sumUp = [&](bool allSuccess, const auto& all) {
        diary += fmt::format("{} {};", allSuccess, all.size());
    };
    MultiPacketRequester batch;
    // An empty batch gives no summary, so the diary starts with 101.
    m_service->request(batch, sumUp);
    m_service->request(batch.add(Req_Earn{}, each).add(Req_Found{.price = 500}, each).add(Req_Earn{}), sumUp);
    // The batch keeps its requests, so the first three run again: 103, a refusal with 0 gold, and
    // a silent 104. The ignored fourth has no answer, so the batch is incomplete and no summary
    // follows.
    m_service->request(batch.add(Req_Ignored{}), sumUp);
    EXPECT_EQ(diary, "101 0 false 3;103 0 ");
}

TEST_F(LocalDataHelperTest, ADamagedEntryStopsTheStartByNameAndNothingIsOverwritten)
{
    m_service->request(Req_Found{});
    // With this entry gone, a start would have a new record to write, which makes any write after
    // a failed start visible.
    store().remove("Counter");
    for (const std::string name : {"Purse", "Colonies_1"}) {
        const std::string intact = store().getText(name);
        // Covers empty text, a number, a cut text, the wrong pair, unencrypted JSON, an object
        // without its name, an array and a field of the wrong type.
        const platform::Preferences::Entry damages[] = {"",
                                                        7,
                                                        intact.substr(0, 24),
                                                        otherPair.seal(storedJson(name)),
                                                        storedJson(name),
                                                        pair.seal("{}"),
                                                        pair.seal("[1]"),
                                                        pair.seal(R"({"m_name":")" + name + R"(","m_id":"x"})")};
        for (const auto& damage : damages) {
            store().set(name, damage);
            // Counted after the damage is stored, so the test's own write does not matter.
            const int commits = store().commitCount();
            // Colonies_1 stops the start as well, so sub-records are checked then even though they
            // are loaded later.
            EXPECT_THAT([&] { restart(); }, ThrowsMessage<DataError>(HasSubstr(name)));
            m_service->saveUsedDatas();
            EXPECT_EQ(store().commitCount(), commits);
        }
        store().set(name, intact);
    }
}

TEST_F(LocalDataHelperTest, AMalformedPairStoresNothing)
{
    store().commit({{"Counter", std::nullopt}, {"Purse", std::nullopt}, {"Colonies", std::nullopt}});
    // The pair is rejected before new records are written, so the emptied store stays empty.
    EXPECT_THROW(restart({"AAAA", "AAAA"}), DataError);
    EXPECT_TRUE(store().entries().empty());
}

TEST_F(LocalDataHelperTest, ACloudSaveBringsBackUnfetchedColoniesAndRemovesLaterOnes)
{
    m_service->request(Req_Found{.colonyId = 1, .price = 10});
    // Leaves colony 1 unfetched, so the cloud save has to take it from the store.
    restart();
    Options::instance()->setBool("sfx", false);
    const std::string blob = CloudDataParser::getData(pair);
    EXPECT_EQ(AES::Decode(JsonHelper::fromJson<CloudDataParser::Data>(blob).prefs, pair),
              R"({"AutoGpgGameCentreLogin":false,"Bgm":true,"Sfx":false,"Vibration":true,"Language":false,)"
              R"("GrahpicQualityLevel":0})");

    colony(1)->last = 99;
    // Gold is now 60 and a second colony exists; restoring must bring back 90 and remove that
    // colony.
    m_service->request(Req_Found{.colonyId = 2});
    Options::instance()->setBool("sfx", true);
    ASSERT_TRUE(CloudDataParser::setData(blob, pair));

    // The first round checks the records in memory, the second what a restart reads from the
    // store.
    for (int run = 0; run < 2; ++run, restart()) {
        EXPECT_EQ(gold(), 90);
        EXPECT_EQ(colony(1)->last, 10);
        EXPECT_FALSE(colony(2));
        EXPECT_FALSE(Options::instance()->getBool("sfx", true));
    }
}

TEST_F(LocalDataHelperTest, ADamagedCloudSaveChangesNothing)
{
    m_service->request(Req_Found{});
    const std::string blob = CloudDataParser::getData(pair);
    const auto data = JsonHelper::fromJson<CloudDataParser::Data>(blob);
    // Adds one bad node to an otherwise valid block and seals it again, so the content itself has
    // to be rejected, not the encryption.
    const auto withNode = [&](std::string key, std::string value) {
        auto block = JsonHelper::fromJson<PlayerPrefsNodes>(data.localData, pair);
        block.nodes.push_back({std::move(key), std::move(value)});
        return JsonHelper::toJson(CloudDataParser::Data{"1", JsonHelper::toJson(block, pair), data.prefs});
    };
    m_service->request(Req_Found{.colonyId = 2});
    const Ptr<Purse> purse = fetch<Purse>("Purse");
    const auto entries = store().entries();

    // Some cases damage just one part beside a valid one, so both parts must be checked before
    // either is applied.
    for (const std::string& damaged :
         {std::string(), std::string("{}"), blob.substr(0, blob.size() / 2), CloudDataParser::getData(otherPair),
          JsonHelper::toJson(CloudDataParser::Data{"1", data.localData, "AAAA"}),
          JsonHelper::toJson(CloudDataParser::Data{"1", pair.seal("{}"), data.prefs}), withNode("Language", "{}"),
          withNode("Purse", "{"), withNode("Colonies_2", R"({"m_name":"Colonies_2","m_last":[]})")}) {
        EXPECT_FALSE(CloudDataParser::setData(damaged, pair)) << damaged;
    }
    // The fixed seed repeats the same changes on each run, and XOR with a single set bit ensures
    // that the character really differs.
    Random random(5);
    for (int i = 0; i < 200; ++i) {
        CloudDataParser::Data mutated = data;
        // Past the first block, whose damage could still leave JSON, and short of the padding's spare bits.
        mutated.localData[random.range(24, static_cast<int>(data.localData.size()) - 4)] ^= 1 << random.range(0, 5);
        EXPECT_FALSE(CloudDataParser::setData(JsonHelper::toJson(mutated), pair));
    }
    Device::tell("storage", "fail");
    // Here the blob is valid and the write fails; memory must then stay as it was, just like the
    // store.
    EXPECT_FALSE(CloudDataParser::setData(blob, pair));

    EXPECT_EQ(store().entries(), entries);
    // Compares pointers: the live record must still be the same object, not an equal copy loaded
    // anew.
    EXPECT_EQ(fetch<Purse>("Purse"), purse);
}

TEST_F(LocalDataHelperTest, PreferencesEncodeBoolsVectorsAndIntegerKeys)
{
    const Ref<PlayerPrefsHelper> prefs = PlayerPrefsHelper::instance();
    prefs->setInt(12, 2);
    // A stored 2 reads as false, and the default of true does not apply because the entry exists.
    EXPECT_FALSE(prefs->getBool("12", true));
    EXPECT_TRUE(prefs->incInt("12", 3));
    // The value has reached the limit of 3, so the call reports false and leaves it there.
    EXPECT_FALSE(prefs->incInt("12", 3));
    EXPECT_EQ(store().getInt("12"), 3);

    EXPECT_EQ(prefs->getVector3("spot"), Vec3(0));
    prefs->setVector3("spot", {1.5f, -2, 0.1f});
    EXPECT_EQ(prefs->getVector3("spot"), Vec3(1.5f, -2, 0.1f));
}

} // namespace
} // namespace CorvaneHelper
