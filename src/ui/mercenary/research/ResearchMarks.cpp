// The red dots and the quest arrows of the laboratory and the skill labs.

#include "model/progress/Progress.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "ui/common/UIGameNotification.h"
#include "ui/mercenary/research/ActiveSkillLab.h"
#include "ui/tutorial/QuestMarkInView.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

/// A badge that sets the dots of a tree's nodes.
class UIAbilityTreeNotification : public UIStationBaseNotification {
public:
    void describe(Fields& fields) override
    {
        UIStationBaseNotification::describe(fields);
        fields("m_scrollView", m_scrollView);
    }

protected:
    Ref<UIAbilityWindowScrollView> m_scrollView;
};

/// Marks each research whose next level is affordable.
class UILaboratoryWindowAbilityNotification : public UIAbilityTreeNotification {
    Verdict decide() override
    {
        if (const auto res = tryRequest(Req_GetLaboratory{})) {
            for (const auto& item : m_scrollView->e_abilities()) {
                const auto ability = res->laboratory->findMember(item->abilityId());
                item->setActiveNotification(ability && isAffordable(*ability, res->DNA->count()));
            }
        }
        return {};
    }
};
REGISTER_COMPONENT(UILaboratoryWindowAbilityNotification);

/// Marks each skill that can be unlocked, and each ability whose next level is affordable.
class UIActiveSkillNotification : public UIAbilityTreeNotification {
protected:
    virtual bool isMarked(const LocalActiveSkillAbility& ability, const BigMoney& dna) const
    {
        return isAffordable(ability, dna);
    }

private:
    Verdict decide() override
    {
        const auto res = tryRequest(Req_GetActiveSkills{});
        if (!res)
            return {};
        bool isAny = false;
        for (const auto& item : m_scrollView->e_abilities()) {
            const bool isActive = isMarked(*findSkillAbility(*res->activeSkills, item->abilityId()), res->dna->count());
            item->setActiveNotification(isActive);
            isAny |= isActive;
        }
        return isAny;
    }
};
REGISTER_COMPONENT(UIActiveSkillNotification);

/// Also marks a bomb that waits to be collected.
class UINuclearSkillNotification : public UIActiveSkillNotification {
    bool isMarked(const LocalActiveSkillAbility& ability, const BigMoney& dna) const override
    {
        return isAffordable(ability, dna) || hasFinishedItem(ability);
    }
};
REGISTER_COMPONENT(UINuclearSkillNotification);

/// Points at a panel's button while the panel shows the quest's ability.
class UIAbilityWindowUpgradeQuestGuide : public UIQuestGuide {
public:
    void describe(Fields& fields) override
    {
        UIQuestGuide::describe(fields);
        fields("m_selectInfo", m_selectInfo);
    }

private:
    void refresh(const LocalQuest& quest) override
    {
        if (m_selectInfo->abilityId() == quest.typeArg())
            UIQuestGuide::refresh(quest);
        else
            setActive(false, quest.questId());
    }

    Ref<UIAbilityWindowSelectInfo> m_selectInfo;
};
REGISTER_COMPONENT(UIAbilityWindowUpgradeQuestGuide);

/// Points at the node of the quest's ability, until a panel shows it.
class UIAbilityWindowAbilityQuestGuide : public UIQuestGuide {
public:
    void describe(Fields& fields) override
    {
        UIQuestGuide::describe(fields);
        fields("m_scrollView", m_scrollView)("m_selectInfos", m_selectInfos);
    }

private:
    void setActive(bool /*isActive*/, int questId) override { pointAt(0, questId); }

    void refresh(const LocalQuest& quest) override
    {
        const int target = quest.typeArg();
        const bool isShown =
            std::ranges::any_of(m_selectInfos, [=](const auto& info) { return info->isShowing(target); });
        pointAt(isShown ? 0 : target, quest.questId());
    }

    /// The first time that it points at a node, the tree glides to bring it into view; later the player scrolls
    /// freely.
    void pointAt(int abilityId, int questId)
    {
        for (const auto& item : m_scrollView->e_abilities()) {
            item->setActiveQuestGuide(item->abilityId() == abilityId, questId);
            if (item->abilityId() == abilityId && !std::exchange(m_isNodeShown, true))
                showQuestMark(*m_scrollView, item->node());
        }
    }

    Ref<UIAbilityWindowScrollView> m_scrollView;
    std::vector<Ref<UIAbilityWindowSelectInfo>> m_selectInfos;
    bool m_isNodeShown = false;
};
REGISTER_COMPONENT(UIAbilityWindowAbilityQuestGuide);

} // namespace orefall
