#pragma once

#include "framework/numbers/BigInteger.h"
#include "framework/ui/TextSelector.h"
#include "ui/shop/ShopWindowData.h"

namespace engine {
class Image;
}

namespace orefall {

/// One reward's line: icon, name and amount. Its parent is a column.
class UIClaimItemResultWindowItem : public Component {
public:
    /// The count in plain digits.
    static Ref<UIClaimItemResultWindowItem> create(Ref<Node> parent, int itemId, std::int64_t count);
    /// The count as money.
    static Ref<UIClaimItemResultWindowItem> create(Ref<Node> parent, int itemId, const BigInteger& count);

    void describe(Fields& fields) override;

private:
    static Ref<UIClaimItemResultWindowItem> createLine(Ref<Node> parent, int itemId, std::string_view countText);

    TextSelector m_itemName, m_itemCount, m_boostMultiple;
    Ref<Image> m_itemIcon;
};

/// Lists what the player has just received. Its currencies fly to their counters when it closes.
class UIClaimItemResultWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    void onClose() override;

private:
    Ref<Node> m_itemParent;
    Ptr<LocalAddItemResult> m_addItemResult;
    bool m_isDisableGetAnimation = false;
    eCurrencyValueId m_currencyValueId = eCurrencyValueId::InSide;
};

} // namespace orefall
