/*
 * Builds the research tree line by line, shows the selected research with its price or its unlock
 * conditions, and spends DNA to raise it. The window requests the laboratory on opening, fills the
 * tree from the answer and clicks the node of the table's first row. An upgrade starts in the info
 * panel: the panel redraws itself from the answer and sends CompleteAbilityUpgrade, from which the
 * tree redraws just the nodes concerned instead of being rebuilt. While the colony is the current
 * scene, the upgrade also hands the new abilities to the carriers there.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/tables/ResearchTables.h"
#include "framework/messages/ObjectMsgHelper.h"
#include "framework/text/StringHelper.h"
#include "model/colony/TransportHubs.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "ui/common/GameUINotificationHelper.h"
#include "ui/common/UIGameWindow.h"
#include "ui/mercenary/research/AbilityWindowBases.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

namespace {

// Decides two steps that depend on the scene: an upgrade refreshes the carriers only inside the
// colony, and closing the window asks for the currency bar only outside it.
bool isInColony()
{
    return GameSceneHelper::instance()->isCurrentScene(eScene::Colony);
}

/// Hands the colony's carriers of that kind their researched abilities.
void refreshCarriers(eLabAppliedEntityType type)
{
    const auto colony = ColonyManager::instance();
    const int colonyId = colony->colonyId();
    // A type other than these three sends no request and changes nothing. A failed request also
    // leaves the carriers with the abilities they had.
    if (type == eLabAppliedEntityType::CargoShip) {
        if (const auto res = tryRequest(Req_GetCargoShipAbilities{.colonyId = colonyId}))
            colony->setCargoShipAbilities(res->cargoShipId, res->cargoShips);
    } else if (type == eLabAppliedEntityType::Shaft) {
        if (const auto res = tryRequest(Req_GetShaftAbilities{.colonyId = colonyId}))
            colony->setShaftAbilities(res->abilities);
    } else if (type == eLabAppliedEntityType::TransportShip) {
        if (const auto res = tryRequest(Req_GetTransportShipAbilities{.colonyId = colonyId})) {
            // This answer lists hubs, with one ship id for them all, so the abilities are handed
            // over hub by hub.
            for (const Ptr<LocalTransportHub>& hub : *res->transportHubs)
                colony->setTransportShipAbilities(colonyId, res->transportShipId, hub);
        }
    }
}

// The message carries the id of the new resource. Shafts have no message here, so a change for
// them is passed over.
void changeShipModel(const Res_UpgradeLaboratoryAbility::ChangeResource& change)
{
    if (change.appliedEntityType == eLabAppliedEntityType::CargoShip)
        ObjectMsgHelper::instance()->sendMessage(eObjectMessage::ChangeCargoShip, change.resourceId);
    else if (change.appliedEntityType == eLabAppliedEntityType::TransportShip)
        ObjectMsgHelper::instance()->sendMessage(eObjectMessage::ChangeTransportShip, change.resourceId);
}

} // namespace

/// One research. Its connectors lead to the next line, and light up once it is finished.
class UILaboratoryWindowScrollItemAbility : public UIAbilityWindowScrollItemAbility {
public:
    void describe(Fields& fields) override
    {
        UIAbilityWindowScrollItemAbility::describe(fields);
        fields("m_downLine", m_downLine)("m_leftDownLine", m_leftDownLine)("m_rightDownLine", m_rightDownLine);
        fields("m_downRightLine", m_downRightLine)("m_downLeftLine", m_downLeftLine);
    }

    void initialize(int laboratoryId, const Ptr<LocalLaboratoryAbility>& ability)
    {
        // The id has to be set before setLaboratoryAbility runs, because that method finds its
        // table row through abilityId().
        setAbilityId(laboratoryId);
        setIcon(getRow<LaboratoryRow>(laboratoryId)->m_iconId);
        setLaboratoryAbility(ability);
    }

    /// None while it is locked.
    void setLaboratoryAbility(const Ptr<LocalLaboratoryAbility>& ability)
    {
        // A locked research is drawn with level 0, but its maximum still comes from the table. The
        // null test also guards the isMaxLevel call below.
        setState(ability != nullptr, ability ? ability->level() : 0, getRow<LaboratoryRow>(abilityId())->m_maxLevel);
        setLinesLit(ability && ability->isMaxLevel());
    }

    /// Only lines of one or three nodes are connected.
    void setActiveLines(int index, int lineRowCount, int nextLineRowCount)
    {
        // One node above three forks: it shows the down, left-down and right-down connectors.
        // Three above one joins: index 0 shows down-right, index 1 down and index 2 down-left. One
        // above one, or three above three, runs straight down. Another pair, such as 2 above 3 or
        // 1 above 0, shows no connector.
        const bool forks = lineRowCount == 1 && nextLineRowCount == 3;
        const bool joins = lineRowCount == 3 && nextLineRowCount == 1;
        const bool runsOn = lineRowCount == nextLineRowCount && (lineRowCount == 1 || lineRowCount == 3);
        m_downLine->setActive(forks || runsOn || (joins && index == 1));
        m_leftDownLine->setActive(forks);
        m_rightDownLine->setActive(forks);
        m_downRightLine->setActive(joins && index == 0);
        m_downLeftLine->setActive(joins && index == 2);
    }

private:
    // Must stay the value that the scroll view accepts in isOwnContent.
    eContent content() const override { return eContent::Laboratory; }

    Ref<Node> m_downLine, m_leftDownLine, m_rightDownLine, m_downRightLine, m_downLeftLine;
};
REGISTER_COMPONENT(UILaboratoryWindowScrollItemAbility);

/// One line of the research tree; its nodes are its children.
class UILaboratoryWindowScrollItem : public UIScrollItem {};
REGISTER_COMPONENT(UILaboratoryWindowScrollItem);

/// The research tree.
class UILaboratoryWindowScrollView : public UIAbilityWindowScrollView {
public:
    void setLaboratory(const LocalLaboratory& laboratory)
    {
        reset();
        // Without this, a second call would leave the nodes of the former tree in the list beside
        // the new ones.
        m_abilities.clear();
        for (int lineIndex = 0; lineIndex < getTable<LaboratoryTable>().lineCount(); ++lineIndex)
            addLine(lineIndex, laboratory);
    }

private:
    using Research = UILaboratoryWindowScrollItemAbility;

    void onCreate() override
    {
        UIAbilityWindowScrollView::onCreate();
        // The info panel sends this message after an upgrade; the tree has no other link to the
        // panel in this code.
        registMessage(eUIMessage::CompleteAbilityUpgrade,
                      &UILaboratoryWindowScrollView::completeAbilityUpgradeCallback);
    }
    bool isOwnContent(eContent content) const override { return content == eContent::Laboratory; }

    void addLine(int lineIndex, const LocalLaboratory& laboratory)
    {
        const auto& table = getTable<LaboratoryTable>();
        const Ref<UIScrollItem> line = addItem();
        // Counts the position in the line from 0. In a joining line of three it tells the left,
        // middle and right node apart.
        int index = 0;
        for (const int id : table.getLine(lineIndex).rowIds) {
            const auto research = GameResourceHelper::instance()->instantiate<Research>(
                eResource::UILaboratoryWindowScrollItemAbility, &line->node());
            research->initialize(id, laboratory.findMember(id));
            // For the last line this asks for the count at an index equal to lineCount(), so
            // getLineRowCount must accept one index past the end. A count of 0 there leaves the
            // last line without connectors.
            research->setActiveLines(index++, table.getLineRowCount(lineIndex), table.getLineRowCount(lineIndex + 1));
            m_abilities.push_back(research);
        }
    }

    /// The laboratory's form has three data: the research, those that it opened, and the content.
    void completeAbilityUpgradeCallback(const Args& data)
    {
        // The size is checked before the data are read, since the types and positions used below
        // hold for this form alone.
        if (data.size() != 3)
            return;
        // The effect plays on the upgraded node only. The nodes that it opened just change from
        // locked to unlocked.
        redraw(data.get<Ptr<LocalLaboratoryAbility>>(0))->popLevelUpEffect();
        for (const auto& opened : data.get<std::vector<Ptr<LocalLaboratoryAbility>>>(1))
            redraw(opened);
    }

    // Uses the ability and its node directly, so the ability must not be null and its id must be
    // one for which addLine made a node.
    Ref<Research> redraw(const Ptr<LocalLaboratoryAbility>& ability) const
    {
        const auto research = findAbility<Research>(ability->id());
        research->setLaboratoryAbility(ability);
        return research;
    }
};
REGISTER_COMPONENT(UILaboratoryWindowScrollView);

/// The selected research: its values, and its price or what it waits for.
class UILaboratoryWindowSelectInfo : public UIAbilityWindowSelectInfo {
public:
    void describe(Fields& fields) override
    {
        UIAbilityWindowSelectInfo::describe(fields);
        fields("m_ability", m_ability);
    }

private:
    // The answer itself tells whether the research is locked: its laboratoryAbility is then null.
    // If the request fails, the panel keeps what it showed before.
    void requestGetAbility() override
    {
        const auto res = tryRequest(Req_GetLaboratoryAbility{.laboratoryId = abilityId()});
        if (!res)
            return;
        const auto row = getRow<LaboratoryRow>(abilityId());
        setHeader(row->m_iconId, row->m_nameId, row->m_descId);
        if (res->laboratoryAbility)
            setUnlockAbility(*row, res->laboratoryAbility->level(), res->DNA->count());
        else
            setLockAbility(*row);
    }

    void setUnlockAbility(const LaboratoryRow& row, int level, const BigMoney& dna)
    {
        // Replaces the conditions that a locked research, shown in the panel before, may have
        // left.
        setUnlockCondition("");
        setLevel(level, row.m_maxLevel);
        // The price depends on the level passed in, so after an upgrade the caller must hand over
        // the new level and the DNA that is left.
        setUpgrade(row.m_initialUpgradeDNA, row.m_increaseUpgradeDNA, level, dna, row.isMaxLevel(level));
        setAbility(row, level);
    }

    void setLockAbility(const LaboratoryRow& row)
    {
        setLock();
        hideLevel();
        // Level 0 makes the panel show the value at level 0 beside the value that the first level
        // would give.
        setAbility(row, 0);
        // Requested last, so that the rest of the locked form is drawn even when this fails.
        const auto res = tryRequest(Req_GetLaboratoryUnlockConditions{.laboratoryId = row.m_id});
        if (!res)
            return;
        std::string lines;
        // Each required research adds one line with its translated name, and each line ends in a
        // newline, the last one too.
        for (const int id : res->unlockConditionIds) {
            lines += StringHelper::get("lab_unlock_condition", StringHelper::get(getRow<LaboratoryRow>(id)->m_nameId));
            lines += '\n';
        }
        setUnlockCondition(lines);
    }

    // Shows the present value and the next: at level 3, those of levels 3 and 4. The value of
    // level + 1 is fetched at the maximum as well, so getValueString must accept one level beyond
    // it; the last argument tells that no further level exists.
    void setAbility(const LaboratoryRow& row, int level)
    {
        m_ability.setValues(row.getValueString(level), row.getValueString(level + 1), row.isMaxLevel(level));
    }

    // Returns false before anything is changed on screen if the request fails. Otherwise the panel
    // is redrawn first, then the tree, then the ships and the badges, all from the state after the
    // upgrade.
    bool requestUpgrade() override
    {
        const auto res = tryRequest(Req_UpgradeLaboratoryAbility{.laboratoryId = abilityId()});
        if (!res)
            return false;
        const auto row = getRow<LaboratoryRow>(abilityId());
        setUnlockAbility(*row, res->laboratoryAbility->level(), res->DNA->count());
        // The order and types of these three data must match what the tree's callback reads.
        sendMessage(eUIMessage::CompleteAbilityUpgrade, res->laboratoryAbility, res->unlockLaboratoryAbilities,
                    eContent::Laboratory);
        if (isInColony())
            refreshCarriers(row->m_appliedEntityType);
        // Not tied to the scene check above: when the answer names a new resource, the message is
        // sent in whichever scene is current.
        if (res->changeResource)
            changeShipModel(*res->changeResource);
        announceUpgrade(res->DNA);
        // The upgrade changed both the DNA and a level, and the affordable marks depend on both.
        GameUINotificationHelper::instance()->refresh(eNotification::Laboratory);
        // One message is enough even if the row has both abilities.
        if (row->isExistAbility(eLaboratoryAbility::IncMainBoostMultiple)
            || row->isExistAbility(eLaboratoryAbility::IncMainBoostTime))
            sendMessage(eUIMessage::UpdateMainBoost);
        return true;
    }

    Ability m_ability;
};
REGISTER_COMPONENT(UILaboratoryWindowSelectInfo);

/// Spends DNA on research.
class UILaboratoryWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_scrollView", m_scrollView);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        if (const auto res = tryRequest(Req_GetLaboratory{})) {
            m_scrollView->setLaboratory(*res->laboratory);
            // The tree must be filled first, as findAbility has no node to find before that. If
            // the request fails, the tree is not filled and nothing is clicked.
            m_scrollView->findAbility(getTable<LaboratoryTable>().firstRowId())->onClick();
        }
    }

    void onClose() override
    {
        // A planet's bar stays, and must show what is spent there.
        if (!isInColony())
            sendMessage(eUIMessage::OpenSubCurrencyUI, eCurrencyFlag::UseEnergyCore);
        UIGameSubCurrencyWindow::onClose();
    }

private:
    Ref<UILaboratoryWindowScrollView> m_scrollView;
};
REGISTER_COMPONENT(UILaboratoryWindow);

} // namespace orefall
