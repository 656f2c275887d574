#pragma once

#include "data/enums/Quest.h"
#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace orefall {

class LocalQuest;
class UIQuestGuideArrowBase;

/// Marks a control for as long as it is active. The first time for each hint of a quest, it also shows a bouncing arrow
/// and the hint's text for a few seconds. Its template is "Kit/QuestArrow".
class UIQuestGuideArrow : public Component {
public:
    void describe(Fields& fields) override;
    /// `descIndex` is one of the hints of the quest's type; -1 for none.
    void setActive(bool isActive, int questId, int descIndex);

protected:
    void onDestroy() override { pushAll(); }

private:
    void popArrowImage(float showTime);
    void popDialog(float showTime, int descId);
    void pushAll();

    Ref<Node> m_dialogObject, m_arrowImageObject;
    Ref<UIQuestGuideArrowBase> m_dialog, m_arrowImage;
};

/// Shows its arrow while the current quest is unfinished and of one of its types. Its template is "Kit/QuestGuide".
/// A subclass with a further condition overrides `refresh`; one that serves the arrows of a list, `setActive` too.
class UIQuestGuide : public Component {
public:
    struct Data {
        eQuest questType = eQuest::None;
        int descIndex = -1;

        void describe(Fields& fields) { fields("questType", questType)("descIndex", descIndex); }
    };

    void describe(Fields& fields) override;
    const std::vector<Data>& datas() const { return m_datas; }

    void checkActive();
    void checkActive(const LocalQuest& quest);

protected:
    void onCreate() override;
    void onFirstFrame() override { checkActive(); }
    void onDestroy() override;

    virtual void setActive(bool isActive, int questId);
    /// The quest is unfinished, and of one of this guide's types.
    virtual void refresh(const LocalQuest& quest);

private:
    const Data* findData(eQuest questType) const;

    std::vector<Data> m_datas;
    Ref<UIQuestGuideArrow> m_guideArrow;
};

} // namespace orefall
