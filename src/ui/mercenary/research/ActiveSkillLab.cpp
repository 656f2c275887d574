/*
 * Fills the trees of skills and the panels of the selected node from the player's skill records
 * and their table rows, and buys through requests. The window first hands the skills to its scroll
 * view, which gives every node its row id, and only then taps the node to open on, because that
 * node is looked up by row id. The tap sends a selection, and the panel it is meant for requests
 * the skills and fills itself. A purchase goes out as a message with the changed records, from
 * which the skill's nodes redraw, while the panel requests its data again.
 */
#include "ui/mercenary/research/ActiveSkillLab.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/ResearchTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

namespace {

// Types without a case here, such as BuildTime and MaxCount, get an empty name. Power is worded by
// skill, since the restore heals rather than attacks.
std::string getActiveSkillAbilityName(const ActiveSkillRow& row)
{
    switch (row.m_activeSkillAbilityType) {
    case eActiveSkillAbility::CoolTime: return StringHelper::get("skill_coolTme");
    case eActiveSkillAbility::Range: return StringHelper::get("skill_range");
    case eActiveSkillAbility::SkillHoldingTime: return StringHelper::get("maintain_value");
    case eActiveSkillAbility::Power:
        return StringHelper::get(row.m_activeSkillType == eActiveSkill::Restore ? "resotre_value" : "attack_power");
    default: return {};
    }
}

std::string getAbilityValueText(const ActiveSkillRow& row, int level)
{
    const float value = row.getAbilityValue(level);
    // The cast drops the fraction, so a Power of 7.9 reads as 7. Only the texts for Power and
    // BuildTime use it.
    const int whole = static_cast<int>(value);
    switch (row.m_activeSkillAbilityType) {
    case eActiveSkillAbility::Power:
        return row.m_activeSkillType == eActiveSkill::Restore ? StringHelper::toPercent(whole) : std::to_string(whole);
    case eActiveSkillAbility::CoolTime:
    case eActiveSkillAbility::SkillHoldingTime:
        // Rounds to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
        return StringHelper::get("value_seconds", std::round(value * 100) / 100);
    case eActiveSkillAbility::BuildTime:
        // Hours are not wrapped into days. 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725
        // % 60 = 5, so 01:02:05.
        return formatText("{0:00}:{1:00}:{2:00}", whole / 3600, whole / 60 % 60, whole % 60);
    default: return formatText("{0:N2}", value);
    }
}

std::string getUnlockConditionText(const ActiveSkillRow& row)
{
    // Returns before the lookup below, so a row of this type needs no valid m_unlockAbility.
    if (row.m_unlockType == eActiveSkillUnlockType::UnLockContent)
        return StringHelper::get("unlock_skill_content");
    // The condition names an ability of the same skill. The result is used unchecked, so the table
    // must hold a row for that pair.
    const auto needed = getTable<ActiveSkillTable>().findAbilityRow(row.m_activeSkillType, row.m_unlockAbility);
    const std::string name = StringHelper::get(needed->m_nameId);
    return row.m_unlockType == eActiveSkillUnlockType::UnLockActiveSkill
             ? StringHelper::get("need_unlock_skill", name)
             : StringHelper::get("need_skill_level_up", name, row.m_unlockLevel);
}

} // namespace

// The row id is turned into a pair of skill type and ability type, by which the records are kept.
// The id must have a row and the skill a record, as neither is checked for null. Although `skills`
// is const, the record behind the returned pointer can be changed.
Ptr<LocalActiveSkillAbility> findSkillAbility(const LocalActiveSkills& skills, int abilityId)
{
    const auto row = getRow<ActiveSkillRow>(abilityId);
    return skills.findLocalActiveSkill(row->m_activeSkillType)->findAbility(row->m_activeSkillAbilityType);
}

/// One ability of a skill, or the skill itself.
class UIActiveSkillWindowScrollItemAbility : public UIAbilityWindowScrollItemAbility {
public:
    void describe(Fields& fields) override
    {
        UIAbilityWindowScrollItemAbility::describe(fields);
        fields("m_abilityType", m_abilityType);
    }

