/*
 * Fills the two lists of the upgrade windows from ability data, the tables and the laboratory's
 * state. UIAbilities turns the lists of one or more owners into rows that last until the next
 * initialize; refresh, setIncAbilities and setLaboratoryStatus then only write into those rows, so
 * initialize has to come first. The strip of research is built from the laboratory table for the
 * given kinds of object, and its levels come from the laboratory request. When that request fails,
 * what is already shown stays as it is or nothing is added.
 */
#include "ui/mercenary/UIAbilities.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/settings/GameSettings.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/SystemTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Image.h"
#include "model/research/Laboratory.h"
#include "server/Requests.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

// UIUpgradeAbilityItem and UIAbilities are not registered: their constructors are protected and
// need a resource, which the concrete classes below supply.
REGISTER_COMPONENT(UIAbilityItem);
REGISTER_COMPONENT(UIObjectUpgradeAbilityItem);
REGISTER_COMPONENT(UIStorageUpgradeAbilityItem);
REGISTER_COMPONENT(UIObjectUpgradeAbilities);
REGISTER_COMPONENT(UIStorageUpgradeAbilities);
REGISTER_COMPONENT(UIUpgradeLaboratoryAbilitiesScrollItem);
REGISTER_COMPONENT(UIUpgradeLaboratoryAbilitiesScrollView);
REGISTER_COMPONENT(UIObjectUpgradeLaboratoryAbilities);
REGISTER_COMPONENT(UIStorageUpgradeLaboratoryAbilities);

namespace {

// Decides which rows carry the mineral icon.
bool isMiningAbility(eAbility type)
{
    using enum eAbility;
    return type == LoadSpeed || type == PayLoad || type == LoadTime || type == TotalLoadCapacity;
}

// For these types the label joins the owner's name to the ability's, through "ability_of_owner".
bool isNamedWithOwner(eAbility type)
{
    using enum eAbility;
    return type == LoadSpeed || type == ShaftMoveSpeed || type == PayLoad || type == Health;
}

/// As the label declines it. Ships go by the name of their present model.
std::string getOwnerName(eAbilityOwner owner)
{
    // The name follows the ship's model, so its id has to be requested each time. If the request
    // fails, control falls through to the general name of the owner at the end.
    if (owner == eAbilityOwner::TransportShip) {
        if (const auto res = tryRequest(Req_GetTransportShipId{}))
            return StringHelper::getOf(getRow<TransportShipRow>(res->transportShipId)->m_nameId);
    } else if (owner == eAbilityOwner::CargoShip) {
        if (const auto res = tryRequest(Req_GetCargoShipId{}))
            return StringHelper::getOf(getRow<CargoShipRow>(res->cargoShipId)->m_nameId);
    }
    return StringHelper::getOf(owner);
}

// An owner without research of its own gives None, and setLaboratoryStatus looks that up like any
// other kind.
eLabAppliedEntityType toAppliedEntityType(eAbilityOwner owner)
{
    switch (owner) {
    case eAbilityOwner::CargoShip: return eLabAppliedEntityType::CargoShip;
    case eAbilityOwner::TransportShip: return eLabAppliedEntityType::TransportShip;
    case eAbilityOwner::Shaft: return eLabAppliedEntityType::Shaft;
    case eAbilityOwner::StorageFacility: return eLabAppliedEntityType::StorageFacility;
    case eAbilityOwner::Drone: return eLabAppliedEntityType::Drone;
    default: return eLabAppliedEntityType::None;
    }
}

// Flattens the lists in their given order and drops what the table hides. Both the making of the
// rows and refresh go through here, which is what lets refresh pair rows and abilities by
// position.
std::vector<LocalAbility> getShownAbilities(const UIAbilities::AbilitiesList& abilitiesList)
{
    std::vector<LocalAbility> shown;
    for (const LocalAbilities& abilities : abilitiesList) {
        for (const LocalAbility& ability : abilities) {
            if (getTable<AbilityTable>().isShowUI(ability.type()))
                shown.push_back(ability);
        }
    }
    return shown;
}

// Research that the laboratory does not hold counts as level 0, which the strip shows as not
// learned.
int getResearchLevel(const LocalLaboratory& laboratory, int laboratoryId)
{
    const auto research = laboratory.findMember(laboratoryId);
    return research ? research->level() : 0;
}

} // namespace

void UIAbilityItem::describe(Fields& fields)
{
    fields("m_icon", m_icon)("m_name", m_name)("m_curValue", m_curValue)("m_incValue", m_incValue);
    fields("m_mineralIcon", m_mineralIcon)("m_appliedByLabIcon", m_appliedByLabIcon);
    // Optional, so a template may lack it; refresh tests it before use.
    fields.optional("m_incValueParent", m_incValueParent);
}

