#pragma once

#include "framework/core/Disposable.h"
#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"

namespace CorvaneHelper {

/// A timer that counts down to a date and tells its listeners when it starts, each second, and when it ends.
class CoolTimeListener : public Disposable {
public:
    /// One party's callbacks for the timer `id`; any may be empty.
    struct RegistCallback {
        std::int64_t id = 0;
        std::function<void(std::int64_t id)> start = nullptr;
        std::function<void(std::int64_t id)> end = nullptr;
        std::function<void(std::int64_t id, int hours, int minutes, int seconds)> update = nullptr;
    };
    /// Shared, so that `unregist` can tell one record from another.
    using Registration = Ptr<const RegistCallback>;

    /// Counts down at once if `coolTime` is above 0. A looping timer goes on with rounds of `interval` seconds.
    virtual void initialize(std::int64_t id, std::int64_t coolTime, int interval, bool isLoop);

    /// The tick at which it ends; 0 while it is idle.
    std::int64_t coolTime() const { return m_coolTime; }
    int interval() const { return m_interval; }
    bool isLoop() const { return m_isLoop; }

    /// Begins a countdown of `interval` seconds, unless one is running.
    void start();
    /// Tells nobody of the end of the running countdown; 0 just stops it.
    void restart(std::int64_t coolTime);
    /// Tells the end listeners.
    void stop();

    /// An update callback counts from the next countdown if the running one began without any.
    void regist(Registration callbacks) { m_callbacks.push_back(std::move(callbacks)); }
    void unregist(const Registration& callbacks) { std::erase(m_callbacks, callbacks); }

    void startCoolTimeCoroutine(DateTime date);
    void stopCoolTimeCoroutine();

protected:
    void onDispose() override { stopCoolTimeCoroutine(); }

private:
    Routine coCountDown(DateTime date, bool isEachSecond, int run);
    void notifyEnd();
    template <class Call, class... Arguments>
    void notify(Call RegistCallback::* call, Arguments... arguments) const;
    template <class Call>
    bool hasListener(Call RegistCallback::* call) const;

    std::vector<Registration> m_callbacks;
    std::int64_t m_id = 0;
    std::int64_t m_coolTime = 0;
    int m_interval = 0;
    bool m_isLoop = false;
    RoutineHandle m_coCoolTime;
    /// Rises with each stop, so that a countdown notices when one of its listeners stopped or replaced it.
    int m_run = 0;
};

/// Keeps cool-time timers by id. An id without a timer is logged and changes nothing.
class CoolTimeHelper : public MonoSingleton<CoolTimeHelper> {
public:
    virtual void initialize() { clear(); }

    /// An id that is taken gives its timer unchanged.
    template <class T = CoolTimeListener>
    Ref<T> addListener(std::int64_t id, std::int64_t coolTime, int interval, bool isLoop)
    {
        Logx::check(id > 0, "Invalid cooltime listener id {0}", id);
        if (existListener(id))
            return findListener(id).template as<T>();
        const Ref<T> listener = Node::create(typeName(typeid(T)) + std::to_string(id), &node())->template add<T>();
        listener->initialize(id, coolTime, interval, isLoop);
        m_listeners.emplace_back(id, listener);
        return listener;
    }
    void delListener(std::int64_t id);
    Ref<CoolTimeListener> findListener(std::int64_t id) const;
    bool existListener(std::int64_t id) const;
    void clear();

    void start(std::int64_t id);
    void startAll();
    void restart(std::int64_t id, std::int64_t coolTime);
    void stop(std::int64_t id);
    void regist(const CoolTimeListener::Registration& callbacks);
    void unregist(const CoolTimeListener::Registration& callbacks);

    std::int64_t getCoolTime(std::int64_t id) const;
    bool isCoolTime(std::int64_t id) const;

private:
    using Entry = std::pair<std::int64_t, Ref<CoolTimeListener>>;

    std::vector<Entry> m_listeners;
};

} // namespace CorvaneHelper
