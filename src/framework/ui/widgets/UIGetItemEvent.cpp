/*
 * Sends a number of icons from one element to another and reports when the last has landed. `run`
 * starts one routine that takes the two places, starts a throw for each icon and then waits for
 * the count. Each throw ends in `land`, with or without an icon, and the shared pointers in
 * routines and callbacks keep the event alive until then.
 */
#include "framework/ui/widgets/UIGetItemEvent.h"

#include "engine/ui/RectNode.h"
#include "framework/motion/BaseMove.h"
#include "framework/resources/Pool.h"
#include "framework/routines/CoroutineHelper.h"

namespace CorvaneHelper {

void UIGetItemEvent::run()
{
    CoroutineHelper::instance()->start(coRun(shared_from_this()));
}

Routine UIGetItemEvent::coRun(Ptr<UIGetItemEvent> self)
{
    constexpr float pollInterval = 0.1f;
    Node& dest = *self->m_destObject;
    const Flight flight{self->m_startObject->position(), dest.position(),
                        RectNode::of(dest).size() * Vec2(dest.localScale())};
    for (int i = 0; i < self->m_eventCount; ++i)
        CoroutineHelper::instance()->start(coThrowOne(self, flight));

    // A count of 0 skips the wait, and the completion callback still comes.
    while (self->m_completeEventCount < self->m_eventCount)
        co_await seconds(pollInterval);
    if (self->m_completeCallback)
        self->m_completeCallback();
}

Routine UIGetItemEvent::coThrowOne(Ptr<UIGetItemEvent> self, Flight flight)
{
    co_await seconds(self->getRunDelay());
    if (self->m_runDelayCallback)
        self->m_runDelayCallback();
    // A missing icon must be counted too, or `coRun` would wait for it forever.
    self->createEventObject([self, flight](Ref<PoolObject> icon) { icon ? self->fly(icon, flight) : self->land(); });
}

void UIGetItemEvent::fly(Ref<PoolObject> icon, const Flight& flight)
{
    const Ref<RectNode> rect = &RectNode::of(icon->node());
    const Vec2 ownSize = rect->size();
    const Ptr<BaseMove> mover = createMover();
    mover->m_moveObject = &icon->node();
    mover->m_startPosition = flight.start;
    mover->m_destPosition = flight.dest;
    mover->m_moveCallback = [=](float t, Vec3) { rect->setSize(lerpClamped(ownSize, flight.destSize, t)); };
    mover->m_arriveCallback = [=, self = shared_from_this()] {
        // The icon gets its own size back before the pool does, or its next user would receive it
        // at the destination's size.
        rect->setSize(ownSize);
        // One that came from no pool has none to go back to.
        if (icon->poolName().empty())
            icon->node().destroy();
        else
            icon->Dispose();
        self->land();
    };
    mover->move();
}

void UIGetItemEvent::land()
{
    // Counted first, so the callback's number includes this landing.
    ++m_completeEventCount;
    if (m_oneEventEndCallback)
        m_oneEventEndCallback(m_completeEventCount);
}

} // namespace CorvaneHelper
