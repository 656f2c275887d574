#pragma once

#include "framework/core/Singleton.h"

namespace CorvaneHelper {

/// Turns the device's back key into the current scene's back action, at most once in half a second.
class AndroidBackButton : public MonoSingleton<AndroidBackButton> {
public:
    /// Ignores the key for the next half second of real time.
    void resetReady();
    /// Nothing while a purchase waits.
    void back() const;

    bool isPurchasing() const { return m_isPurchasing; }
    void setPurchasing(bool isPurchasing) { m_isPurchasing = isPurchasing; }
    virtual bool isActiveTutorial() const { return false; }

protected:
    void onUpdate() override;

private:
    Routine coReady();

    RoutineHandle m_coReady;
    bool m_ready = true;
    bool m_isPurchasing = false;
};

} // namespace CorvaneHelper
