#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "ui/common/Cards.h"

namespace orefall {

/// The place of one pooled mercenary card, which it gives back before it goes.
class UIMercenaryItemHolder : public Component {
public:
    void describe(Fields& fields) override { fields("m_isSmall", m_isSmall); }

    /// Takes a card from the pool, or fills the one that it holds.
    void show(const Ptr<LocalMercenary>& mercenary);
    void clear();

    /// None while it is empty, like `card`.
    const Ptr<LocalMercenary>& mercenary() const { return m_mercenary; }
    Ref<UIMercenaryItem> card() const { return m_mercenaryItem; }
    Uuid mercenaryUuid() const;
    bool holds(Uuid uuid) const { return uuid && mercenaryUuid() == uuid; }

protected:
    void onDestroy() override { clear(); }

private:
    bool m_isSmall = false;
    Ptr<LocalMercenary> m_mercenary;
    Ref<UIMercenaryItem> m_mercenaryItem;
};

/// One mercenary of a list.
class UIMercenaryScrollItem : public UIScrollItem {
public:
    void describe(Fields& fields) override { fields("m_mercenaryItemParent", m_mercenaryItemParent); }

    virtual void setMercenary(const Ptr<LocalMercenary>& mercenary) { m_mercenaryItemParent->show(mercenary); }
    const LocalMercenary& mercenary() const { return *m_mercenaryItemParent->mercenary(); }
    UIMercenaryItem& card() const { return *m_mercenaryItemParent->card(); }
    Uuid mercenaryUuid() const { return m_mercenaryItemParent->mercenaryUuid(); }

private:
    Ref<UIMercenaryItemHolder> m_mercenaryItemParent;
};

/// A list of mercenaries whose cards follow level-ups and repairs.
class UIMercenaryScrollView : public UIScrollView {
public:
    using Mercenaries = std::vector<Ptr<LocalMercenary>>;

    /// Reuses the items that it has.
    void setMercenaries(const Mercenaries& mercenaries);
    /// None for a mercenary that is not listed.
    Ref<UIMercenaryScrollItem> tryGetItem(Uuid mercenaryUuid) const;
    void scrollToTop();

protected:
    void onCreate() override;
    virtual void showRecovery(UIMercenaryItem& card) { card.recoveryWithoutEffect(); }

    void onRecoveryMercenary(Uuid mercenaryUuid);
};

} // namespace orefall
