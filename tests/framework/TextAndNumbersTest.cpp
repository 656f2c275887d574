/*
 * Tests formatting, parsing, money, odds, springs and dates, largely as tables of input and
 * expected output. Text, Numbers and Dates are three names for one fixture, so they group the
 * tests without changing their setup. Parsers that meet bad text return zero and log an error;
 * reading the log empties it, which ties a message to its input. The date tests start with the
 * clock at noon on 15 January 2026 and move it by hand.
 */
#include "framework/core/SystemHelper.h"
#include "framework/core/Uuid.h"
#include "framework/numbers/BigMoney.h"
#include "framework/numbers/MathHelper.h"
#include "framework/numbers/ProbabilityHelper.h"
#include "framework/numbers/Ranges.h"
#include "framework/numbers/ValueTypes.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "platform/Device.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Text = EngineTest;
using Numbers = EngineTest;
using Dates = EngineTest;

TEST_F(Text, NumberFormatsRoundHalvesAwayFromZero)
{
    // Rounding works on the decimal digits a number shows, not on its binary value: 0.285f is
    // stored slightly below 0.285 and still gives 0.29. A result that rounds to zero loses its
    // minus sign, a negative section supplies its own sign, so -7 can show as 7, and text ignores
    // the format.
    const std::vector<std::tuple<FormatArg, const char*, const char*>> cases{
        {1234567, "N0", "1,234,567"},
        {-123456, "N0", "-123,456"},
        {999.5, "N0", "1,000"},
        {0, "N0", "0"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {0.285f, "0.00", "0.29"},
        {9.999f, "0.00", "10.00"},
        {-0.001, "0.00", "0.00"},
        {123456.78f, "0.00", "123456.78"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {7, "00", "07"},
        {123, "00", "123"},
        {-7, "D3", "-007"},
        {1.25, "F1", "1.3"},
        {0.256, "0.0%", "25.6%"},
        {1234.5, "#,##0.00", "1,234.50"},
        {5, "+#;-#;0", "+5"},
        {-5, "+#;-#;0", "-5"},
        {0, "+#;-#;0", "0"},
        {-7, "+#;#;0", "7"},
        {0.1f + 0.2f, "", "0.3"},
        {100.0f, "", "100"},
        {"text", "N0", "text"},
        {BigInteger::pow(10, 21), "N0", "1,000,000,000,000,000,000,000"}};
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(value.text(format), expected) << format;
}

TEST_F(Text, PlaceholdersAreFilledByNumberAndBadOnesStay)
{
    // In {00:00} the first 00 is the index 0 and the second the format, giving 04. Doubled braces
    // become single ones, and a negative width pads on the right.
    EXPECT_EQ(formatText("{1} {00:00} {{{0}}} [{0,3}|{0,-3}]", 4, eLanguage::En), "En 04 {4} [  4|4  ]");
    EXPECT_EQ(formatText("{2} {x} {0", 1), "{2} {x} {0");
}

TEST_F(Text, NumbersIgnoreTheGlobalLocale)
{
    struct Comma : std::numpunct<char> {
        // A reference count of 1 keeps the locale from deleting this facet, which lives on the
        // stack. The old global locale has to be restored before it goes out of scope.
        Comma() : numpunct(1) {}
        char do_decimal_point() const override { return ','; }
    } comma;
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), &comma));
    EXPECT_EQ(formatText("{0:0.00} {0}", 1.5f), "1.50 1.5");
    EXPECT_EQ(StringHelper::toSingle("1.5"), 1.5f);
    std::locale::global(before);
}

