/*
 * Runs countdown timers as coroutines and passes their start, seconds and end to registered
 * callbacks, with `CoolTimeHelper` finding each timer by id. A countdown begins in `restart`,
 * which stores the end tick and starts `coCountDown`; that waits for the date, tells the end and,
 * for a looping timer, goes round again. Callbacks may stop or restart the timer that is calling
 * them, so code that goes on after a callback compares its own `run` with `m_run` before it
 * touches the timer's state.
 */
#include "framework/time/CoolTimeHelper.h"

#include "framework/routines/CoroutineHelper.h"
#include "framework/time/TimeHelper.h"

namespace CorvaneHelper {

template <class Call, class... Arguments>
void CoolTimeListener::notify(Call RegistCallback::* call, Arguments... arguments) const
{
    // Copied: a listener may leave from inside its call.
    for (const Registration& callbacks : std::vector(m_callbacks)) {
        if ((*callbacks).*call)
            ((*callbacks).*call)(m_id, arguments...);
    }
}

template <class Call>
bool CoolTimeListener::hasListener(Call RegistCallback::* call) const
{
    return std::ranges::any_of(m_callbacks,
                               [call](const Registration& callbacks) { return (*callbacks).*call != nullptr; });
}

void CoolTimeListener::initialize(std::int64_t id, std::int64_t coolTime, int interval, bool isLoop)
{
    m_id = id;
    m_interval = interval;
    m_isLoop = isLoop;
    // Comes last, as it may begin a countdown that reads the interval and the loop flag.
    restart(coolTime);
}

void CoolTimeListener::start()
{
    if (!TimeHelper::isCoolTime(m_coolTime))
        restart(TimeHelper::getCoolTime(m_interval));
}

void CoolTimeListener::restart(std::int64_t coolTime)
{
    // Set before the start callbacks run, so that they already see the new end tick.
    m_coolTime = coolTime;
    stopCoolTimeCoroutine();
    if (coolTime > 0)
        startCoolTimeCoroutine(DateTime(coolTime));
}

void CoolTimeListener::stop()
{
    // Raising `m_run` also ends a loop. The end is told even if the timer was idle.
    stopCoolTimeCoroutine();
    notifyEnd();
}

void CoolTimeListener::startCoolTimeCoroutine(DateTime date)
{
    stopCoolTimeCoroutine();
    const int run = m_run;
    notify(&RegistCallback::start);
    // A start callback has stopped or restarted the timer, so this countdown is out of date and
    // must not begin.
    if (run != m_run)
        return;
    // The update listeners are looked for after the start callbacks, so one registered by those
    // still counts.
    const RoutineHandle countdown = startRoutine(coCountDown(date, hasListener(&RegistCallback::update), run));
    // If the timer was stopped or restarted meanwhile, `m_coCoolTime` may hold a newer countdown;
    // overwriting it would lose the means to stop that one.
    if (run == m_run)
        m_coCoolTime = countdown;
    else
        countdown.stop();
}

void CoolTimeListener::stopCoolTimeCoroutine()
{
    ++m_run;
    m_coCoolTime.stop();
}

// `isEachSecond` is fixed for the life of the routine, across the rounds of a loop too. Later
// rounds tell their end but no new start.
Routine CoolTimeListener::coCountDown(DateTime date, bool isEachSecond, int run)
{
    while (true) {
        if (isEachSecond) {
            co_await CoroutineHelper::coUpdateCoolTime(date, true, [this](bool isEnd, double secondsLeft) {
                if (const TimeParts left = TimeHelper::secondToHourTime(static_cast<int>(secondsLeft)); !isEnd)
                    notify(&RegistCallback::update, left.h, left.m, left.s);
            });
        } else {
            co_await seconds(static_cast<float>(date.secondsSince(DateTime::now())));
        }
        notifyEnd();
        // An end callback that calls `start` has set a new end tick and a new routine. Without the
        // `run` check this one would overwrite the tick and count alongside it.
        if (!m_isLoop || run != m_run)
            co_return;

        // Counted from now and not from the old date, so a late frame moves the following rounds
        // back.
        date = DateTime::now().addSeconds(m_interval);
        m_coolTime = date.ticks();
        // Rounds that take no time would loop for ever inside one frame.
        if (isEachSecond && m_interval <= 0)
            co_await nextFrame();
    }
}

void CoolTimeListener::notifyEnd()
{
    // Cleared before the callbacks, so that one calling `start` finds the timer idle and can begin
    // anew.
    m_coolTime = 0;
    if (hasListener(&RegistCallback::end))
        Logx::trace("CoolTime end, id {0}", m_id);
    notify(&RegistCallback::end);
}

REGISTER_COMPONENT(CoolTimeHelper);

void CoolTimeHelper::delListener(std::int64_t id)
{
    // Asking first keeps an unknown id out of the log, which `findListener` would write to.
    if (existListener(id))
        Disposable::destroy(findListener(id));
    std::erase_if(m_listeners, [id](const Entry& entry) { return entry.first == id; });
}

Ref<CoolTimeListener> CoolTimeHelper::findListener(std::int64_t id) const
{
    const auto found = std::ranges::find(m_listeners, id, &Entry::first);
    return Logx::check(found != m_listeners.end(), "failed find cooltime listener id {0}", id) ? found->second
                                                                                               : nullptr;
}

bool CoolTimeHelper::existListener(std::int64_t id) const
{
    return std::ranges::find(m_listeners, id, &Entry::first) != m_listeners.end();
}

void CoolTimeHelper::clear()
{
    // The list is emptied before the timers are destroyed, so code that runs meanwhile does not
    // find them by id.
    for (const Entry& entry : std::exchange(m_listeners, {}))
        Disposable::destroy(entry.second);
}

void CoolTimeHelper::start(std::int64_t id)
{
    if (const auto listener = findListener(id))
        listener->start();
}

void CoolTimeHelper::startAll()
{
    // Works on a copy, because a start callback may add or delete timers and so change the list.
    for (const Entry& entry : std::vector(m_listeners))
        entry.second->start();
}

void CoolTimeHelper::restart(std::int64_t id, std::int64_t coolTime)
{
    if (const auto listener = findListener(id))
        listener->restart(coolTime);
}

void CoolTimeHelper::stop(std::int64_t id)
{
    if (const auto listener = findListener(id))
        listener->stop();
}

void CoolTimeHelper::regist(const CoolTimeListener::Registration& callbacks)
{
    // The record's own id picks the timer, which has to exist by now; otherwise the record is not
    // kept.
    if (const auto listener = findListener(callbacks->id))
        listener->regist(callbacks);
}

void CoolTimeHelper::unregist(const CoolTimeListener::Registration& callbacks)
{
    if (const auto listener = findListener(callbacks->id))
        listener->unregist(callbacks);
}

std::int64_t CoolTimeHelper::getCoolTime(std::int64_t id) const
{
    // The result is the tick at which the timer ends, not the time left.
    const auto listener = findListener(id);
    return listener ? listener->coolTime() : 0;
}

bool CoolTimeHelper::isCoolTime(std::int64_t id) const
{
    return TimeHelper::isCoolTime(getCoolTime(id));
}

} // namespace CorvaneHelper
