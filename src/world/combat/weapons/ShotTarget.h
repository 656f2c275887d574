#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Uuid.h"

namespace orefall {

class Character;

/// The character that a shot is meant for. It never becomes whoever takes that body from the pool next.
class ShotTarget {
public:
    ShotTarget() = default;
    ShotTarget(Ref<Character> character);

    /// Empty once it has been removed.
    Ref<Character> get() const;
    /// Empty once it is dead, too.
    Ref<Character> living() const;

private:
    Uuid m_uuid;
};

} // namespace orefall