TEST_F(Text, ParsersGiveZeroAndAnErrorForBadText)
{
    using namespace StringHelper;
    EXPECT_EQ(toInt32(" +12 "), 12);
    EXPECT_EQ(toSingle("1,234.5-"), -1234.5f);
    EXPECT_EQ(toBigInt("-010"), -10);
    EXPECT_EQ(takeErrors(), "");

    // The last text is one above the largest 32-bit value, 2147483647, so it checks overflow
    // rather than syntax.
    for (const char* bad : {"", "1.5", "abc", "1 2", "+-1", "2147483648"}) {
        EXPECT_EQ(toInt32(bad), 0);
        EXPECT_EQ(takeErrors(), formatText("int.TryParse error {0}\n", bad));
    }
    for (const char* bad : {"", "-", "1e3", "nan", "1.2.3", "-1-"}) {
        EXPECT_EQ(toSingle(bad), 0);
        EXPECT_NE(takeErrors(), "") << bad;
    }
    EXPECT_EQ(toInt64("9223372036854775808"), 0);
    EXPECT_EQ(toBigInt("1 000"), 0);
    EXPECT_EQ(takeErrors(), "long.TryParse error 9223372036854775808\nBigInteger.TryParse error 1 000\n");
}

TEST_F(Text, CoolTimeTextsFoldDays)
{
    struct Source : StringSource {
        std::string getString(int) const override { return {}; }
        // Returns the code itself with slots for the numbers, so the expected texts show which
        // code was chosen as well as its values.
        std::string getString(std::string_view code) const override
        {
            return std::string(code) + (code == "s_value" ? " {0}" : " {0} {1:00}");
        }
    } source;
    StringHelper::setSource(&source);

    // One day, 2 hours and 3 minutes fold into 1440 + 120 + 3 = 1563 minutes.
    EXPECT_EQ(StringHelper::getMsCoolTime(1, 2, 3, 4), "cooltime_ms 1563 04");
    EXPECT_EQ(StringHelper::getHMSCoolTime(2, 3, 4, 5), "51:04:05");
    EXPECT_EQ(StringHelper::getItemBoostCoolTime(1, 1, 5, 9), "h_m_value 25 05");
    EXPECT_EQ(StringHelper::getItemBoostCoolTime(0, 0, 0, 30), "s_value 30");
    EXPECT_EQ(StringHelper::getItemBoostCoolTime(0, 0, 0, 0), "");
}

TEST_F(Text, TheDeviceLanguageReadsScriptAndRegionAndFallsBackToEnglish)
{
    using enum eLanguage;
    // A script outweighs a region: zh-Hans-HK is Cn although zh_HK is Tw. The older code in is
    // read like id, and languages without a match become En.
    for (const auto& [tag, language] : {std::pair{"ja_JP", Jp},
                                        {"zh_TW", Tw},
                                        {"zh_CN", Cn},
                                        {"zh-Hans", Cn},
                                        {"zh-Hant-HK", Tw},
                                        {"zh-Hans-HK", Cn},
                                        {"zh-MY", Cn},
                                        {"zh_HK", Tw},
                                        {"zh", Cn},
                                        {"in_ID", Id},
                                        {"id", Id},
                                        {"hi_IN", En},
                                        {"nl-NL", En}}) {
        platform::Device::tell("locale", tag);
        EXPECT_EQ(LanguageHelper::getDeviceLanguage(), language) << tag;
    }
}