    void initialize(const LocalActiveSkill& skill)
    {
        // Has to be set before the next call, which finds the row by skill type and ability type
        // together. The ability type comes from the described field.
        m_activeSkillType = skill.skillType();
        setActiveSkillAbility(*skill.findAbility(m_abilityType));
    }

    /// Unlocks the saved ability, if its condition is met by now.
    void setActiveSkillAbility(LocalActiveSkillAbility& ability)
    {
        const auto row = getTable<ActiveSkillTable>().findAbilityRow(m_activeSkillType, m_abilityType);
        // May change isLock, so it has to run before setState and setLinesLit read it.
        ability.checkEnoughUnlockActiveSkillAbility(row);
        // Until this runs the node's id is 0, and neither findAbility nor a purchase message can
        // match it to its row.
        setAbilityId(row->m_id);
        setIcon(row->m_iconSpriteId);
        setState(!ability.isLock, ability.level, row->m_maxLevel);
        setLinesLit(!ability.isLock);
    }

private:
    eContent content() const override
    {
        // The OpenLock node stands for the whole skill and opens that skill's own panel. The other
        // nodes share one ability panel, the nuclear ones included.
        if (m_abilityType != eActiveSkillAbility::OpenLock)
            return eContent::ActiveSkillAbility;
        return m_activeSkillType == eActiveSkill::Nuclear ? eContent::Nulcear : eContent::ActiveSkill;
    }

    eActiveSkillAbility m_abilityType = eActiveSkillAbility::None;
    eActiveSkill m_activeSkillType = eActiveSkill::None;
};
REGISTER_COMPONENT(UIActiveSkillWindowScrollItemAbility);

REGISTER_COMPONENT(UIActiveSkillWindowScrollItem);
REGISTER_COMPONENT(UIActiveSkillWindowSelectInfo);

void UIActiveSkillWindowScrollItem::describe(Fields& fields)
{
    fields("m_abilities", m_abilities)("m_activeSkillType", m_activeSkillType);
}

void UIActiveSkillWindowScrollItem::onCreate()
{
    // An override has to call this one, or its nodes will not redraw after a purchase.
    registMessage(eUIMessage::CompleteAbilityUpgrade, &UIActiveSkillWindowScrollItem::completeAbilityUpgradeCallback);
}

void UIActiveSkillWindowScrollItem::initialize(const LocalActiveSkills& skills)
{
    for (const auto& ability : m_abilities)
        ability->initialize(*skills.findLocalActiveSkill(m_activeSkillType));
}

// The skills' form has four data: the skill, the ability bought, all that are open, and the content.
void UIActiveSkillWindowScrollItem::completeAbilityUpgradeCallback(const Args& data)
{
    // The count is checked first, so that the first datum is read as a skill only when the message
    // has the skills' form.
    if (data.size() != 4 || data.get<eActiveSkill>(0) != m_activeSkillType)
        return;
    const auto upgraded = data.get<Ptr<LocalActiveSkillAbility>>(1);
    const auto opened = data.get<std::vector<Ptr<LocalActiveSkillAbility>>>(2);
    for (const auto& item : m_abilities) {
        // Only the bought node plays the effect. Those that the purchase opened are just redrawn,
        // below.
        if (item->abilityId() == upgraded->activeSkillAbilityId) {
            item->setActiveSkillAbility(*upgraded);
            item->popLevelUpEffect();
        }
        for (const auto& ability : opened) {
            if (item->abilityId() == ability->activeSkillAbilityId)
                item->setActiveSkillAbility(*ability);
        }
    }
    // Called once, after the nodes are up to date, even if no node matched the bought ability.
    onUpgraded();
}

/// The skills of a lab, which its template places.
class UIActiveSkillWindowScrollView : public UIAbilityWindowScrollView {
public:
    void describe(Fields& fields) override
    {
        UIAbilityWindowScrollView::describe(fields);
        fields("m_scrollitems", m_scrollitems);
    }

