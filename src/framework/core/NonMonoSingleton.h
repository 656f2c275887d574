#pragma once

#include "framework/Framework.h"

#include <memory>

namespace CorvaneHelper {

/// Calls `forget` once, at the next `Frame::reset`; the latest request goes first.
void forgetAtReset(void (*forget)());

/// A service that is a plain object, created at its first use: `class Options : public NonMonoSingleton<Options>`.
template <class T>
class NonMonoSingleton {
public:
    virtual ~NonMonoSingleton() = default;
    NonMonoSingleton(const NonMonoSingleton&) = delete;
    NonMonoSingleton& operator=(const NonMonoSingleton&) = delete;

    /// Never null.
    static T* instance()
    {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            forgetAtReset([] { m_instance.reset(); });
        }
        return static_cast<T*>(m_instance.get());
    }

    template <class U>
    static U* getInstance()
    {
        return dynamic_cast<U*>(instance());
    }

    static bool isNullInstance() { return !m_instance; }

protected:
    NonMonoSingleton() = default;

private:
    static inline std::unique_ptr<NonMonoSingleton> m_instance;
};

} // namespace CorvaneHelper
