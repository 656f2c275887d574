/*
 * Tests the barracks, catalogue, research, selection and info windows with game data behind them.
 * Tests prepare records directly or through requests, open a window through gameUI(), and act on
 * it by invoking a button, clicking a list item, sending a UI message or, for the held research,
 * pressing fingers on the screen. A record changed directly does not refresh a window that is
 * already open, so such tests send the matching message before they look again. A few widgets are
 * built alone from layout text instead.
 */
#include "data/tables/ResearchTables.h"
#include "data/tables/UnitTables.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/widgets/UIButtons.h"
#include "model/records/GameRecords.h"
#include "model/records/ProgressRecords.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "support/game/GameTest.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/UIBarracksScrollView.h"
#include "ui/mercenary/UICharacterInfoAbility.h"
#include "ui/mercenary/research/AbilityWindowBases.h"
#include "world/colony/ColonyManager.h"

namespace orefall {
namespace {

class MercenaryWindows : public GameTest {
protected:
    // Adds to the barracks record itself, without a request. The result object is required by the
    // call but is not used; the mercenary is the return value.
    static Ptr<LocalMercenary> recruit(int id)
    {
        Ptr<LocalAddMercenaryResult> result;
        return recordOf<LocalBarracksData>()->barracks()->addMercenary(
            id, recordOf<LocalCatalogData>()->mercenaryCatalogs(), nullptr, result);
    }

    // Matches both component type and node name, and hidden nodes count too, so parts can be
    // checked while they are switched off. The first match wins and a missing name gives null.
    // Callers use the result without a check, so the name has to exist under the root.
    template <class T>
    static Ref<T> find(const Node& root, std::string_view name)
    {
        for (const Ref<T>& component : root.findAllInChildren<T>(Node::eSearch::HiddenToo)) {
            if (component->node().name() == name)
                return component;
        }
        return nullptr;
    }

