#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace orefall {

/// The ball around a body on which hits land.
class HitRegion : public Component {
public:
    void describe(Fields& fields) override;

    /// The point that faces the attacker, a little higher or lower at random.
    Vec3 getHitPosition(Vec3 attackPosition) const;

private:
    Ref<Node> m_radius;
    Ref<Node> m_height;
};

} // namespace orefall