    void setSkills(const LocalActiveSkills& skills)
    {
        // Without this a second call would list every node twice.
        m_abilities.clear();
        for (const Ref<UIActiveSkillWindowScrollItem>& skill : m_scrollitems) {
            skill->initialize(skills);
            m_abilities.insert(m_abilities.end(), skill->e_abilities().begin(), skill->e_abilities().end());
        }
    }

private:
    // The laboratory's ids belong to another table, so an equal number from there would mark the
    // wrong node here.
    bool isOwnContent(eContent content) const override { return content != eContent::Laboratory; }

    std::vector<Ref<UIActiveSkillWindowScrollItem>> m_scrollitems;
};
REGISTER_COMPONENT(UIActiveSkillWindowScrollView);

void UIActiveSkillSelectInfoBase::requestGetAbility()
{
    // When the request fails, the panel keeps what it showed. The records and the DNA come from
    // one answer, so price and balance fit together.
    if (const auto res = tryRequest(Req_GetActiveSkills{})) {
        const auto row = getRow<ActiveSkillRow>(abilityId());
        setHeader(row->m_iconSpriteId, row->m_nameId, row->m_descId);
        setActiveSkillAbility(*row, *res->activeSkills, res->dna->count());
    }
}

// The nuclear panel overrides this and calls doUpgrade only while its skill is locked, which is
// why the purchase itself is a separate method.
bool UIActiveSkillSelectInfoBase::requestUpgrade()
{
    return doUpgrade();
}

bool UIActiveSkillSelectInfoBase::doUpgrade()
{
    const auto res = tryRequest(Req_UpgradeActiveSkillAbility{.activeSkillAilityId = abilityId()});
    // Nothing is sent or redrawn after a refusal, and the false ends a held press.
    if (!res)
        return false;
    // completeAbilityUpgradeCallback reads these by position and accepts exactly four, so order
    // and number must stay in step with it. The content is ActiveSkill even for a nuclear ability;
    // the nodes go by the first datum.
    sendMessage(eUIMessage::CompleteAbilityUpgrade, res->activeSkillAbility->activeSkillType, res->activeSkillAbility,
                res->unlockActiveSkillAbilities, eContent::ActiveSkill);
    // The purchase changed the level, the price or the lock, so the panel is filled anew from the
    // records.
    requestGetAbility();
    announceUpgrade(res->dna);
    UIQuestGuideHelper::checkActive();
    return true;
}

void UIActiveSkillWindowSelectInfo::ActiveSkillAbilites::describe(Fields& fields)
{
    fields("gameObject", gameObject)("abilityIcon", abilityIcon);
    fields("abilityName", abilityName)("abilityValue", abilityValue);
}

void UIActiveSkillWindowSelectInfo::describe(Fields& fields)
{
    UIActiveSkillSelectInfoBase::describe(fields);
    fields("m_activeSkillAbilities", m_activeSkillAbilities);
}

void UIActiveSkillWindowSelectInfo::setActiveSkillAbility(const ActiveSkillRow& row, const LocalActiveSkills& skills,
                                                          const BigMoney& dna)
{
    // The main values are shown whether the skill is locked or not, so a buyer sees what the skill
    // gives.
    setActiveSkillAbliltes(*skills.findLocalActiveSkill(row.m_activeSkillType));
    const bool isLock = findSkillAbility(skills, row.m_id)->isLock;
    setUnlockCondition("");
    // Unlocking has no levels to show. The nuclear panel sets its own text there after calling
    // this method.
    hideLevel();
    if (isLock) {
        setPrice("skill", row.m_initialUpgradeDNA, dna);
        setOpenLock();
    } else {
        setActiveLockIcon(false);
        // False, because the price goes away for a skill already owned, not for one at its highest
        // level.
        hideUpgrade(false);
    }
}

void UIActiveSkillWindowSelectInfo::setActiveSkillAbliltes(const LocalActiveSkill& skill)
{
    const auto rows = getTable<ActiveSkillTable>().getRowsForAbilityInfo(skill.skillType());
    for (std::size_t index = 0; index < m_activeSkillAbilities.size(); ++index) {
        const ActiveSkillAbilites& slot = m_activeSkillAbilities[index];
        // With four slots and two rows, slots 0 and 1 show and 2 and 3 are switched off. Rows
        // beyond the last slot are left out.
        slot.gameObject->setActive(index < rows.size());
        if (index >= rows.size())
            continue;
        const ActiveSkillRow& row = *rows[index];
        // An ability still at level 0 shows what it gives at level 1.
        const int level = std::max(1, skill.getdAbilityLevel(row.m_activeSkillAbilityType));
        GameResourceHelper::instance()->setSprite(slot.abilityIcon, row.m_iconSpriteId);
        slot.abilityName.setText(getActiveSkillAbilityName(row));
        slot.abilityValue.setText(getAbilityValueText(row, level));
    }
}

