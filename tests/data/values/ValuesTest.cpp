/*
 * Checks the arithmetic under the game's numbers: values kept as text with a kind, abilities that
 * add research on top of a base, lists of abilities, and the upgrade and trip formulas built on
 * them. An ability keeps its base value and its research apart and derives the value that is read
 * from both. Changing the base therefore recomputes the result, and applying research again does
 * not pile up unless the list was baked. The tests compare texts where formatting matters and
 * numbers elsewhere.
 */
#include "data/values/Economy.h"
#include "support/data/TableTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using Values = TableTest;
using eValue = LocalValue::eValue;
using enum eLabValueApplyType;

// Builds an ability with a single bonus on its base, so the value read depends on nothing else.
LocalAbility researched(eAbility type, const std::string& base, eLabValueApplyType applyType, const std::string& bonus)
{
    LocalAbility ability(type, base, eAbilityOwner::Turret);
    ability.setLaboratoryValue({applyType, eLaboratoryAbility::None, bonus});
    return ability;
}

TEST_F(Values, ArithmeticStaysInTheReceiversKind)
{
    LocalValue fresh;
    // A value without a number yet can be added to directly and starts from zero.
    fresh.add("5");
    EXPECT_EQ(fresh.value(), "5");

    LocalValue whole("2147483647", eValue::Int);
    whole.add("1");
    // Adding whole numbers wraps around at the 32-bit limit instead of stopping there.
    EXPECT_EQ(whole.value(), "-2147483648");
    whole.add("2.75");
    // A fraction cannot be read as a whole number, so the value stays as it was and the text is
    // logged.
    EXPECT_EQ(whole.value(), "-2147483648");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("2.75"));

    LocalValue real("2.5", eValue::Float);
    real.del("3");
    EXPECT_EQ(real.value(), "-0.50");

    // The starting number is already beyond a signed 64-bit integer.
    LocalValue big("10000000000000000000", eValue::BigInteger);
    big.multiply("300");
    EXPECT_EQ(big.value(), "3000000000000000000000");
}

TEST_F(Values, ProductsOfMixedKindsAreCut)
{
    // The left value decides the kind of the result, and fractions are dropped: 10 x 0.15 is 1,
    // and 1000 x 0.1234 is 123. Unlike an addition, the fourth product stops at the largest 32-bit
    // number. A real number times a big one loses its fraction, so 4.5 becomes 4.00.
    const struct {
        LocalValue value;
        LocalValue factor;
        const char* product;
    } cases[] = {
        {{"10", eValue::Int}, {"0.15", eValue::Float}, "1"},
        {{"1000", eValue::BigInteger}, {"0.1234", eValue::Float}, "123"},
        {{"1000", eValue::BigInteger}, {"0.35", eValue::Float}, "350"},
        {{"2", eValue::Int}, {"9000000000", eValue::BigInteger}, "2147483647"},
        {{"1.5", eValue::Float}, {"3", eValue::BigInteger}, "4.00"},
    };
    // Taken by value, because multiply changes its receiver and the table of cases is constant.
    for (auto [value, factor, product] : cases) {
        value.multiply(factor.type(), factor.value());
        EXPECT_EQ(value.value(), product);
    }
}

TEST_F(Values, ARatioRoundsHalvesToEven)
{
    // The halves are 3.5, 2.5, -2.5 and 1.5, which go to 4, 2, -2 and 2.
    for (const auto [before, after] : {std::pair{7, 4}, {5, 2}, {-5, -2}, {3, 2}}) {
        LocalValue value(std::to_string(before), eValue::Int);
        value.applyRatio(0.5f);
        EXPECT_EQ(value.toInt(), after);
    }
    LocalValue real("1.00", eValue::Float);
    // 0.125 is exact in binary, so this is a true half at the third decimal and goes to the even
    // 0.12.
    real.applyRatio(0.125f);
    EXPECT_EQ(real.value(), "0.12");
}

TEST_F(Values, SignedTextsLeaveZeroAlone)
{
    EXPECT_EQ(LocalValue("0", eValue::Int).toSign(), "0");
    EXPECT_EQ(LocalValue("-12", eValue::Int).toSign(), "-12");
    EXPECT_EQ(LocalValue("3.5", eValue::Float).toSign(), "+3.50");
    // Big numbers are shortened here, with the sign kept in front.
    EXPECT_EQ(LocalValue("-1500", eValue::BigInteger).toSign(), "-1.50A");
}

