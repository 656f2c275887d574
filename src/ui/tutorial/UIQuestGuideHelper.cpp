#include "ui/tutorial/UIQuestGuideHelper.h"

#include "server/Requests.h"
#include "server/protocols/QuestProtocols.h"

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
    if (!isNullInstance())
        instance()->onCheck.invoke(quest);
}

} // namespace orefall