/// The panel of one of the three ordinary skills.
class UIActiveSkillsInfo : public UIActiveSkillWindowSelectInfo {};
REGISTER_COMPONENT(UIActiveSkillsInfo);

/// The panel of one ability: its values, and its price or what it waits for.
class UIActiveSkillAbilityInfo : public UIActiveSkillSelectInfoBase {
public:
    void describe(Fields& fields) override
    {
        UIActiveSkillSelectInfoBase::describe(fields);
        fields("m_ability", m_ability);
    }

private:
    void setActiveSkillAbility(const ActiveSkillRow& row, const LocalActiveSkills& skills, const BigMoney& dna) override
    {
        const auto ability = findSkillAbility(skills, row.m_id);
        if (ability->isLock) {
            // Level 0 reads as 1 here, to match the value of level 1 shown below. setLevel also
            // takes the lock off the icon, so setLock has to come after it.
            setLevel(0, row.m_maxLevel, 1);
            setLock();
            setUnlockCondition(getUnlockConditionText(row));
            m_ability.setLockValue(getAbilityValueText(row, 1));
            return;
        }
        const int level = ability->level;
        // A highest level of 0 means no limit: level 50 is the last when m_maxLevel is 50, but not
        // when it is 0.
        const bool isMax = row.m_maxLevel > 0 && level >= row.m_maxLevel;
        setUnlockCondition("");
        setLevel(level, row.m_maxLevel);
        // The value for level + 1 is worked out even at the last level, and isMax tells the
        // display which case it is.
        m_ability.setValues(getAbilityValueText(row, level), getAbilityValueText(row, level + 1), isMax);
        setUpgrade(row.m_initialUpgradeDNA, row.m_increaseUpgradeDNA, level, dna, isMax);
    }

    Ability m_ability;
};
REGISTER_COMPONENT(UIActiveSkillAbilityInfo);

void UIActiveSkillLabWindow::describe(Fields& fields)
{
    UIGameSubCurrencyWindow::describe(fields);
    fields("m_scrollView", m_scrollView);
}

int UIActiveSkillLabWindow::getOpenActiveSkillAbiltiyId(const LocalActiveSkills& skills) const
{
    return getTable<ActiveSkillTable>().findRowBySkillType(getFirstSkill(skills))->m_id;
}

void UIActiveSkillLabWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameSubCurrencyWindow::initialize(data);
    if (const auto res = tryRequest(Req_GetActiveSkills{})) {
        m_scrollView->setSkills(*res->activeSkills);
        // Goes the same way as a player's tap, so mark and panel follow from one message.
        // setSkills has to come first, as it gives the nodes their ids. findAbility returns null
        // for an unknown id, so the template must place a node for the first skill's unlocking.
        m_scrollView->findAbility(getOpenActiveSkillAbiltiyId(*res->activeSkills))->onClick();
    }
}

/// The lab of the shield, the restore and the quantum bomb. It opens on the first that is unlocked.
class UIActiveSkillNormalLabWindow : public UIActiveSkillLabWindow {
    eActiveSkill getFirstSkill(const LocalActiveSkills& skills) const override
    {
        // The first match in the order of the records wins. The nuclear skill is passed over
        // because it has a window of its own.
        for (const Ptr<LocalActiveSkill>& skill : skills) {
            if (skill->skillType() != eActiveSkill::Nuclear
                && !skill->findAbility(eActiveSkillAbility::OpenLock)->isLock)
                return skill->skillType();
        }
        // With all of them still locked, the lab opens on the shield.
        return eActiveSkill::EnergyShield;
    }
};
REGISTER_COMPONENT(UIActiveSkillNormalLabWindow);

} // namespace orefall
