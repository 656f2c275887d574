/*
 * Plays a save up to a given hub, then sends the local server random requests in sittings of a
 * thousand. RequestMaker fills the blank fields of a request by their names and types, and sendOne
 * compares the balances before and after it: none may be negative, and a refused request may
 * change none. After each sitting the save is loaded into a new server, which must hold the same
 * records. The sittings share one server node, one sent count and one random sequence, so each
 * goes on from where the last ended.
 */
#include "autoplayer/Autoplayer.h"
#include "data/Crypto.h"
#include "data/tables/ColonyTables.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/GameLocalProtocol.h"
#include "support/engine/EngineTest.h"

#include <numeric>

namespace autoplay {
namespace {

using Rules = GameLocalProtocol;

/// Fills a request's fields with values that a screen might send, and now and then with ones that none would.
class RequestMaker {
public:
    explicit RequestMaker(std::uint64_t seed) : m_random(seed) {}

    Value fill(Value fields)
    {
        for (Value::Member& field : fields.asMap())
            field.value = Value::parseJson(makeJson(field.key, field.value));
        return fields;
    }

    // The upper end of the range is left out, which pick relies on too: a count of 8 draws 0 to 7
    // and is true for the 0.
    bool oneIn(int count) { return m_random.range(0, count) == 0; }

    template <class T>
    T pick(const std::vector<T>& choices)
    {
        // The list needs at least one item, as an empty one has no index to draw.
        return choices[static_cast<std::size_t>(m_random.range(0, static_cast<int>(choices.size())))];
    }

private:
    // Names are tried before types, because a blank value can't tell an id from a plain number. A
    // name whose extra condition fails, such as battleTime without a battle result, falls through
    // to the checks by type.
    std::string makeJson(const std::string& name, const Value& blank)
    {
        const auto isNamed = [&](std::string_view ending) { return name.ends_with(ending); };
        if (isNamed("Uuid"))
            return uuid();
        if (isNamed("uids"))
            return list([&] { return uuid(); });
        if (isNamed("HubIds"))
            return list([&] { return integer(); });
        if (name == "rewardItems" || name == "rewards")
            return list([&] { return toValue(IdCount{number(), number()}).toJson(); });
        if (name == "simulationGolds")
            return list([&] { return fmt::format("[{}, {}]", integer(), money()); });
        // Taken from a result the server holds, since a random number would hardly ever match one.
        if (name == "battleTime" && Rules::getDefenseBattleResults()->resultCount() > 0)
            return std::to_string(pick(Rules::getDefenseBattleResults()->e_results())->battleTime());
        if (name == "localGameOption" && oneIn(2))
            return toValue(Rules::getGameData()->gameOption()).toJson();
        if (name == "alienSpawnDatas")
            return toValue(Rules::getInvasion()->alienSpawnDatas()).toJson();
        if (blank.isNull() || blank.isList() || blank.isMap())
            return blank.toJson();
        if (blank.isText())
            return money();
        // A blank bool is told by its JSON, as a blank number never prints as false.
        if (blank.toJson() == "false")
            return oneIn(2) ? "true" : "false";
        return integer();
    }

