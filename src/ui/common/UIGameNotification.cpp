/*
 * Decides whether the game's badges show their dot. A refresh asks a subclass's `decide` for a
 * verdict and applies it, while a polling badge asks from a routine at a fixed interval instead.
 * The station badge refreshes again when the DNA changes and offers static checks over the
 * laboratory, the active skills and the items, which give no verdict when their request fails, so
 * that the dot stays as it was.
 */
#include "ui/common/UIGameNotification.h"

#include "data/enums/UIMessage.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ResearchTables.h"
#include "model/research/ActiveSkills.h"
#include "model/research/Laboratory.h"
#include "server/Requests.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "ui/colony/UIColonyScene.h"

namespace orefall {

REGISTER_COMPONENT(GameUINotificationHelper);

namespace {

bool isUnlock(const LocalActiveSkillAbility& ability)
{
    return ability.activeSkillAbilityType == eActiveSkillAbility::OpenLock;
}

} // namespace

void UIGameNotification::refresh(const Args& args)
{
    UINotification::refresh(args);
    applyVerdict();
}

void UIGameNotification::applyVerdict()
{
    // Tests whether there is a verdict, not what it says: a verdict of false still enters the
    // branch and hides the dot.
    if (const Verdict verdict = decide())
        setActive(*verdict);
}

void UIPollingNotification::describe(Fields& fields)
{
    UIGameNotification::describe(fields);
    fields("m_updateTime", m_updateTime);
}

void UIPollingNotification::refresh(const Args& args)
{
    // Stored before the routine starts, so that `buildRequest` can read them. Later refreshes only
    // replace the arguments; the flag keeps a second loop from starting.
    m_args = args;
    if (!std::exchange(m_isUpdateStarted, true))
        startRoutine(coUpdate());
}

Routine UIPollingNotification::coUpdate()
{
    buildRequest();
    for (;;) {
        co_await seconds(m_updateTime);
        applyVerdict();
    }
}

void UIStationBaseNotification::onCreate()
{
    registMessage(eUIMessage::UpdateCurrency, [this](eCurrency currency) {
        if (currency == eCurrency::DNA)
            refresh({});
    });
}

bool UIStationBaseNotification::isAffordable(const LocalLaboratoryAbility& ability, const BigMoney& dna)
{
    const auto row = getRow<LaboratoryRow>(ability.id());
    // The level limit is tested first, so no price is asked for a level past the last.
    return !row->isMaxLevel(ability.level()) && row->getUpgradeCurrency(ability.level() + 1) <= dna.value();
}

bool UIStationBaseNotification::isAffordable(const LocalActiveSkillAbility& ability, const BigMoney& dna)
{
    const auto row =
        getTable<ActiveSkillTable>().findAbilityRow(ability.activeSkillType, ability.activeSkillAbilityType);
    if (isUnlock(ability)) {
        // The nuclear lab offers no unlock before its dock stands, so a dot would lead to nothing.
        const bool isOffered =
            ability.activeSkillType != eActiveSkill::Nuclear || UIColonyScene::checkIsAvildNuclearOpenCondition();
        return ability.isLock && isOffered && row->m_initialUpgradeDNA <= dna;
    }
    // The price grows by a fixed step per level: 100 at first with a step of 20 costs 160 at level
    // 3. An unlock never gets here; it costs the first price alone.
    const BigInteger price = row->m_initialUpgradeDNA.value() + row->m_increaseUpgradeDNA.value() * ability.level;
    return !ability.isLock && ability.level < row->m_maxLevel && price <= dna.value();
}

bool UIStationBaseNotification::hasFinishedItem(const LocalActiveSkillAbility& ability)
{
    return isUnlock(ability) && !ability.isLock && ability.itemBuildStatus == eActiveSkillItemStatus::Complete;
}

UIGameNotification::Verdict UIStationBaseNotification::checkLaboratoryActive()
{
    const auto res = tryRequest(Req_GetLaboratory{});
    if (!res)
        return {};
    // Levels and DNA come from one response, so they are compared as of the same moment.
    return std::ranges::any_of(res->laboratory->members(),
                               [&](const auto& ability) { return isAffordable(*ability, res->DNA->count()); });
}

UIGameNotification::Verdict UIStationBaseNotification::checkActiveSkillActive()
{
    const auto res = tryRequest(Req_GetActiveSkills{});
    if (!res)
        return {};
    for (const Ptr<LocalActiveSkill>& skill : *res->activeSkills) {
        for (const Ptr<LocalActiveSkillAbility>& ability : skill->abilities()) {
            // A finished item shows the dot even when there is no DNA to spend.
            if (isAffordable(*ability, res->dna->count()) || hasFinishedItem(*ability))
                return true;
        }
    }
    return false;
}

UIGameNotification::Verdict UIStationBaseNotification::checkWormHoleActive()
{
    const auto res = tryRequest(Req_GetAllItems{});
    if (!res)
        return {};
    const int ticketId = getTable<ItemTable>().findRow(eItem::Ticket, toInt(eTicket::WormHole))->m_id;
    return std::ranges::any_of(*res->items,
                               [=](const Ptr<LocalItem>& item) { return item->id() == ticketId && item->count() > 0; });
}

} // namespace orefall
