/*
 * Puts timed skill effects on characters and takes them off again. Buff::run fills in the buff and
 * hands it to its carrier, update counts its time and asks the carrier for removal, and BuffSystem
 * erases it and calls Dispose. A kind adds its effect after the base run, and undoes a lasting one
 * in its Dispose.
 */
#include "world/combat/skills/Buff.h"

#include "data/enums/UIMessage.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "framework/ui/UIHelper.h"
#include "world/combat/Damage.h"
#include "world/combat/ai/Targeting.h"
#include "world/planet/entities/Character.h"

namespace orefall {

namespace {

/// Orders its carrier, once, to attack the caster.
class BuffProvocation : public Buff {
    void run(const SkillBuffRow& buffRow, Character& caster, Character& target) override
    {
        Buff::run(buffRow, caster, target);
        target.attackToFocusTarget(caster.uuid());
    }
};

/// Shortens the time between its carrier's attacks while it lasts.
class BuffIncAttackSpeed : public Buff {
    void run(const SkillBuffRow& buffRow, Character& caster, Character& target) override
    {
        // The base comes first: where the buff does not stack, BuffSystem::addBuff disposes the
        // old one, which restores the attack time and would wipe out a rate set earlier.
        Buff::run(buffRow, caster, target);
        target.applyAttackTimeRate(1 - buffRow.value());
    }

    void Dispose() override
    {
        if (const Ref<Character> carrier = findLiving(characterUuid()))
            carrier->restoreAttackTime();
        Buff::Dispose();
    }
};

/// Heals its carrier once, by a percentage that grows with the caster's attack power.
class BuffRecovery : public Buff {
    void run(const SkillBuffRow& buffRow, Character& caster, Character& target) override
    {
        Buff::run(buffRow, caster, target);
        const float share = buffRow.value();
        // A share of 0.2 and an attack value of 150 pass 30.
        target.setRecovery(share * caster.getBuffDamage().oriValue);
    }
};

} // namespace

Ptr<Buff> Buff::create(eSkillBuffType buffType)
{
    switch (buffType) {
    case eSkillBuffType::Provocation: return makePtr<BuffProvocation>();
    case eSkillBuffType::IncAttackSpeed: return makePtr<BuffIncAttackSpeed>();
    case eSkillBuffType::Recovery: return makePtr<BuffRecovery>();
    default: return nullptr;
    }
}

void Buff::run(const SkillBuffRow& buffRow, Character& /*castingCharacter*/, Character& targetCharacter)
{
    // The fields are set before addBuff, because BuffSystem compares kinds when it adds a buff and
    // finds it by uuid when it removes one.
    m_uuid = s_uuid.make();
    m_buffType = buffRow.m_buffType;
    m_activeTime = buffRow.m_activeTime;
    m_characterUuid = targetCharacter.uuid();
    targetCharacter.addBuff(shared_from_this(), buffRow.m_isStack);
    UIHelper::instance()->sendMessage(eUIMessage::AddBuff, m_characterUuid, buffRow.m_id, m_uuid);
}

void Buff::update(float dt)
{
    if (m_isRemoved || !m_uuid)
        return;
    m_elapsedTime += dt;
    if (m_elapsedTime < m_activeTime)
        return;
    // Without a living carrier the mark stays unset, and the next update asks again.
    if (const Ref<Character> carrier = findLiving(m_characterUuid)) {
        m_isRemoved = true;
        carrier->removeBuff(m_uuid);
    }
}

void Buff::Dispose()
{
    UIHelper::instance()->sendMessage(eUIMessage::RemoveBuff, m_characterUuid, m_uuid);
}

void BuffSystem::initialize()
{
    m_buffs.clear();
    m_removedBuffUuids.clear();
}

void BuffSystem::update(float dt)
{
    for (const Ptr<Buff>& buff : m_buffs)
        buff->update(dt);
    // Removals are queued, so m_buffs keeps its shape during the loop above. Uuids queued while
    // disposing wait for the next update.
    for (const Uuid uuid : std::exchange(m_removedBuffUuids, {}))
        disposeIf([uuid](const Buff& buff) { return buff.uuid() == uuid; });
}

void BuffSystem::addBuff(Ptr<Buff> buff, bool isStack)
{
    if (!isStack)
        disposeIf([&buff](const Buff& other) { return other.buffType() == buff->buffType(); });
    m_buffs.push_back(std::move(buff));
}

void BuffSystem::disposeIf(const std::function<bool(const Buff&)>& matches)
{
    // Backwards, so an erase shifts only entries already seen; the copied Ptr keeps the buff alive
    // until Dispose is done.
    for (auto i = std::ssize(m_buffs) - 1; i >= 0; --i) {
        if (const Ptr<Buff> buff = m_buffs[i]; matches(*buff)) {
            m_buffs.erase(m_buffs.begin() + i);
            buff->Dispose();
        }
    }
}

} // namespace orefall
