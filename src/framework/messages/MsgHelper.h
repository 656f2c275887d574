#pragma once

#include "framework/core/Singleton.h"

#include <deque>
#include <mutex>

namespace CorvaneHelper {

/// A command that carries its own work.
class Msg {
public:
    virtual ~Msg() = default;

    virtual void action() = 0;
    /// For the trace; by default the class's name.
    virtual std::string toString() const;
};

/// Runs `msg` inside this call, or as a routine of `host` after `delay` scaled seconds.
void runMsg(Component& host, const Ptr<Msg>& msg, float delay);

/// The base of a command runner: `class GameMsgHelper : public MsgHelper<GameMsgHelper>`.
template <class T>
class MsgHelper : public MonoSingleton<T> {
public:
    /// Without a delay the command has run on return, and its failure reaches the caller.
    void add(const Ptr<Msg>& msg, float delay = 0) { runMsg(*this, msg, delay); }
};

/// Commands that any thread may post and the main thread runs, oldest first.
class MsgQueue {
public:
    void add(Ptr<Msg> msg);
    int size() const;
    void clear();
    /// Runs up to `count` of them. One that fails is logged, ends the drain and stays first.
    void drain(int count);

private:
    /// Recursive, because a running command may post another.
    mutable std::recursive_mutex lockThis;
    std::deque<Ptr<Msg>> m_msgs;
};

/// The base of a command runner that other threads post to. It runs a few commands after each frame's updates.
template <class T>
class LockMsgHelper : public MonoSingleton<T> {
public:
    void initialize(int oneTimeProcessCount) { m_oneTimeProcessCount = oneTimeProcessCount; }
    virtual void add(Ptr<Msg> msg) { m_queue.add(std::move(msg)); }
    int msgCount() const { return m_queue.size(); }

    virtual void Dispose()
    {
        this->stopAllRoutines();
        m_queue.clear();
    }

protected:
    void onLateUpdate() override { m_queue.drain(m_oneTimeProcessCount); }

private:
    int m_oneTimeProcessCount = 1;
    MsgQueue m_queue;
};

} // namespace CorvaneHelper
