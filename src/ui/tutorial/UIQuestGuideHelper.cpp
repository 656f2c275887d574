/*
 * Keeps the guides listed by quest type and passes the current quest to those listed under its
 * type. Both `add` and `remove` walk the guide's own `datas()`, so these must stay the same
 * between the two calls, or an entry is left behind.
 */
#include "ui/tutorial/UIQuestGuideHelper.h"

#include "data/tables/QuestTables.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

REGISTER_COMPONENT(UIQuestGuideHelper);

void UIQuestGuideHelper::checkActive()
{
    if (isNullInstance())
        return;
    if (const auto res = tryRequest(Req_GetQuest{}))
        checkActive(res->quest);
}

void UIQuestGuideHelper::checkActive(const Ptr<LocalQuest>& quest)
{
    if (isNullInstance())
        return;
    // Loops over a copy of the list, so a guide that adds or removes itself while it is being
    // checked does not upset the loop.
    for (const Ref<UIQuestGuide>& guide : QuestGuideContainer(instance()->m_questGuideContainers[quest->questType()]))
        guide->checkActive(*quest);
}

bool UIQuestGuideHelper::isEnableQuestGuide(int questId)
{
    return questId > 0 && getRow<QuestTypeRow>(getRow<QuestRow>(questId)->m_questTypeId)->m_isQuestGuide;
}

void UIQuestGuideHelper::add(UIQuestGuide& guide)
{
    for (const UIQuestGuide::Data& data : guide.datas()) {
        QuestGuideContainer& guides = m_questGuideContainers[data.questType];
        // A guide that names one quest type twice is entered once; its second pass fails the
        // check.
        const bool isNew = std::ranges::find(guides, Ref<UIQuestGuide>(&guide)) == guides.end();
        if (Logx::check(isNew, "Failed add quest quide, already exist {0}", guide.node().name()))
            guides.push_back(&guide);
    }
}

void UIQuestGuideHelper::remove(UIQuestGuide& guide)
{
    for (const UIQuestGuide::Data& data : guide.datas())
        std::erase(m_questGuideContainers[data.questType], Ref<UIQuestGuide>(&guide));
}

} // namespace orefall
