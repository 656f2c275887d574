/*
 * Keeps the barracks' list of mercenaries, which serves both for looking at them and for marking
 * them for sale. The view passes its mode on to the items, and each item answers a tap by that
 * mode and reports a changed mark with a message. A mark is stored nowhere but in the active state
 * of the item's m_select node, so the view collects the selection by asking the items. Filling
 * replaces the mercenaries, applies the mode again and then sorts.
 */
#include "ui/mercenary/UIBarracksScrollView.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/settings/GameSettings.h"
#include "framework/text/StringHelper.h"
#include "model/GameHelper.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIBarracksMercenaryScrollItem);
REGISTER_COMPONENT(UIBarracksMercenaryScrollView);

void UIBarracksMercenaryScrollItem::describe(Fields& fields)
{
    UIMercenaryScrollItem::describe(fields);
    fields("m_select", m_select);
}

void UIBarracksMercenaryScrollItem::setSellMode(bool isSellMode)
{
    m_isSellMode = isSellMode;
    // The mark goes without a SelectBarracksSellItem message, so whoever keeps a total from those
    // messages must reset it separately.
    m_select->setActive(false);
}

void UIBarracksMercenaryScrollItem::onClick()
{
    if (!m_isSellMode) {
        gameUI().openMercenaryInfoWindow(card().mercenaryId(), mercenaryUuid(), eMercenaryInfoLocation::Common);
    } else if (isSelect() || !isWorthAWarning()) {
        toggleSelect();
    } else {
        gameUI().openOkCancelMsgBox(StringHelper::get("sell_mercenary"),
                                    StringHelper::get("select_max_level_grade_mercenary") + "\n\n"
                                        + StringHelper::get("want_to_select"),
                                    bound([this] { toggleSelect(); }));
    }
}

bool UIBarracksMercenaryScrollItem::isWorthAWarning() const
{
    const auto& limits = GameSettings::instance()->ui.barracks;
    // The level is a lower bound but the grade must match exactly. With a minimum level of 30,
    // level 30 warns, while level 29 warns only at the set grade.
    return card().mercenaryLevel() >= limits.sellWarningMinLevel || card().grade() == limits.sellWarningGrade;
}

void UIBarracksMercenaryScrollItem::toggleSelect()
{
    // The node is switched first, so the isSelect() sent below is the new state.
    m_select->setActive(!isSelect());
    sendMessage(eUIMessage::SelectBarracksSellItem, isSelect());
}

void UIBarracksMercenaryScrollView::describe(Fields& fields)
{
    UIMercenaryScrollView::describe(fields);
    fields("m_goToMercenaryShopPannel", m_goToMercenaryShopPannel);
}

void UIBarracksMercenaryScrollView::onCreate()
{
    UIMercenaryScrollView::onCreate();
    registMessage(eUIMessage::SnapToLastDeadMercenary, &UIBarracksMercenaryScrollView::snapToLastDeadMercenary);
    registMessage(eUIMessage::RecoveryMercenaries, [this](const std::vector<Uuid>& uuids) {
        for (const Uuid uuid : uuids)
            onRecoveryMercenary(uuid);
    });
}

void UIBarracksMercenaryScrollView::fill(const Mercenaries& mercenaries, eMercenarySort sortType)
{
    setMercenaries(mercenaries);
    // Must follow setMercenaries, so that the new items learn the current mode and start unmarked.
    setSellMode(m_isSellMode);
    sort(sortType);
    m_goToMercenaryShopPannel->setActive(isEmpty());
}

void UIBarracksMercenaryScrollView::sort(eMercenarySort sortType)
{
    const eAttackType attackType = GameHelper::getSortTypeToAttackType(sortType);
    std::vector<Ref<Item>> items = getItemEnumerator<Item>();
    const auto strength = [](const Ref<Item>& item) {
        // Compared from left to right: at equal battle power the higher level comes first, then
        // the higher grade. Only when all three are equal does the node's name decide, in
        // ascending order.
        return std::tuple(item->card().battlePower(), item->card().mercenaryLevel(), item->card().grade());
    };
    std::ranges::stable_sort(items, [&](const Ref<Item>& a, const Ref<Item>& b) {
        return strength(a) != strength(b) ? strength(a) > strength(b) : a->node().name() < b->node().name();
    });
    for (int index = 0; const Ref<Item>& item : items) {
        // Mercenaries of another attack type are hidden, not removed, and still take their place
        // in the order.
        item->node().setActive(sortType == eMercenarySort::All || item->card().attackType() == attackType);
        item->node().setSiblingIndex(index++);
    }
    // The view's own order must match that of the nodes, since snapping looks items up by index.
    m_items.assign(items.begin(), items.end());
}

void UIBarracksMercenaryScrollView::setSellMode(bool isSellMode)
{
    m_isSellMode = isSellMode;
    for (const Ref<Item>& item : getItemEnumerator<Item>())
        item->setSellMode(isSellMode);
}

std::vector<Uuid> UIBarracksMercenaryScrollView::getSelectItemUuids() const
{
    std::vector<Uuid> uuids;
    for (const Ref<Item>& item : getItemEnumerator<Item>()) {
        if (item->isSelect())
            uuids.push_back(item->mercenaryUuid());
    }
    return uuids;
}

void UIBarracksMercenaryScrollView::sellItems(const std::vector<Uuid>& uuids)
{
    for (const Uuid uuid : uuids)
        disposeItem(tryGetItem(uuid));
    // Selling the last mercenary brings up the panel that leads to the shop.
    m_goToMercenaryShopPannel->setActive(isEmpty());
}

void UIBarracksMercenaryScrollView::snapToLastDeadMercenary(const Callback& done)
{
    const auto dead = findItems<Item>([](const Ref<Item>& item) { return item->card().isDead(); });
    // With nobody dead there is nothing to scroll to, but the caller still gets its callback, at
    // once.
    if (dead.empty())
        return done();
    // The scene stays blocked while the list moves and is released before done runs. The callback
    // is captured by copy, so it does not depend on the caller's reference.
    postMsg<SetActiveSceneBlockMsg>(true);
    snapToVerticalItem(getItemIndex(dead.back()), false, [done] {
        postMsg<SetActiveSceneBlockMsg>(false);
        done();
    });
}

} // namespace orefall
