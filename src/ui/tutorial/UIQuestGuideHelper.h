#pragma once

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

namespace orefall {

class LocalQuest;

/// Lets the quest guides decide again what to point at. Its static functions do nothing while it is not placed.
class UIQuestGuideHelper : public MonoSingleton<UIQuestGuideHelper> {
public:
    /// After anything that may have moved the quest on, or changed what a guide points at.
    static void checkActive();
    /// For a caller that has the current quest at hand.
    static void checkActive(const Ptr<LocalQuest>& quest);

    Event<Ptr<LocalQuest>> onCheck;
};

} // namespace orefall
