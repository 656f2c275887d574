/*
 * Gathers the sources of a synthesis: slots hold the chosen mercenaries, and a list offers those
 * that may still join them. A tap changes neither directly; it sends a message with a uuid, and
 * the handler is the one to change the slots. After that the list needs a refresh(), since it
 * reads the slots to hide what they hold. The random draws only return uuids and leave the slots
 * untouched.
 */
#include "ui/mercenary/SynthesisPicking.h"

#include "data/enums/UIMessage.h"
#include "engine/core/Random.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/GameLocalDataHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIMercenarySynthesisSlot);
REGISTER_COMPONENT(UIMercenarySynthesisSlots);
REGISTER_COMPONENT(UIMercenarySynthesisScrollItem);
REGISTER_COMPONENT(UIMercenarySynthesisScrollView);

namespace {

template <class T>
T& anyOf(std::vector<T>& choices)
{
    // The choices must not be empty. The size is the bound that is never reached, so three choices
    // give 0, 1 or 2. The result is a reference into the vector, which lets drawPartners() swap
    // through it.
    return choices[Random::game().range(0, static_cast<int>(choices.size()))];
}

bool isOf(const LocalMercenary& mercenary, eGrade grade, int kind)
{
    return mercenary.grade() == grade && mercenary.kind() == kind;
}

} // namespace

void UIMercenarySynthesisSlot::onUndeploy()
{
    // An empty slot has nothing to report. A filled one does not clear itself here but waits for
    // undeploy().
    if (mercenary())
        UIComponent::sendMessage(eUIMessage::UndeploySynthesisMercenary, mercenaryUuid());
}

void UIMercenarySynthesisSlots::deploy(Uuid mercenaryUuid)
{
    const auto empty = std::ranges::find_if(m_slots, [](const auto& slot) { return !slot->mercenary(); });
    if (empty == m_slots.end() || holds(mercenaryUuid))
        return;
    // The slot shows the mercenary as the server returns it, and stays empty if the request fails
    // or finds none.
    if (const auto res = tryRequest(Req_GetMercenary{.mercenaryUuid = mercenaryUuid}); res && res->mercenary)
        (*empty)->show(res->mercenary);
}

void UIMercenarySynthesisSlots::undeploy(Uuid mercenaryUuid)
{
    for (const auto& slot : m_slots) {
        // An empty uuid matches no slot, not even an empty one, because holds() tests it first.
        if (slot->holds(mercenaryUuid))
            slot->clear();
    }
}

void UIMercenarySynthesisSlots::undeployAll()
{
    for (const auto& slot : m_slots)
        slot->clear();
}

LocalMercenaries UIMercenarySynthesisSlots::mercenaries() const
{
    LocalMercenaries mercenaries;
    for (const auto& slot : m_slots) {
        // Gaps are closed: slots with A, nothing and B give A and B, so a position in the result
        // is not a slot index.
        if (slot->mercenary())
            mercenaries.push_back(slot->mercenary());
    }
    return mercenaries;
}

bool UIMercenarySynthesisSlots::holds(Uuid mercenaryUuid) const
{
    return std::ranges::any_of(m_slots, [=](const auto& slot) { return slot->holds(mercenaryUuid); });
}

void UIMercenarySynthesisScrollItem::onClick()
{
    sendMessage(eUIMessage::DeploySynthesisMercenary, mercenaryUuid());
}

void UIMercenarySynthesisScrollView::describe(Fields& fields)
{
    UIMercenaryScrollView::describe(fields);
    fields("m_slots", m_slots);
}

void UIMercenarySynthesisScrollView::onCreate()
{
    // The base class registers the upgrade and recovery messages; without this call the cards here
    // would no longer follow them.
    UIMercenaryScrollView::onCreate();
    registMessage(eUIMessage::SortSynthesisMercenary, &UIMercenarySynthesisScrollView::setSortCondition);
    registMessage(eUIMessage::UnsortSynthesisMercenary, &UIMercenarySynthesisScrollView::clearSortCondition);
}

