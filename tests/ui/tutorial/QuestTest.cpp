#include "data/enums/UIMessage.h"
#include "data/tables/QuestTables.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "framework/ui/UIHelper.h"
#include "server/protocols/QuestProtocols.h"
#include "support/game/GameTest.h"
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
    EXPECT_TRUE(texts.contains("Get a mercenary of grade C")) << "the grade is the argument, not the count";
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

TEST_F(QuestTest, ARowsHintGoesAboveItsControlWhereTheBottomBarsWouldCoverIt)
{
    // The safe area is 1,280 high, and the bars take 220 of its bottom.
    const auto hintAboveControl = [](float y) {
        const Ref<Node> button = Node::create("Button", UIHelper::instance()->canvasGroup().getFirstSafeArea());
        RectNode& rect = RectNode::of(*button);
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setSize({200, 72});
        rect.setAnchoredPosition({0, y});
        const Ref<Node> arrow = Template::find("UI/Colony/Parts/RowArrow")->instantiate(button);
        arrow->setActive(true);
        advance(0.1f);
        const bool isAbove = arrow->findChild("Hint")->position().y > button->position().y;
        button->destroy();
        return isAbove;
    };
    EXPECT_FALSE(hintAboveControl(0));
    EXPECT_FALSE(hintAboveControl(-300));
    EXPECT_TRUE(hintAboveControl(-400));
}

} // namespace
} // namespace orefall
