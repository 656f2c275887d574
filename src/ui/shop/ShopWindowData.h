#pragma once

#include "framework/text/Language.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

class LocalAddItemResult;
class LocalAddResult;

/// The shop's sections; each value is the id of that tab's item.
ENUM(eShopTab, Mercenary = 1, Package, Currency);

/// What the shop is opened with.
struct UIShopWindowData : UIGameWindowData {
    eShopTab tab = eShopTab::Mercenary;
    eShopRewardType rewardType = eShopRewardType::None; ///< The offers to scroll to on the currency tab.
};

/// What the way to the shop for a lacking currency is opened with.
struct UIGoToShopWindowData : UIGameWindowData {
    eCurrency currencyType = eCurrency::None;
};

/// What the way to the shop for a lacking ticket is opened with.
struct UIGoToTicketShopData : UIGameWindowData {
    eTicket ticketType = eTicket::None;
};

/// What the list of languages is opened with.
struct UISelectLanguageWindowData : UIGameWindowData {
    eLanguage language = eLanguage::None; ///< The one in use, which stays marked.
};

/// What the list of claimed items is opened with.
struct UIClaimItemResultWindowData : UIGameWindowData {
    Ptr<LocalAddItemResult> addItemResult;
    bool isDisableGetAnimation = false; ///< Nothing flies to the counters when it closes.
    eCurrencyValueId currencyValueId = eCurrencyValueId::None;
};

/// What the opening of a mercenary chest is shown with.
struct UIMercenaryDrawAnimationWindowData : UIGameWindowData {
    int mercenaryShopId = 0;
    std::vector<Ptr<LocalAddResult>> results;
};

/// What the opening of a booster chest is shown with.
struct UIBoosterDrawAnimationWindowData : UIGameWindowData {
    int boosterShopId = 0;
    std::vector<Ptr<LocalAddResult>> results;
};

} // namespace orefall
