#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Logx.h"
#include "framework/core/NonMonoSingleton.h"

namespace CorvaneHelper {

/// A service that lives on a node of one of the first scenes: `class SoundHelper : public MonoSingleton<SoundHelper>`.
/// The first one created is the instance; none is created on demand. Overridden hooks call the base first.
template <class T>
class MonoSingleton : public Component {
public:
    /// Logs an error and is empty, so that using it throws, while there is none.
    static Ref<T> instance()
    {
        Logx::check(!isNullInstance(), "m_instance is null");
        return m_instance;
    }

    template <class U>
    static Ref<U> getInstance()
    {
        return instance().template as<U>();
    }

    static bool isNullInstance() { return !m_instance; }
    /// Stays true once an instance has been destroyed or the app quits.
    static bool isDestroyed() { return m_isDestroyed; }

    void describe(Fields& fields) override { fields("m_isDontDestroyOnLoad", m_isDontDestroyOnLoad); }

protected:
    void onCreate() override
    {
        if (m_instance)
            return;
        m_instance = static_cast<T*>(this);
        forgetAtReset([] { m_isDestroyed = false; });
        if (m_isDontDestroyOnLoad)
            node().keepAcrossScenes();
    }
    void onDestroy() override { m_isDestroyed |= m_instance == this; }
    void onAppQuit() override { m_isDestroyed = true; }

    bool m_isDontDestroyOnLoad = true;

private:
    static inline Ref<T> m_instance;
    static inline bool m_isDestroyed = false;
};

/// The game's version of a framework service. It registers as `Base`, and its own `instance()` gives the subclass:
/// `class GameSoundHelper : public DerivedSingleton<GameSoundHelper, SoundHelper>`.
template <class T, class Base>
class DerivedSingleton : public Base {
public:
    static Ref<T> instance() { return Base::template getInstance<T>(); }
    static bool isNullInstance() { return Base::isNullInstance() || !instance(); }
};

/// A `MonoSingleton` that always survives scene loads, and is gone for good once destroyed or once the app quits.
template <class T>
class MonoSingletonNotNew : public MonoSingleton<T> {
public:
    static Ref<T> instance()
    {
        using Base = MonoSingleton<T>;
        if (Base::isDestroyed())
            Logx::warn("Already singleton destroyed " + typeName(typeid(T)));
        return Base::isDestroyed() || Base::isNullInstance() ? nullptr : Base::instance();
    }

    void describe(Fields&) override {}
};

} // namespace CorvaneHelper
