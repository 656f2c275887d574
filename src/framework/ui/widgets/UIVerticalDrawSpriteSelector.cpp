/*
 * The reel is a small state machine that onUpdate drives once a frame: speed up, hold, slow down,
 * pick the slot to stop at, creep until it is centred. All movement goes through move, which
 * lowers the slots and puts those that leave the bottom back on top. That keeps
 * m_scrollLinkedNodes ordered from top to bottom, and chooseStopSlot relies on this order.
 * initialize has to come before run, since it builds that list and the measures that move needs.
 */
#include "framework/ui/widgets/UIVerticalDrawSpriteSelector.h"

#include "engine/ui/Image.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIVerticalDrawSpriteSelector);

namespace {

float heightOf(const Ref<Image>& slot)
{
    return slot->node().localPosition().y;
}

} // namespace

void UIVerticalDrawSpriteSelector::describe(Fields& fields)
{
    fields("m_scrollNodes", m_scrollNodes)("m_initA", m_initA)("m_maxV", m_maxV);
    fields("m_constantStepTime", m_constantStepTime)("m_decelerationThrashHold", m_decelerationThrashHold);
}

void UIVerticalDrawSpriteSelector::initialize(std::vector<Ptr<Sprite>> sprites)
{
    m_items = {std::move(sprites)};
    m_scrollLinkedNodes.assign(m_scrollNodes.rbegin(), m_scrollNodes.rend());
    // The first slot's size serves for the whole column, and `at` throws if there are no slots.
    m_scrollNodeSize = m_scrollLinkedNodes.at(0)->rect().size();
    int row = static_cast<int>(m_scrollLinkedNodes.size()) / 2;
    for (const Ref<Image>& slot : m_scrollLinkedNodes) {
        // Five slots of height 100 get 200, 100, 0, -100 and -200. The last position stays behind
        // as the line at which move wraps a slot.
        m_lastScrollNodePos = {0, m_scrollNodeSize.y * row--, 0};
        slot->node().setLocalPosition(m_lastScrollNodePos);
        slot->setSprite(m_items.peek());
    }
    m_step = eStep::None;
}

void UIVerticalDrawSpriteSelector::run(Ptr<Sprite> selectSprite, std::function<void()> selectCallback)
{
    m_selectSprite = std::move(selectSprite);
    m_selectCallback = std::move(selectCallback);
    m_v = 0;
    m_step = eStep::Acceleration;
}

void UIVerticalDrawSpriteSelector::onUpdate()
{
    const float dt = Time::delta();
    switch (m_step) {
    case eStep::None: return;
    case eStep::Acceleration: return accelerate(dt);
    case eStep::Constant:
        if (m_constantTimer.update(dt))
            m_step = eStep::Deceleration;
        // Only this phase gives wrapped slots new pictures; in the others they keep what they
        // have, which also protects the chosen one.
        return move(m_v * dt, true);
    case eStep::Deceleration: return decelerate(dt);
    case eStep::Select: return creepToStop(dt);
    }
}

void UIVerticalDrawSpriteSelector::accelerate(float dt)
{
    m_v = std::min(m_v + m_initA * dt, m_maxV);
    // The exact comparison works because std::min returns m_maxV itself once the speed reaches it.
    if (m_v == m_maxV) {
        m_step = eStep::Constant;
        m_constantTimer.initialize(m_constantStepTime);
    }
    move(m_v * dt, false);
}

void UIVerticalDrawSpriteSelector::decelerate(float dt)
{
    // Never below the threshold: after a long frame the reel would stand still, or run backwards, for ever.
    m_v = std::max(m_v - m_initA * dt, m_decelerationThrashHold);
    if (m_v > m_decelerationThrashHold)
        return move(m_v * dt, false);
    m_step = eStep::Select;
    chooseStopSlot();
}

void UIVerticalDrawSpriteSelector::chooseStopSlot()
{
    const auto center = std::ranges::min_element(m_scrollLinkedNodes, {},
                                                 [](const Ref<Image>& slot) { return std::abs(heightOf(slot)); });
    // The slot above the centre still has a way to go down. With slots at 90 and -10, the nearest
    // is -10, so the one at 90 is taken.
    m_selectScrollLinkedNode = center == m_scrollLinkedNodes.begin() ? *center : *std::prev(center);
    m_selectScrollLinkedNode->setSprite(m_selectSprite);
}

void UIVerticalDrawSpriteSelector::creepToStop(float dt)
{
    const float left = heightOf(m_selectScrollLinkedNode);
    // The last step is cut to the distance left, so the slot lands on 0 and not past it.
    move(std::min(m_v * dt, left), false);
    if (m_v * dt < left)
        return;
    m_step = eStep::None;
    // The step is reset and the callback copied first, so the callback may call run again: its new
    // step is not overwritten, and the function being executed is not replaced.
    if (const auto callback = m_selectCallback)
        callback();
}

void UIVerticalDrawSpriteSelector::move(float offset, bool isRenewing)
{
    for (const Ref<Image>& slot : m_scrollLinkedNodes)
        slot->node().setLocalPosition({0, heightOf(slot) - offset, 0});
    // Slots without height would meet the position test for ever, hence the check on the size. A
    // long frame can wrap several slots.
    while (m_scrollNodeSize.y > 0 && heightOf(m_scrollLinkedNodes.back()) <= m_lastScrollNodePos.y) {
        const Ref<Image> slot = m_scrollLinkedNodes.back();
        slot->node().setLocalPosition({0, heightOf(m_scrollLinkedNodes.front()) + m_scrollNodeSize.y, 0});
        if (isRenewing)
            slot->setSprite(m_items.peek());
        std::rotate(m_scrollLinkedNodes.begin(), m_scrollLinkedNodes.end() - 1, m_scrollLinkedNodes.end());
    }
}

} // namespace CorvaneHelper