    int number()
    {
        // One draw in eight is negative or huge. The others stay below a limit that is often
        // small, so that many hit an id or count that exists: a limit of 4 gives 0 to 3.
        if (oneIn(8))
            return pick<int>({-1, -1000, 999'999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
        return m_random.range(0, pick<int>({4, 6, 12, 50, 110}));
    }

    std::string integer() { return std::to_string(number()); }

    std::string money()
    {
        // Text lets an amount outgrow every integer type: 7 with 60 zeros has 61 digits. A leading
        // 0 gets no zeros, so it stays a plain "0".
        const std::size_t zeros = pick<std::size_t>({0, 0, 2, 9, 60});
        const int leading = number();
        return fmt::format("\"{}{}\"", leading, std::string(leading != 0 ? zeros : 0, '0'));
    }

    std::string uuid()
    {
        const LocalMercenaries mercenaries = Rules::getBarracks()->getMercenaries();
        // Mostly the id of a mercenary in the barracks, so that requests get past the lookup; an
        // empty barracks leaves only plain numbers.
        return mercenaries.empty() || oneIn(8) ? integer() : toValue(pick(mercenaries)->uuid()).toJson();
    }

    std::string list(const std::function<std::string()>& makeItem)
    {
        std::string items;
        // The count runs down to 1, so a comma follows each item but the last. One list in six is
        // empty.
        for (int count = pick<int>({0, 1, 1, 2, 3, 3}); count > 0; --count)
            items += makeItem() + (count > 1 ? "," : "");
        return "[" + items + "]";
    }

    Random m_random;
};

/// Each case starts from the save in which the hub of its parameter has just been won.
class RandomRequests : public EngineTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int sittings = 25;
    static constexpr int requestsPerSitting = 1000;

    void SetUp() override
    {
        m_server = startServer();
        Chronicle chronicle(false);
        Autoplayer(chronicle).play(GetParam());
    }

    /// The four currencies, then the count of each item.
    static std::vector<BigInteger> getBalances()
    {
        std::vector<BigInteger> balances;
        for (const eCurrency currency : {eCurrency::Gold, eCurrency::Gem, eCurrency::DNA, eCurrency::EnergyCore})
            balances.push_back(Rules::getCurrency(currency)->count().value());
        // An item added by a refused request makes this list longer, so the comparison in sendOne
        // notices it as well.
        for (const auto items = Rules::getItems(); const auto& item : *items)
            balances.emplace_back(item->count());
        return balances;
    }

    // A failed ASSERT leaves only this method, so the loops that call it look at HasFailure
    // themselves.
    void sendOne()
    {
        const eLocalProtocol protocol = m_maker.pick(m_protocols);
        const Value blank = LocalDataHelper::instance()->getRequestFields(toInt(protocol));
        // A protocol without request fields is skipped and not counted as sent.
        if (blank.isNull())
            return;
        const Value fields = m_maker.fill(blank);
        SCOPED_TRACE(fmt::format("{} {}", enumName(protocol), fields.toJson()));

        const std::vector<BigInteger> before = getBalances();
        Value answer;
        ASSERT_NO_THROW(answer = LocalDataHelper::instance()->requestByFields(toInt(protocol), fields));
        ++m_sentCount;
        const std::vector<BigInteger> after = getBalances();
        ASSERT_GE(std::ranges::min(after), 0);
        // No answer at all counts as a refusal, like an error other than 0.
        if (answer.isNull() || answer.at("error").asInt() != 0)
            ASSERT_EQ(after, before);
        // Some absurd requests are logged and then answered.
        takeErrors();
    }

    void expectSaveLoadsEqual()
    {
        // A load ends the visit and the battles under way; do that here too.
        Rules::getGameData()->setEnterTransportHubId(0);
        for (const int colonyId : getTable<ColonyTable>().getIds()) {
            if (const auto hubs = Rules::getTransportHubs(colonyId))
                hubs->checkValid();
        }
        LocalDataHelper::instance()->saveUsedDatas();
        const std::string before = describeRecords();
        // The new server has to get its records from the save alone, so the old one goes and the
        // deployments are cleared before it starts.
        m_server->destroy();
        step();
        DeployedMercenaryHelper::undeployAll();
        m_server = startServer();
        const std::string after = describeRecords();
        // Shows only the surroundings of the first difference: one at 1000 compares characters 800
        // to 1199, one at 50 starts from 0. Equal texts end up comparing their last 200
        // characters.
        const auto same = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
        const std::size_t from = same - std::min<std::size_t>(same, 200);
        ASSERT_EQ(before.substr(from, 400), after.substr(from, 400));
    }

    /// Sorted, because records are listed in the order in which they were loaded.
    static std::string describeRecords()
    {
        const Value block = Value::parseJson(LocalDataHelper::instance()->getCloudData(Crypto::empty()));
        std::set<std::string> records;
        for (const Value& record : block.at("nodes").asList())
            records.insert(record.toJson());
        return std::accumulate(records.begin(), records.end(), std::string());
    }

    Ref<Node> m_server;
    RequestMaker m_maker{static_cast<std::uint64_t>(GetParam())};
    std::vector<eLocalProtocol> m_protocols = enumValues<eLocalProtocol>();
    int m_sentCount = 0;
};

TEST_P(RandomRequests, KeepTheBalancesAndTheSaveSound)
{
    for (int sitting = 1; sitting <= sittings && !HasFailure(); ++sitting) {
        LocalDataHelper::instance()->withOneSave([&] {
            // The sent count is never reset, so the third sitting runs until 3000.
            while (m_sentCount < sitting * requestsPerSitting && !HasFailure()) {
                // Some jumps go backwards, as when a player sets back the clock of the device.
                if (m_maker.oneIn(50))
                    Clock::advance(m_maker.pick<double>({5, 60, 900, 90'000, -30, -200'000, 3'000'000}));
                sendOne();
            }
        });
        expectSaveLoadsEqual();
    }
}

INSTANTIATE_TEST_SUITE_P(FromHub, RandomRequests, testing::Values(1, 3, 6, 10));

} // namespace
} // namespace autoplay
