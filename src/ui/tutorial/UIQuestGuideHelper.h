#pragma once

#include "data/enums/Quest.h"
#include "framework/core/Singleton.h"

#include <map>
#include <set>

namespace orefall {

class LocalQuest;
class UIQuestGuide;

/// Knows the quest guides by quest type, and which hints have been shown in this run. Its static functions do nothing
/// while it is not placed.
class UIQuestGuideHelper : public MonoSingleton<UIQuestGuideHelper> {
public:
    /// After anything that may have moved the quest on, or changed what a guide points at.
    static void checkActive();
    /// For a caller that has the current quest at hand.
    static void checkActive(const Ptr<LocalQuest>& quest);
    static bool isEnableQuestGuide(int questId);

    void add(UIQuestGuide& guide);
    void remove(UIQuestGuide& guide);

    bool isShownGuide(int questId, int descIndex) const { return m_shownGuides.contains({questId, descIndex}); }
    void addShowGuide(int questId, int descIndex) { m_shownGuides.emplace(questId, descIndex); }
    void clearShownGuids() { m_shownGuides.clear(); }

private:
    using QuestGuideContainer = std::vector<Ref<UIQuestGuide>>;

    std::map<eQuest, QuestGuideContainer> m_questGuideContainers;
    std::set<std::pair<int, int>> m_shownGuides;
};

} // namespace orefall
