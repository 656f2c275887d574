#include "ui/shop/ShopOffer.h"
#include "data/enums/UIMessage.h"
#include "data/tables/ShopTables.h"
#include "framework/ui/UIHelper.h"
#include "support/game/GameTest.h"

namespace orefall {
namespace {

using ShopOfferTest = GameTest;

TEST_F(ShopOfferTest, TicketsFromTheStoreTellThePriceButtonsOfWhatWasSpentWhichIsNothing)
{
    // The shipped ticket offers are paid for with gems or adverts: this one goes to the store instead.
    const_cast<TicketShopRow&>(*getRow<TicketShopRow>(1)).m_purchaseType = eBuyType::InApp;
    std::vector<eCurrency> heard;
    UIHelper::instance()->registMessage(eUIMessage::UpdateCurrency,
                                        [&](const Args& args) { heard.push_back(args.get<eCurrency>(0)); });
    ASSERT_TRUE(ShopOffer(eItem::Ticket, 1).requestBuyItem(nullptr));
    EXPECT_EQ(heard, std::vector{eCurrency::None});
}

} // namespace
} // namespace orefall