TEST_F(Text, SplittingPrefersTheFirstListedDelimiter)
{
    const std::vector<std::string_view> lineEnds{"\r\n", "\r", "\n"};
    EXPECT_THAT(SystemHelper::fsplit("a,,b", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(SystemHelper::fsplit("A\nB\n", lineEnds), ElementsAre("A", "B", ""));
    // The pair \r\n is listed first and occurs here, so it alone splits the text and the lone \n
    // stays. A delimiter at the end leaves an empty last piece.
    EXPECT_THAT(SystemHelper::fsplit("A\na\r\nB\r\n", lineEnds), ElementsAre("A\na", "B", ""));
}

TEST_F(Text, AMailLinkEscapesItsDataToo)
{
    Mail::send("help@example.org", "a b", "é", "x+y&cc=z");
    // Escaping & as %26 keeps cc=z inside the body instead of starting a new field of the link.
    // The é becomes its two UTF-8 bytes.
    EXPECT_THAT(platform::Device::calls("links"),
                ElementsAre("open mailto:help@example.org?subject=a%20b&body=%C3%A9%0A%0Ax%2By%26cc%3Dz"));
}

TEST_F(Text, MailAddressesNeedOneAtSignAndADottedDomain)
{
    for (const char* good : {"a@b.c", "näme@bücher.example"})
        EXPECT_TRUE(SystemHelper::isValidEmail(good)) << good;
    for (const char* bad : {"", "a@", "a@b", "@b.c", "a@b.", "a b@c.d", "a@@b.c", "a@b..c"})
        EXPECT_FALSE(SystemHelper::isValidEmail(bad)) << bad;
}

TEST_F(Numbers, MoneyShowsThreeCutDigitsAndAUnit)
{
    // Digits are cut, not rounded, so 1999 shows 1.99A. Units run from A for 1000 through Z for
    // the 26th power and AA for the 27th to ZZ for the 702nd, so 1000 to the 703rd is the first
    // amount without one.
    const std::vector<std::pair<BigMoney, const char*>> cases{{0, "0"},
                                                              {999, "999"},
                                                              {1000, "1.00A"},
                                                              {1999, "1.99A"},
                                                              {12345, "12.3A"},
                                                              {999999, "999A"},
                                                              {1000000, "1.00B"},
                                                              {1000000000, "1.00C"},
                                                              {-1234, "-1,234"},
                                                              {BigInteger::pow(1000, 27), "1.00AA"},
                                                              {BigInteger::pow(1000, 703) - 1, "999ZZ"}};
    for (const auto& [money, expected] : cases)
        EXPECT_EQ(money.toString(), expected);
    EXPECT_EQ(BigMoney(BigInteger::pow(1000, 703)).toString(), "--");
    EXPECT_THAT(takeErrors(), HasSubstr("has no unit"));
}

TEST_F(Numbers, MoneyCellsUseTheirOwnScale)
{
    // Here A stands for 1, B for 1000 and C for a million, one step below the units of toString.
    // Digits after the point count as whole tenths of the unit: 1.25B is 1000 + 25 * 100 = 3500.
    const std::vector<std::pair<const char*, int>> cases{{"1500", 1500},    {"15A", 15},     {"15B", 15000},
                                                         {"1.5B", 1500},    {"1.25B", 3500}, {"1.5A", 1},
                                                         {"2.0C", 2000000}, {"-500", 500},   {"", 0}};
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(BigMoney::toValue(cell), expected) << cell;
    EXPECT_EQ(BigMoney::toValue("1.5"), 0);
    EXPECT_THAT(takeErrors(), HasSubstr("1.5"));
}

TEST_F(Numbers, MoneyIsSavedExactlyAndBadTextLeavesIt)
{
    // Sixty nines exceed any built-in integer, and their negative equals 1 - 10^60. The first
    // round stores this; the malformed number and the missing field must then leave it alone.
    const std::string json = R"({"m_strBigInteger":"-)" + std::string(60, '9') + "\"}";
    BigMoney money;
    for (const std::string& stored : {json, std::string(R"({"m_strBigInteger":"12x"})"), std::string("{}")}) {
        fromValue(Value::parseJson(stored), money, ReadContext::eUnknownFields::Ignore);
        EXPECT_EQ(money.value(), 1 - BigInteger::pow(10, 60));
    }
    EXPECT_EQ(toValue(money).toJson(), json);
}

TEST_F(Numbers, FactorsCountToThreeDecimals)
{
    using namespace MathHelper;
    EXPECT_EQ(multiply(1000, 0.0015), 1);
    // As a float 0.7 lies just below 0.7, so cutting it to three decimals gives 0.699.
    EXPECT_EQ(multiply(1000, 0.7f), 699);
    EXPECT_EQ(multiply(2, 1e10), 20'000'000'000);
    // The step of -15 * 0.5 = -7.5 is cut to -7 before it is added to 10.
    EXPECT_EQ(lerp(10, -5, 0.5), 3);
    EXPECT_EQ(divide(10, 0.3), 33);
    EXPECT_EQ(divide(2, BigInteger(3)), 0.666);
    // Cut to three decimals this divisor is 0, so the division is refused.
    EXPECT_THROW(divide(1, 0.0005), std::domain_error);
    EXPECT_THROW(multiply(1, std::nan("")), std::domain_error);
    EXPECT_NEAR(cutOff(-1.239f, 2), -1.23, 1e-6);
}

TEST_F(Numbers, ASpringStepDecaysByTheCubicAndStopsOnAPassedTarget)
{
    struct Case {
        float position, target, velocity, dt, expectedPosition, expectedVelocity;
    };
    // Smooth time 0.3 s, so omega = 20 / 3; worked out by hand from the decay 1 / (1 + x + 0.48x^2 + 0.235x^3).
    for (const Case& step : {Case{1, 0, 0, 1 / 30.0f, 0.978949f, -1.186605f},
                             Case{0.25f, 0.75f, 0, 0.5f, 0.632056f, 0.604839f}, Case{1, 0, -20, 0.1f, 0, 0}}) {
        // smoothDamp also updates the velocity passed in. In the third case x is 0.667 and the
        // offset of 1 gains (-20 + 6.667) * 0.1 = -1.333, which would land beyond the target, so
        // the result stops on it with no velocity left.
        Vec3 velocity(step.velocity, 0, 0);
        const Vec3 next =
            MathHelper::smoothDamp(Vec3(step.position, 0, 0), Vec3(step.target, 0, 0), velocity, 0.3f, step.dt);
        EXPECT_NEAR(next.x, step.expectedPosition, 1e-5f) << step.position << " " << step.velocity;
        EXPECT_NEAR(velocity.x, step.expectedVelocity, 1e-4f) << step.position << " " << step.velocity;
    }
}

TEST_F(Numbers, DecimalsAddUpExactly)
{
    EXPECT_EQ(*Decimal::tryParse("0.1") + *Decimal::tryParse(".2"), Decimal::tryParse("0.30"));
    EXPECT_EQ((Decimal(-1) / 8).toString(), "-0.125");
    EXPECT_EQ((Decimal(1) / 4).toFloat(), 0.25f);
    EXPECT_FALSE(Decimal::tryParse("1e3"));
}

TEST_F(Numbers, TheSelectorFollowsItsWeights)
{
    // Ids start at 1, so slot 0 counts draws that chose nothing, as with an empty selector.
    const auto tally = [](std::vector<float> weights) {
        ProbabilityHelper::Selector selector;
        for (int i = 0; i < std::ssize(weights); ++i)
            selector.add(i + 1, weights[i]);
        std::array<int, 4> wins{};
        for (int i = 0; i < 6000; ++i)
            ++wins.at(selector.selectId());
        return wins;
    };
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 150), testing::Lt(count + 150)); };

    // Weights 1 and 3 share 6000 draws as 1500 and 4500. The margin of 150 is about four standard
    // deviations, and weights that are all zero count as equal.
    EXPECT_THAT(tally({0, 1, 3}), ElementsAre(0, 0, about(1500), about(4500)));
    EXPECT_THAT(tally({0, 0, 0}), ElementsAre(0, about(2000), about(2000), about(2000)));
    // With the smallest weight there is, half of the draws are exactly 0.
    EXPECT_THAT(tally({0, std::numeric_limits<float>::denorm_min()}), ElementsAre(0, 0, 6000, 0));
    EXPECT_THAT(tally({}), ElementsAre(6000, 0, 0, 0));
}

