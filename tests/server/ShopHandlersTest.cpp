/*
 * Checks purchases with gems, store payments and adverts, direct changes to currencies and items,
 * and the chest draws. Most tests put a balance just below or just above a price and then read
 * currencies, item counts and purchase limits back, to see that a refused request changed nothing.
 * The shared Clock and the daily reset end the waiting times and limits. The last two tests cover
 * the results of draws: how they are kept across a restart until seen, and whether their
 * frequencies fit the odds.
 */
#include "server/handlers/ShopHandlers.h"
#include "server/protocols/CurrencyProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

class ShopHandlersTest : public ServerTest {
protected:
    static constexpr int clearingTicket = 9;

    static Req_BuyCurrency buyWithGems(int shopId, int price)
    {
        return {.shopId = shopId,
                .shopType = eTable::CurrencyShop,
                .buyType = eBuyType::Gem,
                .currencyType = eCurrency::Gem,
                .useValue = price};
    }
    static std::int64_t itemCount(int itemId) { return succeed(Req_GetAllItems{})->items->getCount(itemId); }
};

TEST_F(ShopHandlersTest, ALimitedOfferCountsOnlyWhenPaidAndComesBackNextDay)
{
    // One gem short of the price. The limit read next is still 2, so a failed payment must not use
    // up one of the day's purchases.
    setCurrency(eCurrency::Gem, 19);
    EXPECT_EQ(errorOf(buyWithGems(1, 20)), eError::NotEnoughGem);
    EXPECT_EQ(succeed(Req_GetShop{})->currencyShop->findItem(1)->limitCount, 2);

    // Enough for three purchases, so the third is refused for the limit while 20 gems remain.
    // After the daily reset those 20 pay for it and leave 0. Three purchases of 100 DNA on top of
    // 50 give 350.
    setCurrency(eCurrency::Gem, 60);
    succeed(buyWithGems(1, 20));
    succeed(buyWithGems(1, 20));
    EXPECT_EQ(errorOf(buyWithGems(1, 20)), eError::NotEnoughBuyCount);
    LocalDataHelper::instance()->setDailyReset();
    EXPECT_EQ(succeed(buyWithGems(1, 20))->useCurrency->count(), 0);
    EXPECT_EQ(currency(eCurrency::DNA), 350);

    const Req_BuyTicket ticket{.shopId = 1,
                               .shopType = eTable::TicketShop,
                               .buyType = eBuyType::Gem,
                               .currencyType = eCurrency::Gem,
                               .useValue = 10};
    EXPECT_EQ(errorOf(ticket), eError::NotEnoughGem);
    // The price is 10, so gems remain for a second ticket and its refusal comes from the limit
    // alone.
    setCurrency(eCurrency::Gem, 20);
    succeed(ticket);
    EXPECT_EQ(errorOf(ticket), eError::NotEnoughBuyCount);
    EXPECT_EQ(itemCount(10), 4);
}

TEST_F(ShopHandlersTest, StorePurchasesSpendNothingAndPackagesSellOut)
{
    // A store payment names no currency and no price, and the 500 gems are added to the 100 held.
    succeed(Req_BuyCurrency{.shopId = 4, .shopType = eTable::CurrencyShop, .buyType = eBuyType::InApp});
    EXPECT_EQ(currency(eCurrency::Gem), 600);

    succeed(Req_BuyPackageShopItem{.purchaseItemId = 1});
    EXPECT_EQ(errorOf(Req_BuyPackageShopItem{.purchaseItemId = 1}), eError::NotEnoughBuyCount);
    EXPECT_TRUE(succeed(Req_GetPackageShopData{.packageShopId = 1})->packageShopItem->isSoldOut());
    EXPECT_EQ(currency(eCurrency::Gold), 1100);
    EXPECT_EQ(itemCount(10), 6);
}