void UIAbilityItem::initiaize(const LocalAbility& ability, bool isMaxLevel)
{
    const auto row = tables().findAbilityRow(ability.type());
    // Type and owner must be stored before setName and refresh: the first reads both to build the
    // label, the second reads the type to choose the number format.
    m_abilityType = ability.type();
    m_owner = ability.owner();
    setName(row->m_nameId);
    GameResourceHelper::instance()->setSprite(m_icon, row->m_iconId);
    m_mineralIcon->node().setActive(isMiningAbility(m_abilityType));
    refresh(ability, isMaxLevel);
}

void UIAbilityItem::refresh(const LocalAbility& ability, bool isMaxLevel)
{
    // Leaves the text of the increase alone; at the highest level its parent node is hidden
    // instead.
    m_curValue.setText(getUIValue(ability.toValue()));
    if (m_incValueParent)
        m_incValueParent->setActive(!isMaxLevel);
}

void UIAbilityItem::setIncValue(const std::string& value)
{
    // Only the first character is tested. "+12" is formatted and shown, "0" becomes empty, and an
    // unsigned "0.5" would be emptied too, which is why callers must pass the value with its sign.
    m_incValue.setText(value.starts_with('0') ? "" : getUIValue(value));
}

std::string UIAbilityItem::getUIValue(const std::string& value) const
{
    // These two types read as an amount per second. The current value and the increase both pass
    // through here, so they show the same unit.
    const bool isRate = m_abilityType == eAbility::TotalLoadCapacity || m_abilityType == eAbility::LoadSpeed;
    return isRate ? StringHelper::get("per_seconds", value) : StringHelper::toAbilityValue(m_abilityType, value);
}

void UIAbilityItem::setName(int nameId)
{
    const std::string owner = isNamedWithOwner(m_abilityType) ? getOwnerName(m_owner) : "";
    const std::string name = StringHelper::get(nameId);
    // An empty owner means that the type is not named with one, and the plain ability name is
    // used.
    m_name.setText(owner.empty() ? name : StringHelper::get("ability_of_owner", owner, name));
}

void UIAbilityItem::setLaboratoryStatus(bool isLearn)
{
    // Both states set colour and icon, so a row can go from one to the other and back.
    m_name.setColor(isLearn ? GameSettings::instance()->ui.objectUpgrade.abilityNameAppliedColorByLab : Color());
    m_appliedByLabIcon->setActive(isLearn);
}

void UIUpgradeAbilityItem::describe(Fields& fields)
{
    UIAbilityItem::describe(fields);
    fields("m_gotoLabBtn", m_gotoLabBtn);
}

void UIUpgradeAbilityItem::initiaize(const LocalAbility& ability, bool isMaxLevel)
{
    // Each row starts with the button hidden; UIAbilities shows it again on the last row once all
    // are made.
    m_gotoLabBtn->setActive(false);
    UIAbilityItem::initiaize(ability, isMaxLevel);
}

void UIUpgradeAbilityItem::onGoToLaboratory()
{
    // The window closed is the one whose resource the subclass gave its constructor, so a new kind
    // of row must name the window it is placed in.
    gameUI().closeWindow(m_window);
    gameUI().openLaboratoryWindow(UIWindowData::eInactiveCurrent::None);
}

void UIAbilities::initialize(const AbilitiesList& abilitiesList, bool isMaxLevel)
{
    loadAbilityItems(abilitiesList, isMaxLevel);
}

void UIAbilities::loadAbilityItems(const AbilitiesList& abilitiesList, bool isMaxLevel)
{
    for (const Ref<Node>& row : m_itemParent->children()) {
        row->setActive(false); // or else it would keep its place until the end of the frame
        row->destroy();
    }
    // The old rows are being destroyed, so their references must go before new ones are added;
    // otherwise refresh would pair the new values with dead rows.
    m_abilityItems.clear();
    for (const LocalAbility& ability : getShownAbilities(abilitiesList))
        loadAbilityItem(ability, isMaxLevel);
    setLastAbilityItem();
}

void UIAbilities::loadAbilityItem(const LocalAbility& ability, bool isMaxLevel)
{
    const auto item = GameResourceHelper::instance()->instantiate<UIAbilityItem>(m_itemResource, m_itemParent);
    // The call is virtual: an upgrade row also hides its laboratory button here.
    item->initiaize(ability, isMaxLevel);
    m_abilityItems.push_back(item);
}

void UIAbilities::setLastAbilityItem()
{
    // One button serves the whole list, and it sits on the bottom row. The cast relies on
    // m_itemResource giving a UIUpgradeAbilityItem. With no abilities there is no row to show it
    // on.
    if (!m_abilityItems.empty())
        m_abilityItems.back().cast<UIUpgradeAbilityItem>()->showGotoLabButton();
}

