/*
 * Gives game objects their saved identity, health and abilities, with each class describing its
 * base's fields before its own. The uuid is drawn once at initialization, while maximum health and
 * battle power are worked out from the last abilities on every call.
 */
#include "model/LocalMember.h"

#include "model/GameHelper.h"
#include "model/records/PlayerRecords.h"

namespace orefall {

void LocalMember::describe(Fields& fields)
{
    fields("m_id", m_id)("m_uuid", m_uuid);
}

void LocalMember::initialize(int id)
{
    m_id = id;
    m_uuid = LocalUuidData::instance()->makeUuid();
}

void LocalEntityMember::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_health", m_health)("m_entityType", m_entityType);
}

void LocalEntityMember::initialize(int id, eEntity entityType)
{
    initialize(id);
    m_entityType = entityType;
}

void LocalAbilityEntityMember::describe(Fields& fields)
{
    LocalEntityMember::describe(fields);
    fields("m_lastAbilities", m_lastAbilities);
}

int LocalAbilityEntityMember::maxHealth() const
{
    return m_lastAbilities.getIntValue(eAbility::Health);
}

std::int64_t LocalAbilityEntityMember::getBattlePower() const
{
    return GameHelper::getBattlePower(m_lastAbilities);
}

void LocalAbilityEntityMember::restoreHealth()
{
    // Without this test a maximum of 0 would be written as the health, and isDead() counts 0 as
    // dead.
    if (maxHealth() > 0)
        initHealth();
}

} // namespace orefall
