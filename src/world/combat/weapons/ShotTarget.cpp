/*
 * Holds the id of a character instead of a reference to it, and looks that id up afresh at each
 * call.
 */
#include "world/combat/weapons/ShotTarget.h"

#include "world/combat/ai/Targeting.h"
#include "world/planet/entities/Character.h"

namespace orefall {

ShotTarget::ShotTarget(Ref<Character> character) : m_uuid(character ? character->uuid() : Uuid()) {}

Ref<Character> ShotTarget::get() const
{
    return findCharacter(m_uuid);
}

Ref<Character> ShotTarget::living() const
{
    return findLiving(m_uuid);
}

} // namespace orefall
