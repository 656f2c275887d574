#pragma once

#include "data/enums/Quest.h"
#include "framework/core/Singleton.h"

namespace orefall {

/// The tutorial's overlay. Screens ask its static functions, which also answer while there is no overlay.
class UITutorialHelper : public MonoSingleton<UITutorialHelper> {
public:
    /// Whether no tutorial is running: there is no overlay, or it is hidden.
    static bool isInactive() { return isNullInstance() || !instance()->node().isActiveSelf(); }
    /// Whether the tutorial is running and has reached that step.
    static bool isAtStep(eTutorialId id) { return !isInactive() && instance()->curId() == id; }

    /// In each new scene, once its canvases are known.
    virtual void initialize() = 0;
    /// Each begins a step: the first of the table, or the one named.
    virtual void createFirstTrigger() = 0;
    virtual void createTrigger(eTutorialId tutorialId) = 0;

    eTutorialId curId() const { return m_curId; }
    bool isRunning() const { return m_curId != eTutorialId::None; }

protected:
    eTutorialId m_curId = eTutorialId::None;
};

} // namespace orefall
