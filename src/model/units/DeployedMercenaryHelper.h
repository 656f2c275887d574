#pragma once

#include "data/Define.h"
#include "framework/Framework.h"
#include "framework/core/Uuid.h"

#include <array>

namespace orefall {

/// The line-up of the next battle: which mercenary stands in which slot. It is never saved.
class DeployedMercenaryHelper {
public:
    /// An empty slot holds the empty uuid.
    using Slots = std::array<Uuid, Define::MAX_DEPLOY_MERCENARY_COUNT>;

    static void initialize() { undeployAll(); }

    static const Slots& e_uuids();
    static bool isDeployed(Uuid uuid);
    /// -1 when no slot holds it.
    static int getDeployedIndex(Uuid uuid);

    /// Empty the slot first: whoever stood there would still count as deployed.
    static void deploy(Uuid uuid, int slotIndex);
    /// Into the first empty slot, if there is one.
    static void deploy(Uuid uuid);
    static void undeploy(Uuid uuid);
    static void undeploy(int slotIndex);
    static void undeployAll();

private:
    static void deployInHash(Uuid uuid);
    static void undeployInHash(Uuid uuid);
};

} // namespace orefall
