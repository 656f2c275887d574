/*
 * Fills a current and a next ship display from table rows. Both go through Ship::show, which picks
 * the table by reward type, while showNext also sets the level and switches the next display and
 * the arrow together.
 */
#include "ui/colony/progression/UICurrentAndNextUpgradeReward.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"

namespace orefall {

REGISTER_COMPONENT(UICurrentAndNextUpgradeReward);

void UICurrentAndNextUpgradeReward::describe(Fields& fields)
{
    fields("m_current", m_current)("m_next", m_next)("m_arrow", m_arrow);
}

void UICurrentAndNextUpgradeReward::Next::describe(Fields& fields)
{
    Ship::describe(fields);
    fields("gameObject", gameObject)("level", level);
}

void UICurrentAndNextUpgradeReward::Ship::show(int id, eUpgradeRewardType type) const
{
    // Takes the row as ObjectRow, so transport and cargo ships share the same drawing.
    const auto showRow = [this](const ObjectRow& row) {
        GameResourceHelper::instance()->setSprite(icon, row.m_spriteId);
        name.setText(StringHelper::get(row.m_nameId));
    };
    if (type == eUpgradeRewardType::TransportShip)
        showRow(*getRow<TransportShipRow>(id));
    else if (type == eUpgradeRewardType::CargoShip)
        showRow(*getRow<CargoShipRow>(id));
}

void UICurrentAndNextUpgradeReward::showNext(const Ptr<const UpgradeRewardRow>& row)
{
    m_next.gameObject->setActive(row != nullptr);
    m_arrow->setActive(row != nullptr);
    // With both nodes hidden, the old texts may stay as they are.
    if (!row)
        return;
    // The upper end of the row's level range is shown: a max of 20 gives the text for 20.
    m_next.level.setText(StringHelper::toLevel(row->m_levelRanges.max));
    m_next.show(row->m_rewardId, row->m_rewardType);
}

} // namespace orefall
