#pragma once

#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"
#include "ui/common/UIGameWindow.h"

namespace engine {
class Image;
}

namespace orefall {

struct ChestShopRow;

/// What the confirmation of a draw from a mercenary chest is opened with.
struct UIMercenaryDrawWindowData : UIGameWindowData {
    eShopDrawCount shopDrawCountType = eShopDrawCount::One;
    int mercenaryShopId = 0;
};

/// What the confirmation of a draw from a booster chest is opened with.
struct UIBoosterDrawWindowData : UIGameWindowData {
    eShopDrawCount shopDrawCountType = eShopDrawCount::One;
    int boosterShopId = 0;
};

/// What the list of a chest's odds is opened with.
struct UIShopProbabilityWindowData : UIGameWindowData {
    int chestShopId = 0;
};

/// The price of one or ten draws, which turns red while the player cannot pay it.
class UIShopDrawButton : public Component {
public:
    void describe(Fields& fields) override;

    /// Paid with gems.
    void set(const ChestShopRow& chest, eShopDrawCount drawCount, const BigMoney& gems);
    void checkEnoughCurrency(const BigMoney& gems);

    /// The item that the draw is paid with.
    int purchaseItemId() const { return m_purchaseItemId; }
    eShopDrawCount shopDrawCountType() const { return m_shopDrawCountType; }

private:
    TextSelector m_title, m_value;
    Ref<Image> m_icon;
    /// Gems until `set`: a paying item of 0 would ask for an advert draw.
    int m_purchaseItemId = static_cast<int>(eCurrency::Gem);
    eShopDrawCount m_shopDrawCountType = eShopDrawCount::One;
    int m_price = 0;
    std::optional<Color> m_oriValueColor;
};

/// "3m", for a booster that lasts so many seconds.
std::string toBoostDuration(int seconds);

} // namespace orefall
