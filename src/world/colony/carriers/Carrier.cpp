/*
 * Holds what the carriers share: cases that end in a move or a wait, the swing of a ship's model,
 * and the mineral label. Legs ties a carrier's routines to its state machine, so that the end of a
 * routine enters the next case.
 */
#include "world/colony/carriers/Carrier.h"

#include "app/services/GameCoroutineHelper.h"
#include "engine/core/Time.h"
#include "ui/colony/ColonyHuds.h"
#include "world/colony/carriers/MineralLabel.h"

namespace orefall {

REGISTER_COMPONENT(ShipHelm);

void Legs::add(EnumKey state, std::function<void()> begin) const
{
    m_cases.addCase(state, {.m_begin = [begin = std::move(begin)](const Args&) { begin(); }});
}

void Legs::add(EnumKey state, std::function<void(const Args&)> begin) const
{
    m_cases.addCase(state, {.m_begin = std::move(begin)});
}

void Legs::addStop(EnumKey state) const
{
    add(state, [&carrier = m_carrier] { carrier.stopAllRoutines(); });
}

void Legs::move(Vec3 dest, float speed, EnumKey next) const
{
    m_carrier.startRoutine(coMove(*this, dest, speed, next));
}

// Takes Legs by value: the one that started the move is often a temporary, gone before the
// coroutine resumes.
Routine Legs::coMove(Legs legs, Vec3 dest, float speed, EnumKey next)
{
    const std::int64_t firstFrame = Time::frame();
    co_await GameCoroutineHelper::coMoveToDest(&legs.m_carrier.node(), dest, speed);
    // A carrier already at dest can finish in the frame it began; the frame numbers then match and
    // one more frame is waited.
    if (Time::frame() == firstFrame)
        co_await nextFrame();
    legs.go(next);
}

void Legs::wait(float delay, EnumKey next) const
{
    m_carrier.startRoutine(CoroutineHelper::coWait(delay, [legs = *this, next] { legs.go(next); }));
}

void ShipHelm::onLateUpdate()
{
    const Vec3 forward = node().parent()->forward();
    const float course = glm::degrees(std::atan2(forward.x, forward.z));
    const float step = m_turnSpeed * Time::delta();
    // Half a turn could go either way; the margin sends it round the same side each time.
    const float turn = deltaAngle(m_heading.value_or(course) - 1, course) - 1;
    const float lag = turn - std::clamp(turn, -step, step);
    m_heading = course - lag;
    // The parent already faces the new course, so the model is turned back by what is still to go,
    // with a bank of 0.15 of it that fades out as the lag reaches 0.
    node().setLocalEulerAngles({0, -lag, lag * 0.15f});
}

void MineralLabel::create(Ref<Node> anchor)
{
    Dispose();
    if (m_hudParent)
        m_hud = UIMineralHud::create(m_hudParent, anchor);
}

void MineralLabel::Dispose()
{
    release(m_hud);
}

void MineralLabel::showLoad(const std::optional<BigMoney>& load)
{
    if (!m_hud)
        return;
    m_hud->setActiveMineral(load.has_value());
    if (load)
        m_hud->setValue(*load);
}

void MineralLabel::playLoadGauge(float loadTime)
{
    if (m_hud)
        m_hud->playLoadGauge(loadTime);
}

} // namespace orefall