    // Invokes the click event directly, so no touch, position or frame is involved.
    static void press(const Node& root, std::string_view name) { find<Button>(root, name)->onClick.invoke(); }
};

TEST_F(MercenaryWindows, ADrawInSellModeTakesTheMarksAwayButNotTheMode)
{
    const Node& window = gameUI().openBarracksWindow()->node();
    const auto list = window.findInChildren<UIBarracksMercenaryScrollView>();
    // Looked up before the sell mode starts, hence the search through hidden nodes.
    const auto total = find<Image>(window, "Total")->node().findInChildren<Label>(Node::eSearch::HiddenToo);
    press(window, "Sell");
    list->clickItem(0);
    list->clickItem(1);
    // Two marked mercenaries at 10 apiece.
    ASSERT_EQ(total->text(), "20");

    const Uuid drawn = recruit(201)->uuid();
    // The refresh drops both marks. A click on the new mercenary still adds its 10, which shows
    // that the list has stayed in sell mode.
    gameUI().sendMessage(eUIMessage::UpdateBarracksInfo);
    EXPECT_EQ(total->text(), "0");
    list->tryGetItem(drawn)->onClick();
    EXPECT_EQ(total->text(), "10");
    EXPECT_EQ(list->getSelectItemUuids(), std::vector{drawn});
}

TEST_F(MercenaryWindows, TheBarracksGlideToTheLastDeadMercenary)
{
    for (int index = 0; index < 60; ++index)
        recruit(105);
    // The one dead mercenary among more than sixty, so the list is long enough to need scrolling.
    recruit(101)->setEntityDead();
    const auto list = gameUI().openBarracksWindow()->node().findInChildren<ScrollRect>();
    step();

    bool hasArrived = false;
    // The callback is wrapped because a bare lambda has a type the receiver could not name when it
    // takes the argument out.
    gameUI().sendMessage(eUIMessage::SnapToLastDeadMercenary, std::function<void()>([&] { hasArrived = true; }));
    // Arrival within the call would be a jump, not a glide. The loop below gives it up to 150
    // frames and stops early once it has arrived.
    EXPECT_FALSE(hasArrived);
    for (int frame = 0; frame < 150 && !hasArrived; ++frame)
        step();
    EXPECT_TRUE(hasArrived);
    EXPECT_NEAR(list->normalizedPosition().y, 0, 0.01);
}

TEST_F(MercenaryWindows, TheBarracksOrderMercenariesAsStrongAsEachOtherByTheNamesOfTheirItems)
{
    for (int index = 0; index < 3; ++index)
        recruit(105);
    const auto list = gameUI().openBarracksWindow()->node().findInChildren<UIBarracksMercenaryScrollView>();
    std::vector<Ref<UIBarracksMercenaryScrollItem>> equals;
    for (const auto& item : list->getItemEnumerator<UIBarracksMercenaryScrollItem>()) {
        // A new game already has mercenaries, so the three equal ones are picked out by their id.
        if (item->card().mercenaryId() == 105)
            equals.push_back(item);
    }
    ASSERT_EQ(equals.size(), 3);
    // The names are given out of order after the first filling, so the refresh has to sort again.
    // A, B, C means the items at 1, 2, 0. The test holds on to the items, which therefore have to
    // survive the refresh.
    for (const auto& [item, name] : {std::pair{equals[0], "C"}, {equals[1], "A"}, {equals[2], "B"}})
        item->node().setName(name);

    gameUI().sendMessage(eUIMessage::UpdateBarracksInfo);
    const auto indexOf = [&](int i) { return equals[i]->node().siblingIndex(); };
    EXPECT_LT(indexOf(1), indexOf(2));
    EXPECT_LT(indexOf(2), indexOf(0));
}

TEST_F(MercenaryWindows, EachCatalogPanelGrowsByACellForEachRowOfEntriesWhateverItsGridsSpacing)
{
    // The spacing of 20 between rows is there to be ignored: a panel that added it would miss the
    // heights expected below.
    setTemplate(eResource::UICatalogPannel, R"(
        rect: {height: 30}
        column: {}
        UIObjectCatalogScrollView:
          {m_itemTemplates: [UI/Mercenary/UICatalogScrollItem], m_content: Entries, m_title: Title, m_pannelRect: .}
        children:
          - {name: Title, rect: {height: 30}, label: ""}
          - {name: Entries, grid: {cell: [0, 100], columns: 4, spacing: [8, 20]}}
    )");
    const Node& window = gameUI()
                             .openGameWindow(GameUIHelper::makeWindowData(eResource::UICatalogWindow,
                                                                          GameUIHelper::eInactiveCurrent::Lazy))
                             ->node();
    std::vector<float> heights, expected;
    std::vector<std::string> titles;
    // Every type has its panel, in the order of the types; one without entries is its title alone.
    for (const Ref<Node>& panel : window.findChild("Pages/Items")->children()) {
        if (panel->isActiveSelf()) {
            heights.push_back(RectNode::of(*panel).height());
            titles.push_back(find<Label>(*panel, "Title")->text());
        }
    }
    for (const eCatalog catalog :
         {eCatalog::Mercenary, eCatalog::TransportShip, eCatalog::Doctor, eCatalog::LastBossAlien, eCatalog::Alien}) {
        const auto entries = static_cast<float>(getTable<CatalogTable>().sortById(catalog).size());
        // The count is a float so that the division keeps its fraction. Five entries give 1.25,
        // rounded up to 2 rows and 230 in height; a whole-number division would give 1 row. No
        // entries leave the title's 30.
        expected.push_back(30 + 100 * std::ceil(entries / 4));
    }
    EXPECT_EQ(heights, expected);
    EXPECT_EQ(titles, (std::vector<std::string>{"Mercenary kinds", "Ships", "Scientists", "Hive Lords", "Aliens"}));
}

TEST_F(MercenaryWindows, EachUnmetConditionOfAResearchIsALineOfItsOwn)
{
    const Node& window = gameUI().openLaboratoryWindow(GameUIHelper::eInactiveCurrent::None)->node();
    // Selects the research by message, as no node is pressed here. Each of its three conditions
    // ends with a line break, the last one included.
    gameUI().sendMessage(eUIMessage::SelectAbilityWindowData, 8, eContent::Laboratory);
    EXPECT_EQ(
        find<Label>(window, "Condition")->text(),
        "Finish researching Tuned Weapons\nFinish researching Layered Armor\nFinish researching Rifled Barrels\n");
}

// Finger 0 holds the upgrade button for research 2 while finger 1 picks research 3. The hold has
// to stop buying then: it may neither go on with 2 nor move over to 3.
TEST_F(MercenaryWindows, AHeldResearchBuysOnlyThePressedNodeWhileAnotherFingerPicksAnother)
{
    const auto levelOf = [](int laboratoryId) {
        return request(Req_GetLaboratoryAbility{.laboratoryId = laboratoryId})->laboratoryAbility->level();
    };
    // A colony world without objects, for the researches that improve them.
    Node::create("Colony")->add<ColonyManager>();
    // Pays for the loop below, which ends only when the first research reaches its last level, and
    // for the levels bought by the hold.
    request(Req_AddCurrency{.currencyType = eCurrency::DNA, .addValue = BigInteger(100'000)});
    // The first research finished opens the three after it.
    while (levelOf(1) < getRow<LaboratoryRow>(1)->m_maxLevel)
        request(Req_UpgradeLaboratoryAbility{.laboratoryId = 1});
    const Node& window = gameUI().openLaboratoryWindow(GameUIHelper::eInactiveCurrent::None)->node();
    // Lets the window settle before screen positions are read from it.
    advance(1);
    const auto centerOf = [&](int laboratoryId) {
        for (const auto& node : window.findAllInChildren<UIAbilityWindowScrollItemAbility>()) {
            if (node->abilityId() == laboratoryId)
                return RectNode::of(node->node()).screenRect().center();
        }
        // A node that is not in the window gives this point instead of a failure, so a wrong id
        // shows up only in the later checks.
        return Vec2(-1);
    };
    // Press and release get a frame each, so they are not seen as one event.
    const auto tap = [](int finger, Vec2 point) {
        Input::pressFinger(finger, point);
        step();
        Input::releaseFinger(finger, point);
        step();
    };
    tap(0, centerOf(2));
    const Vec2 upgrade = RectNode::of(window.findInChildren<UIAutoHoldButton>()->node()).screenRect().center();
    Input::pressFinger(0, upgrade);
    advance(0.55f);
    // Above 1 means that the hold has repeated and did not just buy once.
    ASSERT_GT(levelOf(2), 1);
    tap(1, centerOf(3));
    // Read after the second finger's tap, because the hold may still have bought during the frames
    // before it.
    const int held = levelOf(2);
    // Else the hold would end at the last level anyway.
    ASSERT_LT(held, getRow<LaboratoryRow>(2)->m_maxLevel);
    advance(1);
    Input::releaseFinger(0, upgrade);
    advance(1);
    EXPECT_EQ(levelOf(3), 0);
    EXPECT_EQ(levelOf(2), held);
}

TEST_F(MercenaryWindows, TheNuclearPanelTellsWhatAnAdvertSavesAlsoBeforeTheBombIsUnlocked)
{
    const Node& window = gameUI()
                             .openGameWindow(GameUIHelper::makeWindowData(eResource::UIActiveSkillNuclearLabWindow,
                                                                          GameUIHelper::eInactiveCurrent::None))
                             ->node();
    // The label is hidden but already has its text, so it is right from the moment it is shown.
    EXPECT_FALSE(find<Label>(window, "AdInfo")->node().isActive());
    EXPECT_EQ(find<Label>(window, "AdInfo")->text(), "Watch an ad to finish 1 h sooner");
}

TEST_F(MercenaryWindows, TheOpenerHearsOfADeploymentAndOfAWithdrawal)
{
    const Uuid strongest = recruit(107)->uuid();
    std::vector<Uuid> heard;
    for (const char* button : {"Deploy", "Undeploy"}) {
        const auto hear = [&](const Ptr<LocalMercenary>& mercenary) { heard.push_back(mercenary->uuid()); };
        // The 3 is the place that the mercenary gets when Deploy is pressed. The second pass opens
        // a new window on the same place.
        const Node& window = gameUI().openMercenarySelectWindow(3, 1, 0, hear)->node();
        window.findInChildren<UIScrollView>()->clickItem(0);
        press(window, button);
        // The callback has run by now, so heard holds 1 entry after the deployment, where place 3
        // is expected, and 2 after the withdrawal, where -1 stands for not deployed.
        EXPECT_EQ(DeployedMercenaryHelper::getDeployedIndex(strongest), heard.size() == 1 ? 3 : -1);
        gameUI().closeAllWindow();
        step();
    }
    EXPECT_EQ(heard, std::vector(2, strongest));
}

TEST_F(MercenaryWindows, AMercenaryThatIsNotOwnedCanOnlyBeHired)
{
    // No mercenary has this id, so the window has just the kind 203 to go by.
    const Node& window = gameUI().openMercenaryInfoWindow(203, Uuid(9999), eMercenaryInfoLocation::Common)->node();
    EXPECT_TRUE(find<Button>(window, "Hire")->node().isActive());
    EXPECT_FALSE(find<Button>(window, "LevelUp")->node().isActive());
    EXPECT_FALSE(find<Button>(window, "Repair")->node().isActive());
}

TEST_F(MercenaryWindows, APercentAbilityShowsBothValuesAsPercents)
{
    LocalAbilities current, next;
    // Values are set as fractions in text; the row multiplies by 100 and writes two decimals, so
    // 0.12 becomes 12.00%.
    current.setAbility(eAbility::CriticalProbability, "0.12");
    next.setAbility(eAbility::CriticalProbability, "0.13");
    const Ref<Node> root = instantiate("use: UI/Mercenary/UICharacterInfoAbility");
    const auto row = root->find<UICharacterInfoAbility>();
    row->setAbility(eAbility::CriticalProbability, current, next, false);
    EXPECT_EQ(find<Label>(*root, "Value")->text(), "12.00%");
    EXPECT_EQ(row->nextValue().text(), "13.00%");
}

/// Listens to a sort dropdown.
class SortListener : public Component {
public:
    // Makes the handler reachable by name, which is how the layout text of the test connects it to
    // the dropdown.
    void expose(Methods& methods) override { methods("onSort", &SortListener::onSort); }
    void onSort(eMercenarySort sortType) { heard.push_back(sortType); }

    std::vector<eMercenarySort> heard;
};
// Lets layout text create the listener by its class name.
REGISTER_COMPONENT(SortListener);

TEST_F(MercenaryWindows, TheSortDropdownReportsWhatItsOptionStandsFor)
{
    const Ref<Node> root =
        instantiate("{use: UI/Mercenary/Parts/SortDropdown, with: {change: onSort}, SortListener: {}}");
    // Going to 3 first makes the return to 0 a real change, whatever the dropdown starts with.
    root->find<Dropdown>()->setIndex(3);
    root->find<Dropdown>()->setIndex(0);
    EXPECT_EQ(root->find<SortListener>()->heard, (std::vector{eMercenarySort::Supportive, eMercenarySort::All}));
}

} // namespace
} // namespace orefall
