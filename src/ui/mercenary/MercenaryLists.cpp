/*
 * Shows mercenaries as pooled cards, singly in a holder or many in a scroll view. A list hands
 * each mercenary to its item and the item to its holder, which takes a card from the pool or
 * refills the one it has. Messages about an upgrade or a recovery find their item by uuid and
 * change just that card.
 */
#include "ui/mercenary/MercenaryLists.h"

#include "data/enums/UIMessage.h"
#include "engine/ui/ScrollRect.h"
#include "model/units/Barracks.h"

namespace orefall {

REGISTER_COMPONENT(UIMercenaryItemHolder);

void UIMercenaryItemHolder::show(const Ptr<LocalMercenary>& mercenary)
{
    // Set before a card is asked for, so the uuid does not depend on when the callback delivers
    // the card.
    m_mercenary = mercenary;
    if (m_mercenaryItem)
        return m_mercenaryItem->initialize(mercenary);
    UIMercenaryItem::pop(&node(), mercenary, m_isSmall ? eResource::UIMercenaryItem_Small : eResource::UIMercenaryItem,
                         bound([this](Ref<UIMercenaryItem> card) { m_mercenaryItem = card; }));
}

void UIMercenaryItemHolder::clear()
{
    // Both fields are emptied before the card is disposed of, so a later call, such as the one
    // from onDestroy(), finds nothing left to give back.
    m_mercenary = nullptr;
    // At the end of a scene the pool has taken its cards back already.
    if (const auto card = std::exchange(m_mercenaryItem, nullptr); card && card->node().isBelowOrSame(node()))
        card->Dispose();
}

Uuid UIMercenaryItemHolder::mercenaryUuid() const
{
    return m_mercenary ? m_mercenary->uuid() : Uuid{};
}

void UIMercenaryScrollView::onCreate()
{
    UIScrollView::onCreate();
    registMessage(eUIMessage::RecoveryMercenary, &UIMercenaryScrollView::onRecoveryMercenary);
    registMessage(eUIMessage::UpgradeMercenary, [this](const Ptr<LocalMercenary>& mercenary) {
        if (const auto item = tryGetItem(mercenary->uuid()))
            item->card().upgrade(mercenary);
    });
}

void UIMercenaryScrollView::onRecoveryMercenary(Uuid mercenaryUuid)
{
    if (const auto item = tryGetItem(mercenaryUuid))
        showRecovery(item->card());
}

void UIMercenaryScrollView::setMercenaries(const Mercenaries& mercenaries)
{
    // The loop runs to itemCount() but also indexes the mercenaries, so the two counts have to
    // agree from here on.
    resizeItem(static_cast<int>(mercenaries.size()));
    for (int index = 0; index < itemCount(); ++index) {
        const auto item = getItem<UIMercenaryScrollItem>(index);
        item->initialize(this, nullptr, index);
        item->setMercenary(mercenaries[index]);
    }
}

Ref<UIMercenaryScrollItem> UIMercenaryScrollView::tryGetItem(Uuid mercenaryUuid) const
{
    return findItem<UIMercenaryScrollItem>([=](const auto& item) { return item->mercenaryUuid() == mercenaryUuid; });
}

void UIMercenaryScrollView::scrollToTop()
{
    scrollRect()->setVerticalPosition(1);
}

} // namespace orefall
