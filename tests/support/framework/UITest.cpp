/*
 * Builds a layered interface and drives it with one simulated finger, letting a frame pass after
 * each action so that its effects can be checked.
 */
#include "support/framework/UITest.h"

#include "engine/core/Assets.h"
#include "engine/input/Input.h"

namespace CorvaneHelper {

UITest::UITest()
{
    // `each` makes one canvas per number, and the names Layer1 to Layer10 must match those listed
    // in `m_canvases`. The `ui` member already exists here, as members are made before the
    // constructor's body runs.
    instantiate(R"(
        name: Interface
        UIScene:
          m_uiCanvasGroup:
            m_canvases:
              - {m_layer: 1, m_canvas: Layer1}
              - {m_layer: 0, m_canvas: Layer0}
              - {m_layer: 2, m_canvas: Layer2}
              - {m_layer: 10, m_canvas: Layer10, m_type: MsgBox}
        children:
          - {each: [1, 0, 2, 10], name: Layer$item, Canvas: {}, children: [{name: Safe$item, SafeArea: {}}]}
    )");
    step();
}

void UITest::addTemplate(const std::string& path, const std::string& yaml)
{
    Assets::addText("templates/" + path + ".yaml", yaml);
}

Ref<Node> UITest::show(const std::string& yaml) const
{
    const Ref<Node> node = instantiate(yaml, ui->canvasGroup().getSafeArea(0));
    step();
    return node;
}

void UITest::press(Vec2 point)
{
    Input::pressFinger(0, point);
    step();
}

void UITest::moveTo(Vec2 point)
{
    Input::moveFinger(0, point);
    step();
}

void UITest::release(Vec2 point)
{
    Input::releaseFinger(0, point);
    step();
}

} // namespace CorvaneHelper
