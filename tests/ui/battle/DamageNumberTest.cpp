#include "engine/render/Display.h"
#include "engine/ui/Label.h"
#include "support/game/GameTest.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {
namespace {

class DamageNumberTest : public GameTest {
protected:
    /// A number as it stands once it has faded in, moved sideways as a hit's number is.
    static Ref<Label> number(const std::string& text, float offset)
    {
        const Ref<Node> node = instantiate("use: UI/Battle/UIDamageText");
        UIHelper::setParent(gameUI().canvasGroup().getLastSafeArea(), node, SetParentOption::notFullAndReset());
        const Ref<Label> label = node->findChild("Value")->find<Label>();
        label->setText(text);
        label->setColor(Color(1, 0.92f, 0.02f, 1));
        label->node().setLocalPosition({offset, 0, 0});
        return label;
    }

    /// How many pixels within the digits of `newest` are lighter with `beneath` under it than without it.
    int showingThrough(const Label& newest, Node& beneath)
    {
        step();
        const Bitmap both = m_display.capture();
        beneath.setActive(false);
        step();
        const Bitmap alone = m_display.capture();

        const Rect box = newest.rect().screenRect();
        const float halfInk = newest.preferredSize(0).value() * box.width() / newest.rect().width() / 2;
        int showing = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
            for (int x = static_cast<int>(box.center().x - halfInk); x < box.center().x + halfInk; ++x) {
                const auto lightness = [&](const Bitmap& picture) {
                    return glm::length(Vec3(picture.at(x, picture.height - 1 - y).vec4()));
                };
                showing += lightness(both) > lightness(alone) + 0.4f;
            }
        }
        return showing;
    }

    Display m_display{{.isOffscreen = true}};
};

TEST_F(DamageNumberTest, TheNewestHidesTheDigitsOfThoseStackedBeneathIt)
{
    // The numbers of hits in one frame stand at one height, apart only by their sideways offsets of -10 to 10.
    struct Case {
        const char *older, *newer;
        float apart;
    };
    for (const Case& one : {Case{"331", "331", 4}, {"331", "331", 9}, {"12", "12", 6}, {"12", "331", 8}}) {
        const Ref<Label> beneath = number(one.older, one.apart / 2), newest = number(one.newer, -one.apart / 2);
        EXPECT_EQ(showingThrough(*newest, *beneath->node().parent()), 0)
            << one.older << " beneath " << one.newer << ", " << one.apart << " apart";
        beneath->node().parent()->destroy();
        newest->node().parent()->destroy();
    }
}

} // namespace
} // namespace orefall
