#pragma once

#include "framework/ui/widgets/UIScrollView.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
class UIInteractableButton;
} // namespace CorvaneHelper

namespace orefall {

class LocalDefenseBattleResults;
class UIBattleWindowReward;

/// The past defenses that had one outcome. It fills itself anew when another is settled.
class UIDefenseBattleResultWindowScrollView : public UIScrollView {
public:
    void describe(Fields& fields) override;
    void refresh() override;

protected:
    explicit UIDefenseBattleResultWindowScrollView(bool isVictory) : m_isVictory(isVictory) {}

    void onCreate() override;
    virtual void initItems(const LocalDefenseBattleResults& results);

    Ref<Node> m_battleEmptyIcon;

private:
    bool m_isVictory;
};

/// The defeats, and the button that makes good all of them.
class UIDefenseBattleResultWindowDefeatScrollView : public UIDefenseBattleResultWindowScrollView {
public:
    UIDefenseBattleResultWindowDefeatScrollView() : UIDefenseBattleResultWindowScrollView(false) {}
    void describe(Fields& fields) override;

protected:
    void initItems(const LocalDefenseBattleResults& results) override;

private:
    Ref<UIInteractableButton> m_recoveryAllButton;
};

/// The victories, and the sum of their waiting rewards.
class UIDefenseBattleResultWindowRewardScrollView : public UIDefenseBattleResultWindowScrollView {
public:
    UIDefenseBattleResultWindowRewardScrollView() : UIDefenseBattleResultWindowScrollView(true) {}
    void describe(Fields& fields) override;

    /// Lists what is left after a claim, whose currencies fly from `source`.
    void showReceived(const LocalDefenseBattleResults& results, const std::vector<Ptr<LocalBigMoneyItem>>& currencies,
                      Ref<Node> source);
    void removeExpired(Ref<UIScrollItem> item);

protected:
    void initItems(const LocalDefenseBattleResults& results) override;

private:
    void setTotalReward(const LocalDefenseBattleResults& results);

    Ref<UIBattleWindowReward> m_totalReward;
    Ref<UIInteractableButton> m_getRewardBtn;
    Ref<Node> m_empty;
};

} // namespace orefall
