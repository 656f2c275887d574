#include "framework/ui/UIScene.h"

#include "framework/scenes/SceneHelper.h"
#include "framework/ui/UIHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIScene);

Ref<UIScene> UIScene::s_instance;

void UIScene::describe(Fields& fields)
{
    fields("m_uiCanvasGroup", m_uiCanvasGroup).optional("m_block", m_block);
}

void UIScene::onCreate()
{
    s_instance = this;
    SceneHelper::setUIScene(this);
    m_uiCanvasGroup.initialize();
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->initCanvas(m_uiCanvasGroup);
}

void UIScene::initialize()
{
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->initScene();
    setActiveBlock(false, false);
}

void UIScene::setActiveBlock(bool isBlock, bool)
{
    if (m_block)
        m_block->setActive(isBlock);
}

void UIScene::onDispose()
{
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->Dispose();
}

} // namespace CorvaneHelper
