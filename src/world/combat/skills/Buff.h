#pragma once

#include "data/enums/Unit.h"
#include "framework/core/Uuid.h"

namespace orefall {

class Character;
struct SkillBuffRow;

/// A timed effect of a skill on one character.
class Buff : public std::enable_shared_from_this<Buff> {
public:
    /// Empty for `None`.
    static Ptr<Buff> create(eSkillBuffType buffType);
    virtual ~Buff() = default;

    /// Puts the buff on the target and tells the interface.
    virtual void run(const SkillBuffRow& buffRow, Character& castingCharacter, Character& targetCharacter);
    /// Asks its living carrier to remove it once its time is up.
    void update(float dt);
    virtual void Dispose();

    eSkillBuffType buffType() const { return m_buffType; }
    Uuid uuid() const { return m_uuid; }
    Uuid characterUuid() const { return m_characterUuid; }

    /// Numbers the buffs; each planet scene starts it anew.
    static inline UUID s_uuid;

private:
    eSkillBuffType m_buffType = eSkillBuffType::None;
    float m_activeTime = 0;
    Uuid m_uuid;
    float m_elapsedTime = 0;
    Uuid m_characterUuid;
    bool m_isRemoved = false;
};

/// The buffs that one character carries.
class BuffSystem {
public:
    /// Drops them without disposing them.
    void initialize();
    void update(float dt);
    /// One that does not stack ends all others of its kind.
    void addBuff(Ptr<Buff> buff, bool isStack);
    /// At the end of the next update.
    void removeBuff(Uuid buffUuid) { m_removedBuffUuids.push_back(buffUuid); }

    const std::vector<Ptr<Buff>>& buffs() const { return m_buffs; }

private:
    void disposeIf(const std::function<bool(const Buff&)>& matches);

    std::vector<Ptr<Buff>> m_buffs;
    std::vector<Uuid> m_removedBuffUuids;
};

} // namespace orefall