TEST_F(ShopHandlersTest, AbsurdSpendsAndGrantsAreRefusedWhole)
{
    EXPECT_EQ(errorOf(Req_UseCurrency{.currencyType = eCurrency::None, .useValue = 1}), eError::NotEnoughItem);
    EXPECT_EQ(errorOf(Req_UseCurrency{.currencyType = eCurrency::Gold, .useValue = -1}), eError::NotEnoughCount);
    // Adding a negative amount larger than the 1000 held would take the balance below zero.
    EXPECT_EQ(errorOf(Req_AddCurrency{.currencyType = eCurrency::Gold, .addValue = -1001}), eError::NotEnoughGold);
    EXPECT_EQ(errorOf(Req_BuyCurrency{.shopId = 1, .shopType = eTable::CurrencyShop}), eError::NotEnoughItem);
    // The first item is valid and the second is unknown. Gold is still 1000 afterwards, so the
    // whole list has to be checked before the first item is granted.
    EXPECT_EQ(errorOf(Req_AddRewardItems{.rewardItems = {{1, 5}, {99, 1}}}), eError::FailedFindRow);
    EXPECT_EQ(errorOf(Req_AddRewardItems{.rewardItems = {{1, -5}}}), eError::NotEnoughCount);
    EXPECT_EQ(errorOf(Req_AddRewardItems{.rewardItems = {{5, 2'000'000'000}}}), eError::NotEnoughCount);
    EXPECT_EQ(currency(eCurrency::Gold), 1000);

    succeed(Req_AddRewardItems{.rewardItems = {{1, 5}, {7, 1}}, .isShowAd = true});
    // Spending 1210 leaves exactly 0, so the grant was worth 210, which is twice 5 + 100: the
    // advert doubles the whole list.
    EXPECT_EQ(succeed(Req_UseCurrency{.currencyType = eCurrency::Gold, .useValue = 1210})->currency->count(), 0);
}

TEST_F(ShopHandlersTest, AdvertTicketsWaitFillUpToTheMaximumAndNeverTakeAway)
{
    // The offer pays 5 tickets and can be watched again after 900 seconds.
    setTable(eTable::TicketShop,
             "id purchaseType adCoolTimeId shopRewardType rewardItemId rewardCount; 2 Ads 3 ClearingTicket 9 5");
    const Req_BuyShopItemByAds watch{.shopId = 2, .rewardType = eShopRewardType::ClearingTicket};
    // The maximum is 10: 2 + 5 gives 7, 8 + 5 stops at 10, and 12, already above it, stays 12.
    // Each round ends 901 seconds after its advert, so the next one is allowed again.
    for (const auto [held, expected] : {std::pair(2, 7), {8, 10}, {12, 12}}) {
        GameLocalProtocol::getItems()->find(clearingTicket)->setCount(held);
        succeed(watch);
        Clock::advance(899);
        EXPECT_EQ(errorOf(watch), eError::IsCoolTime);
        EXPECT_EQ(itemCount(clearingTicket), expected);
        Clock::advance(2);
    }
}

TEST_F(ShopHandlersTest, AGoldOfferPaysItsHoursOfIncomeByGemsAndByAdvert)
{
    const auto goldOf = [](const Ptr<LocalAddItemResult>& result) {
        return result->getCurrency(eCurrency::Gold)->addCount.toDouble();
    };
    const auto& trip = station(1)->shaft()->simulationBatchData();
    // One trip carries 100 minerals and takes totalTime, so two hours hold 7200 / totalTime trips.
    // The tolerance of 2 in the checks leaves room for rounding.
    const double twoHours = 100 * 7200 / trip.totalTime; // The shaft is the slowest stage.

    EXPECT_NEAR(goldOf(succeed(buyWithGems(5, 30))->rewardCurrency), twoHours, 2);
    EXPECT_NEAR(goldOf(succeed(Req_BuyShopItemByAds{.shopId = 5, .rewardType = eShopRewardType::Gold})->result),
                twoHours, 2);
}

TEST_F(ShopHandlersTest, DrawsAreRefusedBeforeAnythingIsPaid)
{
    // The barracks have 20 slots. With 11 taken, ten more do not fit, but the single draw that
    // follows does.
    for (int i = 0; i < 11; ++i)
        addMercenary(101);
    EXPECT_EQ(errorOf(Req_DrawMercenaryShopItem{.mercenaryShopId = 1, .shopDrawCountType = eShopDrawCount::Ten}),
              eError::NotEnoughMercenarySlot);
    // The defaults ask for one draw by advert, which starts a wait of 600 seconds.
    EXPECT_NEAR(secondsUntil(succeed(Req_DrawMercenaryShopItem{.mercenaryShopId = 1})->adCoolTime), 600, 1);
    EXPECT_EQ(errorOf(Req_DrawMercenaryShopItem{.mercenaryShopId = 1}), eError::IsCoolTime);

    Req_DrawBoosterShopItem boosters{
        .boosterShopId = 2, .purchaseItemId = clearingTicket, .shopDrawCountType = eShopDrawCount::Ten};
    // Clearing tickets are not what this chest is paid with, whatever number is held. With item 2,
    // the gems, the same request goes through.
    EXPECT_EQ(errorOf(boosters), eError::NotEnoughItem);
    boosters.purchaseItemId = 2;
    EXPECT_EQ(succeed(boosters)->results.size(), 10u);
    boosters.shopDrawCountType = static_cast<eShopDrawCount>(7);
    EXPECT_EQ(errorOf(boosters), eError::FailedFindRow);
    // Just the one successful draw of ten was paid for, at 45 gems. The draw count 7, which has no
    // row, cost nothing.
    EXPECT_EQ(currency(eCurrency::Gem), 55);
}

TEST_F(ShopHandlersTest, ADrawIsKeptToShowUntilItsCardsAreSeen)
{
    // A chestShopId of 0 means that no draw is waiting to be shown.
    EXPECT_EQ(succeed(Req_GetUnseenDraw{})->chestShopId, 0);
    const auto drawn = succeed(Req_DrawMercenaryShopItem{.mercenaryShopId = 1})->results;
    // The restart forces the draw to come from the save, including which mercenary was drawn.
    restart();
    const auto unseen = succeed(Req_GetUnseenDraw{});
    EXPECT_EQ(unseen->drawItemType, eDrawItemType::Mercenary);
    EXPECT_EQ(unseen->chestShopId, 1);
    ASSERT_EQ(unseen->results.size(), 1u);
    EXPECT_EQ(unseen->results[0].cast<LocalAddMercenaryResult>()->mercenaryId,
              drawn[0].cast<LocalAddMercenaryResult>()->mercenaryId);
    succeed(Req_SeenDraw{});
    // Restarting again shows that having seen the draw is saved as well; otherwise it would come
    // back.
    restart();
    EXPECT_EQ(succeed(Req_GetUnseenDraw{})->chestShopId, 0);

    const auto boosters =
        succeed(
            Req_DrawBoosterShopItem{.boosterShopId = 2, .purchaseItemId = 2, .shopDrawCountType = eShopDrawCount::Ten})
            ->results;
    restart();
    const auto booster = succeed(Req_GetUnseenDraw{});
    EXPECT_EQ(booster->drawItemType, eDrawItemType::Booster);
    ASSERT_EQ(booster->results.size(), 10u);
    // Comparing the last of the ten checks that the whole list was kept, and in its order.
    EXPECT_EQ(booster->results[9].cast<LocalAddItemResult>()->items().at(0).id,
              boosters[9].cast<LocalAddItemResult>()->items().at(0).id);
}

TEST_F(ShopHandlersTest, AHundredThousandDrawsMatchTheOddsOfTheGrades)
{
    setTable(eTable::ChestShop, "drawItemType; Mercenary");
    // The chances are percentages that add up to 100, and the map below repeats them as fractions.
    setTable(eTable::MercenaryShopProbability, "D C B A S SS SSS; 50 30 14 4.5 1.4 0.1 0");
    const std::map<eGrade, double> odds = {{eGrade::D, 0.5},   {eGrade::C, 0.3},   {eGrade::B, 0.14},
                                           {eGrade::A, 0.045}, {eGrade::S, 0.014}, {eGrade::SS, 0.001},
                                           {eGrade::SSS, 0}};
    constexpr int draws = 100'000;

    std::map<eGrade, int> counts;
    for (int drawn = 0; drawn < draws; drawn += 10) {
        // Straight to the handler, to spare ten thousand saves.
        LocalProtocolDrawMercenaryShopItem().answer(
            {.mercenaryShopId = 1, .purchaseItemId = 2, .shopDrawCountType = eShopDrawCount::Ten});
        // The barracks are emptied after every ten draws, or the third round would no longer fit
        // into the 20 slots.
        for (const auto& mercenary : barracks()->getMercenaries()) {
            ++counts[mercenary->grade()];
            barracks()->removeMercenary(mercenary->uuid());
        }
    }
    // The tolerance is four standard deviations of a binomial count. For D it is 4 * sqrt(100000 *
    // 0.5 * 0.5), about 632 around 50000. For SSS both the expected count and the tolerance are 0,
    // so a single one drawn fails; a grade that never came up reads as 0 from the map.
    for (const auto [grade, chance] : odds)
        EXPECT_NEAR(counts[grade], draws * chance, 4 * std::sqrt(draws * chance * (1 - chance))) << enumName(grade);
}

} // namespace
} // namespace orefall
