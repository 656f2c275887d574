#pragma once

#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"
#include "ui/common/UIGameWindow.h"

namespace engine {
class Image;
}

namespace orefall {

struct ChestShopRow;

/// What the confirmation of a draw, of either kind of chest, is opened with.
struct UIDrawWindowData : UIGameWindowData {
    int chestShopId = 0;
    eShopDrawCount shopDrawCountType = eShopDrawCount::One;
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

private:
    TextSelector m_title, m_value;
    Ref<Image> m_icon;
    int m_price = 0;
    std::optional<Color> m_oriValueColor;
};

/// "3m", for a booster that lasts so many seconds.
std::string toBoostDuration(int seconds);

} // namespace orefall
