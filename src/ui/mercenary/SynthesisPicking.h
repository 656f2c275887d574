#pragma once

#include "ui/mercenary/MercenaryLists.h"

namespace orefall {

/// The place of one of a synthesis' sources. A tap empties it.
class UIMercenarySynthesisSlot : public UIMercenaryItemHolder {
public:
    void expose(Methods& methods) override { methods("onUndeploy", &UIMercenarySynthesisSlot::onUndeploy); }

private:
    void onUndeploy();
};

/// The sources of the next synthesis.
class UIMercenarySynthesisSlots : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_slots", m_slots); }

    /// Into the first empty slot; nothing when there is none, or when it is in a slot already.
    void deploy(Uuid mercenaryUuid);
    void undeploy(Uuid mercenaryUuid);
    void undeployAll();

    int slotCount() const { return static_cast<int>(m_slots.size()); }
    /// Of the filled slots, in their order.
    std::vector<Ptr<LocalMercenary>> mercenaries() const;
    bool holds(Uuid mercenaryUuid) const;
    bool isFull() const { return std::ssize(mercenaries()) == slotCount(); }
    bool isOnlyFirstFilled() const { return m_slots.front()->mercenary() && mercenaries().size() == 1; }

private:
    std::vector<Ref<UIMercenarySynthesisSlot>> m_slots;
};

/// A mercenary on offer for synthesis.
class UIMercenarySynthesisScrollItem : public UIMercenaryScrollItem {
public:
    void onClick() override;
};

/// Lists the living mercenaries below the highest grade, and shows those that would fit the slots.
class UIMercenarySynthesisScrollView : public UIMercenaryScrollView {
public:
    void describe(Fields& fields) override;

    void setAttackType(eAttackTypeTab tab);
    /// After a change of the slots.
    void refresh() override;

    /// Random ones of the grade and kind of `first`, as many as the other slots take.
    std::vector<Uuid> drawPartners(const LocalMercenary& first) const;
    /// A full set of one random grade and kind, or none.
    std::vector<Uuid> drawFullSet() const;

protected:
    void onCreate() override;

private:
    using Item = UIMercenarySynthesisScrollItem;

    void setSortCondition(eGrade grade, int kind);
    void clearSortCondition();
    /// Of the grade and kind of the slots, or anything while the slots are empty.
    bool isSatisfySortCondition(const Item& item) const;
    bool isSorted() const { return m_sortGrade != eGrade::None && m_sortKind > 0; }
    /// For each kind that has enough in that grade, the first of them.
    std::vector<std::vector<Uuid>> findFullSets(eGrade grade) const;

    Ref<UIMercenarySynthesisSlots> m_slots;
    eGrade m_sortGrade = eGrade::None;
    int m_sortKind = 0;
};

} // namespace orefall
