/*
 * Shows a finished grant as a column of lines, one for each currency and each item in it. The
 * window copies its settings from the opening data, builds the lines once, and keeps the result so
 * that closing can still send the currencies to their counters. Both public ways to create a line
 * only format the count, then share one builder.
 */
#include "ui/shop/UIClaimItemResultWindow.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/ItemTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "model/GrantResults.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/TextWidgets.h"

namespace orefall {

REGISTER_COMPONENT(UIClaimItemResultWindowItem);
REGISTER_COMPONENT(UIClaimItemResultWindow);

Ref<UIClaimItemResultWindowItem> UIClaimItemResultWindowItem::create(Ref<Node> parent, int itemId, std::int64_t count)
{
    return createLine(parent, itemId, std::to_string(count));
}

Ref<UIClaimItemResultWindowItem> UIClaimItemResultWindowItem::create(Ref<Node> parent, int itemId,
                                                                     const BigInteger& count)
{
    // Currency amounts may be too large for 64 bits, hence a `BigInteger` and the shortened money
    // form rather than plain digits.
    return createLine(parent, itemId, BigMoney::toUnit(count));
}

Ref<UIClaimItemResultWindowItem> UIClaimItemResultWindowItem::createLine(Ref<Node> parent, int itemId,
                                                                         std::string_view countText)
{
    GameResourceHelper& resources = *GameResourceHelper::instance();
    const auto line =
        resources.instantiate<UIClaimItemResultWindowItem>(eResource::UIClaimItemResultWindowItem, parent);
    line->m_itemName.setText(StringHelper::get(getRow<ItemRow>(itemId)->m_nameId));
    line->m_itemIcon->setSprite(resources.getItemSprite(itemId));
    line->m_itemCount.setText(StringHelper::toX(countText));
    showBoostMultiple(line->m_boostMultiple, itemId);
    return line;
}

void UIClaimItemResultWindowItem::describe(Fields& fields)
{
    fields("m_itemName", m_itemName)("m_itemIcon", m_itemIcon)("m_itemCount", m_itemCount)("m_boostMultiple",
                                                                                           m_boostMultiple);
}

void UIClaimItemResultWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("m_itemParent", m_itemParent);
}

void UIClaimItemResultWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameWindow::initialize(data);
    const auto claimed = dataAs<UIClaimItemResultWindowData>();
    m_addItemResult = claimed->addItemResult;
    m_isDisableGetAnimation = claimed->isDisableGetAnimation;
    m_currencyValueId = claimed->currencyValueId;
    // The result is dereferenced at once, so whoever opens this window must supply one.
    const LocalAddItemResult& result = *m_addItemResult;
    // Currencies are listed first, in the order of the enum, and those that the grant does not
    // contain are skipped.
    for (const eCurrency type : enumValues<eCurrency>()) {
        if (!result.isCurrency(type))
            continue;
        const auto currency = result.getCurrency(type);
        UIClaimItemResultWindowItem::create(m_itemParent, currency->item->id(), currency->addCount);
    }
    for (const LocalAddItemResult::Item& item : result.items())
        UIClaimItemResultWindowItem::create(m_itemParent, item.id, item.addCount);
    sendMessage(eUIMessage::HidePurificationWindowCorePlanetModel);
}

void UIClaimItemResultWindow::onClose()
{
    // `isClosing` is asked before the base class begins to close. A repeated call during closing
    // thus posts nothing, and the currencies fly only once.
    if (!m_isDisableGetAnimation && !isClosing())
        postMsg<SetAddItemResultCurrencyMsg>(m_currencyValueId, m_addItemResult, m_itemParent);
    UIGameWindow::onClose();
}

} // namespace orefall