void UIMercenarySynthesisScrollView::setSortCondition(eGrade grade, int kind)
{
    m_sortGrade = grade;
    m_sortKind = kind;
    refresh();
}

void UIMercenarySynthesisScrollView::clearSortCondition()
{
    // These values make isSorted() false, so every listed mercenary outside the slots shows again.
    setSortCondition(eGrade::None, 0);
}

bool UIMercenarySynthesisScrollView::isSatisfySortCondition(const Item& item) const
{
    return !isSorted() || isOf(item.mercenary(), m_sortGrade, m_sortKind);
}

void UIMercenarySynthesisScrollView::setAttackType(eAttackTypeTab tab)
{
    GameLocalDataHelper::requestGetBarracks(tab, [this](LocalMercenaries mercenaries, const auto&) {
        std::erase_if(mercenaries, [](const auto& one) { return one->isDead() || one->grade() == eGrade::SSS; });
        // Weakest first within a grade and kind, by battle power and then by level. findFullSets()
        // takes the first ones it meets, so this order also makes it use up the weaker ones. Full
        // ties keep the order in which they arrived.
        std::ranges::stable_sort(mercenaries, {}, [](const auto& one) {
            return std::tuple(one->grade(), one->kind(), one->getBattlePower(), one->level());
        });
        setMercenaries(mercenaries);
        refresh();
    });
}

void UIMercenarySynthesisScrollView::refresh()
{
    for (const Ref<Item>& item : getItemEnumerator<Item>()) {
        // Items are hidden, not removed, so the random draws still consider them whatever the
        // current condition is.
        item->node().setActive(isSatisfySortCondition(*item) && !m_slots->holds(item->mercenaryUuid()));
    }
}

std::vector<Uuid> UIMercenarySynthesisScrollView::drawPartners(const LocalMercenary& first) const
{
    std::vector<Uuid> partners;
    for (const Ref<Item>& item : getItemEnumerator<Item>()) {
        if (isOf(item->mercenary(), first.grade(), first.kind()) && item->mercenaryUuid() != first.uuid())
            partners.push_back(item->mercenaryUuid());
    }
    // Mixes the candidates so that the cut below does not simply keep the first of the list. With
    // 3 slots and 5 candidates, 2 remain; with a single candidate the result is 1, fewer than the
    // slots could take.
    for (Uuid& partner : partners)
        std::swap(partner, anyOf(partners));
    partners.resize(std::min<std::size_t>(partners.size(), m_slots->slotCount() - 1));
    return partners;
}

std::vector<Uuid> UIMercenarySynthesisScrollView::drawFullSet() const
{
    // A grade with many kinds is no likelier than one with few.
    std::vector<std::vector<Uuid>> setOfEachGrade;
    for (const eGrade grade : enumValues<eGrade>()) {
        // A grade adds one set at most: if one grade has 4 complete kinds and another has 1, each
        // is still drawn half of the time.
        if (auto sets = findFullSets(grade); !sets.empty())
            setOfEachGrade.push_back(anyOf(sets));
    }
    return setOfEachGrade.empty() ? std::vector<Uuid>() : anyOf(setOfEachGrade);
}

std::vector<std::vector<Uuid>> UIMercenarySynthesisScrollView::findFullSets(eGrade grade) const
{
    std::vector<std::vector<Uuid>> sets;
    std::map<int, std::vector<Uuid>> uuidsByKind;
    for (const Ref<Item>& item : getItemEnumerator<Item>()) {
        if (item->mercenary().grade() != grade)
            continue;
        std::vector<Uuid>& uuids = uuidsByKind[item->mercenary().kind()];
        uuids.push_back(item->mercenaryUuid());
        // Equality adds a kind once, at the moment it becomes complete. With 3 slots and 7 of a
        // kind, the first 3 are copied into the result, and the other 4 only lengthen the vector
        // in the map.
        if (std::ssize(uuids) == m_slots->slotCount())
            sets.push_back(uuids);
    }
    return sets;
}

} // namespace orefall
