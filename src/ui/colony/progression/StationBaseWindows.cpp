// The ways from the station to its laboratories and expeditions.

#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ResearchTables.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/TextSelector.h"
#include "model/progress/Progress.h"
#include "ui/colony/UIColonyScene.h"
#include "ui/colony/progression/ProgressionWindowData.h"
#include "ui/colony/progression/UICorePlanetWindow.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

/// The station's menu. Expeditions appear in it once the first colony is purified.
class UIColonyStationBaseWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_exploreContent", m_exploreContent);
    }
    void expose(Methods& methods) override
    {
        using Self = UIColonyStationBaseWindow;
        UIGameWindow::expose(methods);
        methods("onLabaoratory", &Self::onLabaoratory)("onSkill", &Self::onSkill)("onNuclear", &Self::onNuclear);
        methods("onWormHoleMap", &Self::onWormHoleMap)("onExplore", &Self::onExplore);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // The percentage is that of the first colony in the table, not of the current one, so the
        // entry stays available after the player has moved on. It is read once on opening, and 99
        // percent still hides the entry.
        m_exploreContent->setActive(requestPurificationPercent(getTable<ColonyTable>().firstRowId()) >= 100);
    }

private:
    static constexpr auto hideLater = UIWindowData::eInactiveCurrent::Lazy;

    // The default data is enough for windows without a data type of their own. The expeditions
    // name theirs, although it adds no fields, so that the window is opened with the type made for
    // it.
    template <class Data = UIGameWindowData>
    static void openOver(eResource window)
    {
        gameUI().openGameWindow(GameUIHelper::makeWindowData<Data>(window, hideLater));
    }

    void onLabaoratory() { gameUI().openLaboratoryWindow(hideLater); }
    void onSkill() { openOver(eResource::UIActiveSkillNormalLabWindow); }
    void onNuclear() { openOver(eResource::UIActiveSkillNuclearLabWindow); }
    void onWormHoleMap() { gameUI().openWormHoleMapWindow(); }
    void onExplore() { openOver<UIExploreWindowData>(eResource::UIExploreWindow); }

    Ref<Node> m_exploreContent;
};
REGISTER_COMPONENT(UIColonyStationBaseWindow);

/// On an entry of the station's menu, while the quest's skill is of a type that this entry leads to.
class UIActiveSkillStationBaseQuestGuide : public UIQuestGuide {
public:
    void describe(Fields& fields) override
    {
        UIQuestGuide::describe(fields);
        fields("m_activeSkillTypes", m_activeSkillTypes);
    }

private:
    void refresh(const LocalQuest& quest) override
    {
        // The quest's argument is used as the id of a skill row, so this guide belongs only on
        // quests whose argument is such an id.
        const eActiveSkill type = getRow<ActiveSkillRow>(quest.typeArg())->m_activeSkillType;
        // An entry can lead to several types, and one match is enough. With an empty list the
        // guide never becomes active.
        setActive(std::ranges::count(m_activeSkillTypes, type) > 0, quest.questId());
    }

    // Filled from the layout through describe, so the same class serves different entries of the
    // menu.
    std::vector<eActiveSkill> m_activeSkillTypes;
};
REGISTER_COMPONENT(UIActiveSkillStationBaseQuestGuide);

/// Leads to the nuclear laboratory, or tells which dock unlocks that.
class UINuclearAlarmWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_lockEnterNuclearLab", m_lockEnterNuclearLab)("m_enterNuclearLab", m_enterNuclearLab);
        fields("m_infoUnLockCondition", m_infoUnLockCondition);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onOpenNuclearLabWindow", &UINuclearAlarmWindow::onOpenNuclearLabWindow);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // The hub's id is needed only for the text. Whether the laboratory is locked is decided by
        // the scene's own check below.
        const int hubId = tables().getGameSettingValueInt(GameSettingRow::eType::NuclearOpenConditionTransportHubId);
        // Read once on opening and then kept, so the two nodes and the button agree for as long as
        // the window is open.
        m_isLock = !UIColonyScene::checkIsAvildNuclearOpenCondition();
        m_infoUnLockCondition.setText(StringHelper::get("need_to_open_dock_for_nulcear_unlock", hubId));
        m_lockEnterNuclearLab->setActive(m_isLock);
        m_enterNuclearLab->setActive(!m_isLock);
    }

private:
    void onOpenNuclearLabWindow()
    {
        // The button is also guarded here, so a call that arrives while the laboratory is locked
        // opens nothing.
        if (m_isLock)
            return;
        // This window is hidden at once when the laboratory opens. It is closed for good when the
        // laboratory's window is destroyed, so the player does not come back to the alarm.
        const auto data = GameUIHelper::makeWindowData(eResource::UIActiveSkillNuclearLabWindow,
                                                       UIWindowData::eInactiveCurrent::Immediately);
        // It may still be hidden then, and a hidden window plays no closing motion.
        data->destroyCallback = bound([this] { onCloseImmediately(); });
        // The callback has to be in the data before this call, which hands the data over to the
        // new window.
        gameUI().openGameWindow(data);
    }

    Ref<Node> m_lockEnterNuclearLab, m_enterNuclearLab;
    TextSelector m_infoUnLockCondition;
    // Locked until initialize has checked the condition, so an early click does nothing.
    bool m_isLock = true;
};
REGISTER_COMPONENT(UINuclearAlarmWindow);

} // namespace orefall
