#pragma once

#include "engine/scene/Node.h"
#include "framework/numbers/Ranges.h"

namespace CorvaneHelper {

class BaseMove;
class PoolObject;

/// A passing effect of the interface that is no component.
class UIEvent {
public:
    virtual ~UIEvent() = default;
};

/// A burst of icons that fly from one element to another, each after a delay of its own. Make one with `makePtr`, fill
/// in its fields and call `run`; it keeps itself alive, and ends without a callback with the world scene.
class UIGetItemEvent : public UIEvent, public std::enable_shared_from_this<UIGetItemEvent> {
public:
    void run();
    float getRunDelay() const { return m_runDelay.value(); }

    /// Their places, and the destination's size, are taken at `run`.
    Ref<Node> m_startObject, m_destObject;
    int m_eventCount = 0;
    fMinMax m_runDelay;
    /// When an icon's delay is over.
    std::function<void()> m_runDelayCallback;
    /// At each landing, with the number landed so far. An icon that could not be made lands at once.
    std::function<void(int landedCount)> m_oneEventEndCallback;
    std::function<void()> m_completeCallback;

protected:
    /// Calls back, now or later, with an icon on a canvas, or with none.
    virtual void createEventObject(std::function<void(Ref<PoolObject>)> callback) = 0;
    virtual Ptr<BaseMove> createMover() = 0;

private:
    struct Flight {
        Vec3 start, dest;
        Vec2 destSize;
    };

    static Routine coRun(Ptr<UIGetItemEvent> self);
    static Routine coThrowOne(Ptr<UIGetItemEvent> self, Flight flight);
    void fly(Ref<PoolObject> icon, const Flight& flight);
    void land();

    int m_completeEventCount = 0;
};

} // namespace CorvaneHelper