TEST_F(Values, ResearchChangesWhatIsRead)
{
    // Increases keep the kind of the base, whereas a replacement brings its own: a quantity reads
    // as a whole number, a percentage of 10 as the fraction 0.1. A replacement of 0 counts as no
    // research and leaves the base. Health of 15 with 10 percent is 16.5 and is cut to 16.
    const struct {
        eAbility type;
        const char* base;
        eLabValueApplyType applyType;
        const char* bonus;
        const char* last;
        eValue kind;
    } cases[] = {
        {eAbility::PayLoad, "1000", IncPercentage, "10.00", "1100", eValue::BigInteger},
        {eAbility::PayLoad, "1000", IncQuantity, "250", "1250", eValue::BigInteger},
        {eAbility::PayLoad, "1000", ReplaceQuantity, "5", "5", eValue::Int},
        {eAbility::PayLoad, "1000", ReplacePercentage, "10", "0.1", eValue::Float},
        {eAbility::PayLoad, "1000", ReplaceQuantity, "0", "1000", eValue::BigInteger},
        {eAbility::Health, "15", IncPercentage, "10.00", "16", eValue::Int},
        {eAbility::MoveSpeed, "1.5", IncPercentage, "10.00", "1.65", eValue::Float},
    };
    for (const auto& c : cases) {
        const LocalAbility ability = researched(c.type, c.base, c.applyType, c.bonus);
        EXPECT_EQ(ability.value(), c.last);
        EXPECT_EQ(ability.getValueType(), c.kind) << c.last;
    }
}

TEST_F(Values, AGainIsWhatTheStepAddsToTheValueRead)
{
    // The difference is taken between the values with research in them. A percentage scales the
    // step, 165 - 150 = 15. A fixed quantity cancels out and leaves 10, and a replacement makes
    // both sides equal, so the step is worth 0.
    const struct {
        eLabValueApplyType applyType;
        const char *higher, *lower, *bonus;
        float gain;
    } cases[] = {
        {IncPercentage, "110", "100", "50", 15},
        {IncQuantity, "110", "100", "50", 10},
        {ReplaceQuantity, "110", "100", "50", 0},
        {ReplacePercentage, "110", "100", "50", 0},
        // 49 + 12 against 35 + 8, each truncated: 18, where a quarter of the step of 14 would give 17.
        {IncPercentage, "49", "35", "25", 18},
    };
    for (const auto& c : cases) {
        const LocalAbility step = researched(eAbility::AttackPower, c.higher, c.applyType, c.bonus)
                                - researched(eAbility::AttackPower, c.lower, c.applyType, c.bonus);
        EXPECT_EQ(step.valueFloat(), c.gain) << enumName(c.applyType) << " " << c.higher;
    }
}

TEST_F(Values, ACopyKeepsResearchApartAndABakedListDoesNot)
{
    LocalLaboratoryValuesByAbility research;
    // Bonuses of the same kind are summed before they apply: 30 and 20 make 50 percent, not 1.3 x
    // 1.2.
    research.add(eAbility::Health, {IncPercentage, eLaboratoryAbility::IncHealth, "30.00"});
    research.add(eAbility::Health, {IncPercentage, eLaboratoryAbility::IncHealth, "20.00"});
    research.add(eAbility::PayLoad, {IncQuantity, eLaboratoryAbility::IncPayLoad, "0"});
    EXPECT_TRUE(research.isLearn(eAbility::Health));
    // An entry with a quantity of 0 exists but does not count as learned.
    EXPECT_FALSE(research.isLearn(eAbility::PayLoad));

    LocalAbilities abilities(eAbilityOwner::Drone);
    abilities.addAbility(eAbility::Health, "60");
    abilities.addAbility(eAbility::Health, "40");
    abilities.setLaboratoryValues(research);
    // Adding the same ability twice sums the bases, 60 + 40, and research lifts the 100 to 150.
    EXPECT_EQ(abilities.toString(), "Health 150\n");

    LocalAbilities copy = abilities;
    // Baking turns the 150 into the new base and so loses the distinction between base and
    // research.
    LocalAbilities baked = abilities.baked();
    copy.setLaboratoryValues(research);
    baked.setLaboratoryValues(research);
    // Setting research replaces the earlier one, so the copy stays at 150, whereas the baked list
    // takes another half of 150 and reaches 225.
    EXPECT_EQ(copy.getIntValue(eAbility::Health), 150);
    EXPECT_EQ(baked.getIntValue(eAbility::Health), 225);

    copy.setAbility(eAbility::Health, "100");
    // Setting an ability afresh drops its research too, otherwise this would read 150.
    EXPECT_EQ(copy.getIntValue(eAbility::Health), 100);
}