TEST_F(Numbers, RandomPicksStayInTheirRanges)
{
    std::set<int> values, indexes;
    for (int i = 0; i < 200; ++i) {
        values.insert(iMinMax{3, 5}.value());
        indexes.insert(ProbabilityHelper::getRandIndex(1, 4));
    }
    // Both ends of the range can be drawn. The index picker leaves out its first argument, here 1,
    // from 0 to 3.
    EXPECT_THAT(values, ElementsAre(3, 4, 5));
    EXPECT_THAT(indexes, ElementsAre(0, 2, 3));
    const std::string id = UUID::generateString();
    EXPECT_EQ(std::set(id.begin(), id.end()).size(), 12u);
    EXPECT_EQ(SystemHelper::getNewUuid2(1, false).size(), 4u);
}

TEST_F(Numbers, ExperienceCarriesOverLevelsAndIsCappedAtTheLast)
{
    LevelExp progress{1, 90};
    // 90 + 250 = 340; levels 1 and 2 take 100 each and leave 140. Level 3 has no successor, shown
    // by the 0, so its experience is capped at 100.
    progress.addExp(250, [](int) { return 100; }, [](int level) { return level < 3 ? level + 1 : 0; });
    EXPECT_EQ(progress.level, 3);
    EXPECT_EQ(progress.exp, 100);
}

