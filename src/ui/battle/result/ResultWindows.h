#pragma once

#include "ui/battle/BattleWindowData.h"
#include "ui/battle/result/ResultPieces.h"

namespace engine {
class CanvasGroup;
}

namespace orefall {

/// The end of a battle, told piece by piece. Closing it asks for the reward, once, and leaves the planet.
class UINormalPlanetBattleResultWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    void onClose() override { requestGetBattleRewardItem(false); }

    int transportHubId() const { return battle()->transportHubId; }
    int stageId() const { return battle()->stageId; }
    eNormalPlanetMode normalPlanetMode() const { return battle()->normalPlanetMode; }

protected:
    /// The last piece before the buttons: the reward, or what to do about a defeat.
    virtual Routine coShowOutcome() = 0;
    virtual void leaveNormalPlanet(const Ptr<BattleResult>& battleResult, bool isShowAd) = 0;
    void requestGetBattleRewardItem(bool isShowAd);

private:
    Ptr<UINormalPlanetBattleResultWindowData> battle() const { return dataAs<UINormalPlanetBattleResultWindowData>(); }
    Routine coRun();
    Routine coShowResultText();
    /// The title rises, and the panel opens under it.
    Routine coMoveUpResultText();
    Routine coShowMercenaryItems();
    Routine showButtons();

    Ref<UINormalPlanetBattleResultWindowResultText> m_resultText;
    Ref<UINormalPlanetBattleResultWindowMercenaryPanel> m_mercenaryPanel;
    Ref<UINormalPlanetBattleResultWindowMercenaryItems> m_mercenaryItems;
    Ref<CanvasGroup> m_buttons;
};

/// A victory's reward, which an advert doubles.
class UINormalPlanetBattleResultVictoryWindow : public UINormalPlanetBattleResultWindow {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    void onShowAd();

protected:
    Routine coShowOutcome() override;
    void leaveNormalPlanet(const Ptr<BattleResult>& battleResult, bool isShowAd) override;

private:
    Ref<UINormalPlanetBattleResultVictoryWindowRewardPanel> m_rewardPanel;
    Ref<Node> m_close;
};

/// A defeat, with the way to the laboratory while a bomb could still help.
class UINormalPlanetBattleResultDefeatWindow : public UINormalPlanetBattleResultWindow {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void onOpenLab();

protected:
    Routine coShowOutcome() override;
    void leaveNormalPlanet(const Ptr<BattleResult>& battleResult, bool isShowAd) override;

private:
    std::string getNormalPlanetName() const;
    /// The defense's message; the laboratory cannot win a lost base back.
    void setInactiveNormalPlanetDesc();
    void setOccupationTip();
    void setWormHoleTip();
    void setGotoLabBtns();

    Ref<UINormalPlanetBattleResultWindowShowToHide> m_inactiveNormalPlanet, m_tip;
    TextSelector m_occupationTip, m_inactiveNormalPlanetDesc;
    Ref<Node> m_gotoActiveSkillLabBtn, m_gotoNuclearLabBtn;
    bool m_isClickOpenLabBtn = false;
};

} // namespace orefall
