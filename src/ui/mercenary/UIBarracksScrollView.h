#pragma once

#include "ui/mercenary/MercenaryLists.h"

namespace orefall {

/// A mercenary in the barracks. A tap opens its information, or in sell mode marks it for sale.
class UIBarracksMercenaryScrollItem : public UIMercenaryScrollItem {
public:
    void describe(Fields& fields) override;
    void onClick() override;

    /// Also takes the mark away.
    void setSellMode(bool isSellMode);
    bool isSelect() const { return m_select->isActiveSelf(); }

private:
    bool isWorthAWarning() const;
    void toggleSelect();

    Ref<Node> m_select;
    bool m_isSellMode = false;
};

/// The barracks' list, which both of the window's modes show.
class UIBarracksMercenaryScrollView : public UIMercenaryScrollView {
public:
    void describe(Fields& fields) override;

    /// Stays in sell mode if it is in it, with nothing marked.
    void fill(const Mercenaries& mercenaries, eMercenarySort sortType);
    void setSellMode(bool isSellMode);
    std::vector<Uuid> getSelectItemUuids() const;
    void sellItems(const std::vector<Uuid>& uuids);

protected:
    void onCreate() override;
    void showRecovery(UIMercenaryItem& card) override { card.recoveryWithEffect(); }

private:
    using Item = UIBarracksMercenaryScrollItem;

    /// Shows only that attack type, the strongest first.
    void sort(eMercenarySort sortType);
    void snapToLastDeadMercenary(const Callback& done);

    Ref<Node> m_goToMercenaryShopPannel;
    bool m_isSellMode = false;
};

} // namespace orefall
