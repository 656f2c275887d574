#include "framework/ui/UIWidget.h"

#include "engine/animation/Animator.h"
#include "framework/ui/UIHelper.h"

namespace CorvaneHelper {

namespace {

constexpr std::string_view motionParameter = "motion";

} // namespace

void UIWidget::describe(Fields& fields)
{
    fields.optional("m_block", m_block);
}

void UIWidget::expose(Methods& methods)
{
    methods("onClose", &UIWidget::onClose)("onAnimationOpenEndEvent", &UIWidget::onAnimationOpenEndEvent);
    methods("onAnimationActiveContentEvent", &UIWidget::onAnimationActiveContentEvent);
    methods("onAnimationCloseEndEvent", &UIWidget::onAnimationCloseEndEvent);
}

void UIWidget::initialize(const Ptr<UIWidgetData>& data)
{
    m_data = data;
    m_destroyCallback = data->destroyCallback;
    m_layer = data->layer;
    m_animator = node().find<Animator>();
    if (m_block)
        m_block->setActive(false);
}

void UIWidget::onCloseAfter(float delay)
{
    if (delay > 0)
        startRoutine(coClose(delay));
    else
        onClose();
}

Routine UIWidget::coClose(float delay)
{
    m_isCloseDelayed = true;
    setActiveBlock(true);
    co_await seconds(delay);
    forgetDelayedClose();
    onClose();
}

void UIWidget::forgetDelayedClose()
{
    if (std::exchange(m_isCloseDelayed, false))
        setActiveBlock(false);
}

void UIWidget::setActiveBlock(bool isBlock, bool)
{
    if (m_block)
        m_block->setActive(isBlock);
}

int UIWidget::getMotion() const
{
    return m_animator ? m_animator->getInt(motionParameter) : 0;
}

void UIWidget::setMotion(EnumKey motion)
{
    if (m_animator && !isMotion(motion))
        m_animator->setInt(motionParameter, motion.value);
}

void UIWidget::playMotion(std::string_view state, EnumKey motion, float normalizedTime, bool isForce)
{
    if (!m_animator || (!isForce && isMotion(motion)))
        return;
    setMotion(motion);
    m_animator->play(state, normalizedTime);
}

void UIWidget::onDispose()
{
    // Guarded: a failing callback must not leave a window on the screen that the stack has forgotten.
    if (const auto callback = std::exchange(m_destroyCallback, nullptr))
        guarded(callback);
    node().destroy();
}

REGISTER_COMPONENT(UIPanel);

void UIPanel::open()
{
    UIWidget::open();
    setMotion(openMotion());
}

void UIPanel::onClose()
{
    if (isAnimator())
        setMotion(closeMotion());
    else
        UIPanel::onAnimationCloseEndEvent();
}

void UIPanel::onAnimationCloseEndEvent()
{
    UIHelper::instance()->closePanel(node().name());
}

} // namespace CorvaneHelper
