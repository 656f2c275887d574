/*
 * Declares the card that takes one colony's expedition through its states, from Ready to Exploring
 * to Complete and back to Ready. The state decides what the start button does and whether rewards
 * can be redrawn. initialize must run first, as the other methods rely on the ids it stores.
 */
#pragma once

#include "framework/numbers/ValueTypes.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {
class UICoolTime;
class UICurrencyInteractableButton;
class UIInteractableButton;
} // namespace CorvaneHelper

namespace orefall {

struct ExploreRow;
class UIColonyExploreRewardItem;

/// One colony's expedition: what it will bring, and the buttons that start it, collect it and draw other rewards.
class UIExploreColonyItem : public UIComponent {
public:
    NESTED_ENUM(eExploreState, Ready = 1, Exploring, Complete);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(int colonyId, int itemIndex);
    int itemIndex() const { return m_itemIndex; }

private:
    // Found by m_corePlanetId, so that must be set before the first call.
    Ptr<const ExploreRow> exploreRow() const;
    void checkCurrency();
    void setItemState(eExploreState state);
    void startCoolTime(std::int64_t completeExploreTime);
    // Runs when the timer started by startCoolTime ends.
    void endCoolTime() { setItemState(eExploreState::Complete); }
    void setRewardItems(const std::vector<int>& rewardIds);

    void onStartExplore();
    void requestStartExplore();
    void requestGetExploreReward();
    void onReload();
    void requestReload();

    Ref<UICurrencyInteractableButton> m_reloadButton;
    Ref<UIInteractableButton> m_startExploreButton;
    Ref<UICoolTime> m_coolTime;
    Ref<Image> m_corePlanetImage;
    TextSelector m_title, m_startBtnText, m_unlockDesc;
    Ref<Node> m_rewardItemParent, m_lockPannel;
    // The rewards on show, which are also what a start request sends.
    std::vector<Ref<UIColonyExploreRewardItem>> m_uiColonyExploreRewardItems;
    eExploreState m_state = eExploreState::Ready;
    int m_corePlanetId = 0;
    int m_colonyId = 0;
    int m_itemIndex = 0;
    // Makes onReload ask before an SSS reward is given up.
    bool m_isContainHighstGrade = false;
    bool m_isLackCurrency = false;
};

} // namespace orefall
