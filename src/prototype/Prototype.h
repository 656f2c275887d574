#pragma once

#include "engine/scene/Template.h"
#include "framework/Framework.h"

/// Early experiments and developer's tools. The game uses none of them; they act when a scene places them.
namespace prototype {

using namespace orefall;

inline Ref<Node> spawn(const Ptr<const Template>& what, Vec3 position, Quat rotation = noRotation)
{
    const Ref<Node> copy = what->instantiate();
    copy->setPosition(position);
    copy->setRotation(rotation);
    return copy;
}

} // namespace prototype