void UIAbilities::refresh(const AbilitiesList& abilitiesList, bool isMaxLevel)
{
    const std::vector<LocalAbility> abilities = getShownAbilities(abilitiesList);
    // Pairs by position and neither adds nor removes rows: with five rows and four abilities, the
    // first four are updated and the fifth keeps its value. When the set of abilities changes,
    // initialize is needed.
    for (std::size_t index = 0; index < std::min(abilities.size(), m_abilityItems.size()); ++index)
        m_abilityItems[index]->refresh(abilities[index], isMaxLevel);
}

void UIAbilities::setIncAbilities(const LocalAbilities& incAbilities)
{
    for (const Ref<UIAbilityItem>& item : m_abilityItems) {
        // The type alone is not enough, since a list can mix owners, such as a storage facility
        // and its drones, that may share a type. Rows without a match keep the text they have.
        const auto gain = incAbilities.tryGetAbility(item->abilityType());
        if (gain && gain->owner() == item->owner())
            item->setIncValue(gain->toSignValue());
    }
}

void UIAbilities::setLaboratoryStatus()
{
    const auto res = tryRequest(Req_GetLaboratory{});
    if (!res)
        return;
    for (const Ref<UIAbilityItem>& item : m_abilityItems) {
        // Looked up for each row because neighbouring rows can belong to different owners.
        const auto research = res->laboratory->findAbilityValues(toAppliedEntityType(item->owner()));
        item->setLaboratoryStatus(research.isLearn(item->abilityType()));
    }
}

void UIUpgradeLaboratoryAbilitiesScrollItem::describe(Fields& fields)
{
    fields("m_icon", m_icon)("m_level", m_level)("m_emptyIconColor", m_emptyIconColor);
}

void UIUpgradeLaboratoryAbilitiesScrollItem::initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data,
                                                        int index)
{
    UIScrollItem::initialize(scrollView, data, index);
    // The id has to be set before setLevel, which uses it to find the highest level.
    m_laboratoryId = dataAs<Data>()->laboratoryId;
    GameResourceHelper::instance()->setSprite(m_icon, getRow<LaboratoryRow>(m_laboratoryId)->m_iconId);
    setLevel(dataAs<Data>()->laboratoryLevel);
}

void UIUpgradeLaboratoryAbilitiesScrollItem::setLevel(int level)
{
    // At level 0 the icon takes the empty colour and the ratio is hidden. At level 3 of 10 the
    // icon has its default colour and the text is made from 3 and 10.
    m_icon->setColor(level > 0 ? Color() : m_emptyIconColor);
    m_level.setActive(level > 0);
    m_level.setText(StringHelper::toRatio(level, getRow<LaboratoryRow>(m_laboratoryId)->m_maxLevel));
}

void UIUpgradeLaboratoryAbilitiesScrollView::initialize(const Ptr<BaseData>& data)
{
    UIScrollView::initialize(data);
    // addItems removes nothing itself, so the clearing has to come before it.
    Dispose();
    addItems(data.cast<Data>()->appliedEntityTypes);
}

void UIUpgradeLaboratoryAbilitiesScrollView::addItems(const std::vector<eLabAppliedEntityType>& appliedEntityTypes)
{
    const auto res = tryRequest(Req_GetLaboratory{});
    if (!res)
        return;
    for (const eLabAppliedEntityType type : appliedEntityTypes) {
        // The table decides what is listed, not the player's progress, so unlearned research
        // appears too, with level 0. The kinds follow the order of the argument: for the storage
        // window, facilities come before drones.
        for (const auto& row : getTable<LaboratoryTable>().findRows(type)) {
            const auto item = makePtr<UIUpgradeLaboratoryAbilitiesScrollItem::Data>();
            item->laboratoryId = row->m_id;
            item->laboratoryLevel = getResearchLevel(*res->laboratory, row->m_id);
            addItem(item);
        }
    }
}

void UIUpgradeLaboratoryAbilitiesScrollView::refresh()
{
    if (const auto res = tryRequest(Req_GetLaboratory{})) {
        // Levels are written into the existing items. No rebuild is needed, because learning
        // changes a level and not the set of table rows.
        for (const auto& item : getItemEnumerator<UIUpgradeLaboratoryAbilitiesScrollItem>())
            item->setLevel(getResearchLevel(*res->laboratory, item->laboratoryId()));
    }
}

void UIUpgradeLaboratoryAbilities::initScrollView(std::vector<eLabAppliedEntityType> appliedEntityTypes)
{
    // The list is an optional field, so a template without one makes this and refreshScrollView do
    // nothing.
    if (!m_scrollView)
        return;
    const auto data = makePtr<UIUpgradeLaboratoryAbilitiesScrollView::Data>();
    data->appliedEntityTypes = std::move(appliedEntityTypes);
    m_scrollView->initialize(data);
}

void UIUpgradeLaboratoryAbilities::refreshScrollView()
{
    if (m_scrollView)
        m_scrollView->refresh();
}

} // namespace orefall