TEST_F(Values, AnAbilityIsSavedWithItsBaseAndItsResearch)
{
    const std::string json = toValue(researched(eAbility::Health, "100", IncQuantity, "5")).toJson();
    // Enums are written as numbers, so renumbering one would change the meaning of stored data.
    // Base, result and research are all stored.
    EXPECT_EQ(json, R"({"m_type":109,"m_owner":8,"m_value":{"m_originalValue":{"m_type":0,"m_value":"100"},)"
                    R"("m_lastValue":{"m_type":0,"m_value":"105"},)"
                    R"("m_laboratoryValue":{"m_valueApplyType":2,"m_abilityType":0,"m_value":"5"}}})");

    LocalAbility loaded;
    fromValue(Value::parseJson(json), loaded, ReadContext::eUnknownFields::Refuse);
    loaded.addValue("10");
    // The 10 goes onto the base, and the loaded research is applied again: 110 + 5.
    EXPECT_EQ(loaded.valueInt(), 115);
}

TEST_F(Values, LevelPricesAddUpToTheHighestLevel)
{
    // Level 2 costs 150 and level 3 costs 200. In the next call the maximum of 2 is already
    // reached, so the sum is 0, while a target that is not above the current level gives no result
    // at all.
    EXPECT_EQ(Economy::tryGetNeededCurrencyToUpgrade(1, 3, 9, 100, 50), BigMoney(350));
    EXPECT_EQ(Economy::tryGetNeededCurrencyToUpgrade(2, 3, 2, 100, 50), BigMoney(0));
    EXPECT_FALSE(Economy::tryGetNeededCurrencyToUpgrade(3, 3, 4, 100, 50));

    // One short of the 350 for level 3, so the answer falls back to level 2 and its 150.
    const auto affordable = Economy::tryGetUpgradeLevelWithCurrentCurrency(1, 9, 349, 100, 50);
    EXPECT_EQ(affordable.value().upgradeLevel, 2);
    EXPECT_EQ(affordable.value().needCurrency, BigMoney(150));
    EXPECT_FALSE(Economy::tryGetUpgradeLevelWithCurrentCurrency(1, 9, 149, 100, 50));

    EXPECT_TRUE(Economy::isEnableUpgrade(2, 3, 150, 100, 50));
    EXPECT_FALSE(Economy::isEnableUpgrade(2, 3, 149, 100, 50));
    // At the maximum level no amount of money helps.
    EXPECT_FALSE(Economy::isEnableUpgrade(3, 3, 999, 100, 50));
}

TEST_F(Values, ATripIsTheWayThereAndBackAndTheLoading)
{
    LocalAbilities abilities;
    abilities.addAbility(eAbility::PayLoad, "700");
    abilities.addAbility(eAbility::ShaftMoveSpeed, "2.7");
    EXPECT_FLOAT_EQ(Economy::getTransportShipSimulationBatchData(abilities).totalTime, 7.2f);
    // Without a LoadSpeed no loading time is added, which leaves 4 there and 4 back.
    EXPECT_FLOAT_EQ(Economy::getShaftSimulationBatchData(abilities, 4).totalTime, 8);

    abilities.addAbility(eAbility::LoadSpeed, "200");
    EXPECT_FLOAT_EQ(Economy::getShaftSimulationBatchData(abilities, 4).totalTime, 14);
    // A load of 700 at 100 a second means a round of 7 seconds.
    EXPECT_EQ(Economy::getCargoShipSimulationBatchData(abilities).getMineralPerSecond(), BigMoney(100));
    // With no time set, the rate is 0 instead of a division by zero.
    EXPECT_EQ(GameSimulatorBatchData{.totalMineral = 5}.getMineralPerSecond(), BigMoney(0));
}

} // namespace
} // namespace orefall
