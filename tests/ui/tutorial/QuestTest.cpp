#include "data/enums/UIMessage.h"
#include "data/tables/QuestTables.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Projection.h"
#include "engine/ui/RectNode.h"
#include "framework/ui/UIHelper.h"
#include "server/protocols/QuestProtocols.h"
#include "support/game/GameTest.h"
#include "ui/tutorial/HintPlaces.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {
namespace {

class QuestTest : public GameTest {
protected:
    static Ref<Node> place(const std::string& path)
    {
        return Template::find(path)->instantiate(UIHelper::instance()->canvasGroup().getFirstSafeArea());
    }

    static void begin(const Ptr<const QuestRow>& row)
    {
        tryRequest(Req_GetQuest{})->quest->initialize(row, getRow<QuestTypeRow>(row->m_questTypeId), 0);
        UIComponent::sendMessage(eUIMessage::UpdateQuest);
    }
};

TEST_F(QuestTest, EveryQuestsTextGetsItsArguments)
{
    const Ref<Label> goal = place("UI/Colony/Parts/QuestPanel")->findChild("Goal")->find<Label>();
    std::set<std::string> texts;
    for (const auto& row : getRows<QuestRow>()) {
        begin(row);
        EXPECT_EQ(goal->text().find('{'), std::string::npos) << goal->text();
        texts.insert(goal->text());
    }
    EXPECT_TRUE(texts.contains("Get a mercenary of grade\u00a0C")) << "the grade is the argument, not the count";
}

TEST_F(QuestTest, AnArrowHintsOnceEvenIfItWasHiddenMeanwhile)
{
    const Ref<Node> button = Node::create("Button", UIHelper::instance()->canvasGroup().getFirstSafeArea());
    const auto arrow = Template::find("Kit/QuestArrow")->instantiate(button)->find<UIQuestGuideArrow>();
    const auto isHinting = [&] { return arrow->node().findChild("Bubble") || arrow->node().findChild("Arrow"); };

    arrow->setActive(true, 1, 0);
    EXPECT_TRUE(isHinting());
    button->setActive(false);
    advance(10);
    button->setActive(true);
    advance(1);
    EXPECT_FALSE(isHinting());

    arrow->setActive(true, 1, 0);
    EXPECT_TRUE(arrow->node().isActive());
    EXPECT_FALSE(isHinting());

    UIQuestGuideHelper::instance()->clearShownGuids();
    arrow->setActive(true, 1, 0);
    EXPECT_TRUE(isHinting());
}

TEST_F(QuestTest, ARowsHintStaysOffTheBarsAtTheEndsOfTheScreen)
{
    // The safe area is 1,280 high, and the bars take 220 of each end.
    const auto hintAboveControl = [](float y) {
        const Ref<Node> button = Node::create("Button", UIHelper::instance()->canvasGroup().getFirstSafeArea());
        RectNode& rect = RectNode::of(*button);
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setSize({200, 72});
        rect.setAnchoredPosition({0, y});
        const auto arrow = Template::find("UI/Colony/Parts/RowArrow")->instantiate(button)->find<UIQuestGuideArrow>();
        UIQuestGuideHelper::instance()->clearShownGuids();
        arrow->setActive(true, 1, 0);
        advance(0.1f);
        const Rect bubble = RectNode::of(*arrow->node().findChild("Bubble")).screenRect();
        EXPECT_GE(bubble.min.y, 220) << "at " << y;
        const bool isAbove = arrow->node().findChild("Hint")->position().y > button->position().y;
        button->destroy();
        return isAbove;
    };
    EXPECT_FALSE(hintAboveControl(0));
    EXPECT_FALSE(hintAboveControl(-250));
    EXPECT_TRUE(hintAboveControl(-400));
}

TEST(HintPlacesTest, AHintTakesTheFirstPlaceThatCoversNoTextAndKeepsOffItsArrow)
{
    using HintPlaces::Request;
    const Rect screen{{-360, -640}, {360, 640}};
    const Rect button{{-100, -36}, {100, 36}};
    const Vec2 bubble{360, 84};
    const auto isClear = [](const Request& request, const HintPlaces::Place& place) {
        const bool isOnScreen = place.bubble.min.x >= request.area.min.x && place.bubble.max.x <= request.area.max.x;
        return isOnScreen && !place.bubble.overlaps(place.arrow)
            && std::ranges::none_of(request.texts, [&](const Rect& text) {
                   return text.overlaps(place.arrow) || text.overlaps(place.bubble);
               });
    };
    struct Case {
        std::string_view what;
        Request request;
        Vec2 outward;
    };
    const std::vector<Case> cases{
        {"with room everywhere, the first place", {button, bubble, screen, {}, -1, true}, {0, -1}},
        {"a text below, so above", {button, bubble, screen, {{{-200, -160}, {200, -40}}}, -1, true}, {0, 1}},
        {"texts above and below, so to a side",
         {{{-40, -36}, {40, 36}}, Vec2{200, 84}, screen, {{{-60, -300}, {60, -40}}, {{-60, 40}, {60, 300}}}, -1, true},
         {-1, 0}},
        {"at the screen's left edge, beside and yet off the arrow",
         {{{-330, -36}, {-190, 36}}, bubble, screen, {}, -1, true},
         {0, -1}},
        {"an arrow alone", {button, std::nullopt, screen, {{{-200, -160}, {200, -40}}}, -1, false}, {0, 1}},
        // As beside the colony's Build dock button on a shorter screen: above it, a gap between two labels that is
        // barely the arrow's width, and beyond them room for the bubble; to its left, a gap that is barely the height
        // of the bubble's narrower shape.
        {"in a gap barely its width",
         {{{-110, -46}, {110, 46}},
          bubble,
          {{-482.9f, -21.5f}, {237.1f, 618.5f}},
          {{{-264.4f, 119.1f}, {-251.7f, 145.5f}},
           {{-450.8f, -29.5f}, {-419.0f, -5.5f}},
           {{-86.2f, 138.3f}, {-33.9f, 162.3f}},
           {{-85.3f, 110.1f}, {-57.0f, 136.5f}},
           {{-51.0f, 106.5f}, {-34.8f, 140.1f}},
           {{52.0f, 119.9f}, {103.9f, 148.7f}}},
          1,
          false},
         {0, 1}},
    };
    for (const Case& test : cases) {
        const HintPlaces::Place place = HintPlaces::choose(test.request);
        EXPECT_EQ(place.outward, test.outward) << test.what;
        EXPECT_TRUE(isClear(test.request, place)) << test.what;
    }

    // A button of a bar between two others, with the bar's tray above it: every place beside it covers a text, so
    // the hint stands above the tray, in the first gap between the colony's texts further up.
    {
        const Rect shop{{180, -640}, {360, -520}};
        const std::vector<Rect> texts{{{-360, -640}, {170, -520}},
                                      {{-360, -510}, {360, -420}},
                                      {{-360, -410}, {360, -330}},
                                      {{-360, -250}, {-60, -200}}};
        // No arrow fits, so only the halo marks it.
        const Request bar{shop, bubble, screen, texts, 1, false, false, Rect{{-360, -408}, {360, 640}}};
        const HintPlaces::Place above = HintPlaces::choose(bar);
        EXPECT_TRUE(std::ranges::none_of(texts, [&](const Rect& text) { return text.overlaps(above.bubble); }));
        EXPECT_GE(above.bubble.min.y, -330.0f);
        EXPECT_LE(above.bubble.max.y, -200.0f);
        EXPECT_GE(above.bubble.min.x, screen.min.x);
        EXPECT_LE(above.bubble.max.x, screen.max.x);
    }

    // Beside a button below a row of slots, as the occupation window's: the place beyond the arrow would cover the plus
    // of a slot, and the bubble around its text fits between the pluses and the text above them. And a bubble without
    // its arrow keeps to its halo where every place there covers a text, rather than take a gap across the screen.
    {
        const Rect autoDeploy{{0, -38}, {240, 38}};
        const std::vector<Rect> pluses{{{-120, 140}, {-72, 188}}, {{4, 140}, {52, 188}}, {{128, 140}, {176, 188}}};
        Request slots{autoDeploy, bubble, screen, {{{-100, 250}, {100, 280}}}, 1, false};
        slots.signs = pluses;
        slots.fittedBubbles = {Vec2{300, 50}};
        const HintPlaces::Place place = HintPlaces::choose(slots);
        EXPECT_TRUE(isClear(slots, place));
        EXPECT_TRUE(std::ranges::none_of(pluses, [&](const Rect& plus) { return plus.overlaps(place.bubble); }));

        const Request far{
            button,
            bubble,
            screen,
            {{{-360, -640}, {360, -60}}, {{-360, -60}, {-110, 60}}, {{110, -60}, {360, 60}}, {{-360, 60}, {360, 400}}},
            1,
            false,
            false};
        const HintPlaces::Place near = HintPlaces::choose(far);
        const float away = std::max(near.bubble.min.y - button.max.y, button.min.y - near.bubble.max.y);
        EXPECT_LE(away, HintPlaces::reach);
    }

    // Where every place covers a text, the one that covers least, still on the screen and off the arrow.
    const Request crowded{button, bubble, screen, {{{-360, -640}, {360, -60}}, {{-360, 60}, {360, 640}}}, 1, false};
    const HintPlaces::Place place = HintPlaces::choose(crowded);
    EXPECT_FALSE(place.bubble.overlaps(place.arrow));
    EXPECT_GE(place.bubble.min.x, screen.min.x);
    EXPECT_LE(place.bubble.max.x, screen.max.x);
}

TEST(HintPlacesTest, ABarButtonsHintStandsNearItAndNoHintCoversItsOwnControl)
{
    using HintPlaces::Request;
    const Rect screen{{-360, -640}, {360, 640}};
    const Vec2 bubble{360, 84}, fitted{220, 49};
    const auto overlaps = [](const Rect& one, const Rect& other) {
        const Rect both = intersection(one, other);
        return both.width() > 0 && both.height() > 0;
    };
    const auto isReadable = [&](const Request& request, const HintPlaces::Place& place) {
        return std::ranges::none_of(request.texts, [&](const Rect& text) { return overlaps(text, place.bubble); });
    };

    // The shop on the bar, whose top is at -520, below a tray that reaches -408 with its labels along its foot and the
    // play-time gift's texts at its left; a row of the colony's texts lies right above the tray. The hint goes onto
    // the faces of the tray's right half, between their labels and the colony, not up past the row.
    const Rect shop{{232, -630}, {322, -560}};
    const std::vector<Rect> texts{{{-360, -640}, {170, -520}},
                                  {{-360, -510}, {360, -490}},
                                  {{-360, -510}, {-100, -420}},
                                  {{-360, -400}, {360, -330}}};
    Request bar{shop, bubble, screen, texts, 1, false, false};
    bar.fittedBubbles = {fitted};
    const std::vector<Rect> rooms = HintPlaces::roomsAboveBars(screen, -408, -520, fitted.y);
    ASSERT_EQ(rooms.size(), 3u);
    std::optional<HintPlaces::Place> chosen;
    for (const Rect& room : rooms) {
        bar.hintArea = room;
        if (const HintPlaces::Place place = HintPlaces::choose(bar); HintPlaces::fits(bar, place)) {
            chosen = place;
            break;
        }
    }
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(isReadable(bar, *chosen));
    EXPECT_GE(chosen->bubble.min.y, -490.0f);
    EXPECT_LE(chosen->bubble.max.y, -384.0f);
    EXPECT_GE(chosen->bubble.min.x, -100.0f);

    // A tile of the tray, its label at its foot, the colony's texts right above it and a gap above them that only the
    // bubble cut to its text fits: without its arrow it takes the gap, not the tile's own face, which a nudge down
    // from the place beyond its halo reaches.
    const Rect boosters{{172, -560}, {252, -472}};
    Request tile{boosters, bubble,
                 screen,   {{{-360, -552}, {360, -530}}, {{-360, -455}, {360, -424}}, {{-360, -372}, {360, -300}}},
                 1,        false,
                 false};
    tile.withArrow = false;
    tile.fittedBubbles = {Vec2{261, 49}};
    const HintPlaces::Place place = HintPlaces::choose(tile);
    EXPECT_TRUE(isReadable(tile, place));
    const Rect onTile = intersection(place.bubble, boosters);
    EXPECT_FALSE(onTile.width() >= 4 && onTile.height() >= 4);
    EXPECT_LE(place.bubble.min.y - boosters.max.y, HintPlaces::reach + 8);
}

// A room searched for a place that fits meets only what lies in it or within the arrow's reach of the control: what
// else the screen holds changes nothing, and a room found without one stays so while that part stands.
TEST(HintPlacesTest, ASearchForAPlaceThatFitsMeetsOnlyWhatIsWithinItsReach)
{
    using HintPlaces::Request;
    const Rect screen{{-360, -640}, {360, 640}};
    const Rect shop{{232, -630}, {322, -560}};
    // As beside the bottom bar's shop: the bar's labels, a row of the colony's texts over the tray, the tray's labels
    // at the left, out of the arrow's reach, which only the room on the tray reaches, one row higher up and, far from
    // the bar, a text and a control near the top of the screen, which only the last room reaches.
    const Rect trayLabels{{-360, -510}, {-100, -420}}, far{{-360, 560}, {360, 600}}, farFace{{-300, 500}, {-200, 620}};
    Request bar{
        shop,
        Vec2{360, 84},
        screen,
        {{{-360, -640}, {170, -520}}, {{-360, -510}, {360, -490}}, trayLabels, {{-360, -400}, {360, -330}}, far},
        1,
        false,
        false};
    bar.fittedBubbles = {Vec2{220, 49}};
    bar.faces = {{{172, -560}, {252, -472}}, farFace};
    bar.signs = {{{190, -540}, {230, -500}}};
    const auto same = [](const std::optional<HintPlaces::Place>& one, const std::optional<HintPlaces::Place>& other) {
        return one.has_value() == other.has_value()
            && (!one
                || (one->outward == other->outward && one->pointer == other->pointer && one->hint == other->hint
                    && one->arrow == other->arrow && one->bubble == other->bubble));
    };
    const std::vector<Rect> rooms = HintPlaces::roomsAboveBars(screen, -408, -520, 49);
    ASSERT_EQ(rooms.size(), 3u);
    for (std::size_t at = 0; at < rooms.size(); ++at) {
        for (const bool withArrow : {true, false}) {
            Request request = bar;
            request.hintArea = rooms[at];
            request.withArrow = withArrow;
            const Request within = HintPlaces::withinReach(request);
            const bool isLast = at + 1 == rooms.size();
            std::vector<Rect> texts = request.texts, faces = request.faces;
            if (at != 1)
                std::erase(texts, trayLabels);
            if (!isLast) {
                std::erase(texts, far);
                std::erase(faces, farFace);
            }
            EXPECT_EQ(within.texts, texts) << at;
            EXPECT_EQ(within.faces, faces) << at;
            EXPECT_EQ(within.signs, request.signs) << at;
            EXPECT_TRUE(same(HintPlaces::chooseFitting(within), HintPlaces::chooseFitting(request)))
                << at << " " << withArrow;
        }
    }
    // A text moved into a room that had a place can take it.
    Request last = bar;
    last.hintArea = rooms.back();
    const std::optional<HintPlaces::Place> before = HintPlaces::chooseFitting(last);
    ASSERT_TRUE(before);
    last.texts.push_back(before->bubble);
    const std::optional<HintPlaces::Place> after = HintPlaces::chooseFitting(HintPlaces::withinReach(last));
    EXPECT_FALSE(same(before, after));
    // And so can a text outside the room that only the arrow reaches, where the arrow stood.
    Request pointing{{{-40, -300}, {40, -260}}, Vec2{220, 84}, screen, {}};
    pointing.hintArea = Rect{{-360, -150}, {360, 640}};
    const std::optional<HintPlaces::Place> pointed = HintPlaces::chooseFitting(pointing);
    ASSERT_TRUE(pointed);
    ASSERT_FALSE(pointed->arrow.overlaps(*pointing.hintArea));
    pointing.texts.push_back(pointed->arrow);
    const std::optional<HintPlaces::Place> moved = HintPlaces::chooseFitting(pointing);
    EXPECT_FALSE(same(pointed, moved));
    EXPECT_TRUE(same(HintPlaces::chooseFitting(HintPlaces::withinReach(pointing)), moved));
}

TEST(HintPlacesTest, AHintThatHidesATextByLessThanANudgeMovesJustPastIt)
{
    using HintPlaces::Request;
    // The station's hint over a colony dragged a little, as it drifts on: with its arrow in the way only its halo
    // marks the button, and every place that the search tries covers a text, the least by a few units of a sector's
    // "Ships", below a ship's label, which leaves a gap of barely the bubble's height.
    Request station{.control = {{-45, -35}, {45, 35}},
                    .bubble = Vec2{360, 84},
                    .area = {{-272, -69}, {448, 1211}},
                    .texts = HintPlaces::withLetterRoom({{{-105, 222}, {-10, 249}},
                                                         {{-57, 186}, {-34, 213}},
                                                         {{121, 206}, {184, 230}},
                                                         {{114, 177}, {152, 204}},
                                                         {{148, 174}, {191, 207}},
                                                         {{260, 187}, {321, 216}},
                                                         {{-107, 376}, {-12, 402}},
                                                         {{-59, 340}, {-36, 366}},
                                                         {{119, 359}, {182, 383}},
                                                         {{112, 331}, {150, 357}},
                                                         {{146, 327}, {189, 361}},
                                                         {{258, 341}, {319, 370}},
                                                         {{-245, 143}, {-203, 167}},
                                                         {{215, 289}, {269, 314}},
                                                         {{212, 136}, {266, 161}}}),
                    .withArrow = false,
                    .hintArea = Rect{{-272, 163}, {448, 1211}},
                    .isBubbleShading = false,
                    .fittedBubbles = {Vec2{235.4f, 48.8f}}};
    ASSERT_FALSE(HintPlaces::chooseFitting(station));
    const HintPlaces::Place place = HintPlaces::chooseLeastHidden(station);
    EXPECT_TRUE(HintPlaces::fits(station, place));
    EXPECT_EQ(HintPlaces::choose(station).bubble, place.bubble);
    EXPECT_LE(place.bubble.min.y, station.hintArea->min.y + HintPlaces::reachAbove);

    // A text that comes up a little way under the bubble: it moves just past it, and not where that would take it off
    // the screen or onto another text.
    Request drifted = station;
    drifted.texts.push_back(
        {{place.bubble.min.x + 20, place.bubble.min.y - 20}, {place.bubble.min.x + 80, place.bubble.min.y + 3}});
    ASSERT_FALSE(HintPlaces::fits(drifted, place));
    const std::optional<HintPlaces::Place> moved = HintPlaces::slipFitting(drifted, place);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(HintPlaces::fits(drifted, *moved));
    EXPECT_NEAR(glm::distance(moved->hint, place.hint), 4, 0.01f);
    Request boxedIn = drifted;
    boxedIn.texts.push_back(
        {{place.bubble.min.x, place.bubble.max.y + 2}, {place.bubble.max.x, place.bubble.max.y + 30}});
    EXPECT_FALSE(HintPlaces::slipFitting(boxedIn, place));
}

} // namespace
} // namespace orefall