TEST_F(Dates, TextsAreMonthFirst)
{
    EXPECT_EQ(DateTimeHelper::parse("01/15/2026 12:00:00").ticks(), startTicks);
    EXPECT_EQ(DateTimeHelper::parse("2026-01-15T12:00").ticks(), startTicks);
    EXPECT_EQ(DateTime(2024, 2, 29, 7, 5, 9).toString("MMM dd, yyyy(H:mm:ss)"), "Feb 29, 2024(7:05:09)");
    EXPECT_EQ(DateTime().toString(), "01/01/0001 00:00:00");
    // The list covers a month of 15, 29 February outside a leap year, an hour of 24 and trailing
    // text.
    for (const char* bad : {"", "15/01/2026", "02/29/2026", "01/15/2026 24:00", "01/15/2026 12:00:00 x"})
        EXPECT_FALSE(DateTimeHelper::tryParse(bad)) << bad;
}

TEST_F(Dates, CoolTimesCountWholeSecondsOfTheWallClock)
{
    using namespace TimeHelper;
    const std::int64_t end = getCoolTime(1.9);
    EXPECT_TRUE(isCoolTime(end));
    // The end keeps its fraction and the remainder is cut toward zero: 1.9 reads as 1 here, and
    // -1.9 as -1 after the clock moves 3.8 s.
    EXPECT_EQ(getRemainSecond(end), 1);
    Clock::advance(3.8);
    EXPECT_FALSE(isCoolTime(end));
    EXPECT_EQ(getRemainSecond(end), -1);
    EXPECT_EQ(getSecondUntilNow("01/15/2026 11:59:00"), 63);
    EXPECT_LT(getRemainSecond(0), -2'000'000'000);

    // 13:00 is still ahead of noon and falls today, while midnight has passed and moves to
    // tomorrow.
    EXPECT_EQ(calcDailyCoolTime(13 * 3600), DateTime(2026, 1, 15, 13).ticks());
    EXPECT_EQ(calcDailyCoolTime(0), DateTime(2026, 1, 16).ticks());
    EXPECT_EQ(secondToTime(90061), (TimeParts{1, 1, 1, 1}));
    EXPECT_EQ(secondToTimeString(90061), "25:01:01");
}

TEST_F(Dates, TimeRunsAgainOnlyAfterTheLastPause)
{
    Time::setScale(2);
    TimeHelper::pause();
    TimeHelper::pause();
    // Pauses are counted, so one resume after two pauses leaves time stopped. The last restores
    // the earlier scale of 2, not 1.
    TimeHelper::resume();
    EXPECT_EQ(Time::scale(), 0);
    TimeHelper::resume();
    EXPECT_EQ(Time::scale(), 2);
}

TEST_F(Dates, ATimerDropsTheTimeBeyondItsInterval)
{
    UpdateTimer timer, once;
    timer.initialize(1);
    once.initialize(1, true);
    std::string ticks, onceTicks;
    for (int i = 0; i < 6; ++i) {
        // Two updates reach 1.2 and fire; the extra 0.2 is dropped, so firing stays on each second
        // update. Carrying it over would fire on the fifth. The other timer starts due and fires
        // once.
        ticks += timer.update(0.6f) ? 'x' : '.';
        onceTicks += once.updateOne(0.6f) ? 'x' : '.';
    }
    EXPECT_EQ(ticks, ".x.x.x");
    EXPECT_EQ(onceTicks, "x.....");
}

} // namespace
} // namespace CorvaneHelper
