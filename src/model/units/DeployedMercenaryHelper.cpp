/*
 * Keeps the line-up in two forms that must change together: an array that tells who stands in each
 * slot, and a set that answers `isDeployed` without a scan. Both live in one shared `LineUp`.
 */
#include "model/units/DeployedMercenaryHelper.h"

#include "framework/core/Logx.h"
#include "framework/core/NonMonoSingleton.h"

namespace orefall {

namespace {

struct LineUp : NonMonoSingleton<LineUp> {
    DeployedMercenaryHelper::Slots m_deployedMercenaryList;
    std::set<Uuid> m_deployedMercenaryHash;
};

Uuid& slotAt(int slotIndex)
{
    // A negative index becomes a huge one in the cast, so `at` throws for it as for any index past
    // the end.
    return LineUp::instance()->m_deployedMercenaryList.at(static_cast<std::size_t>(slotIndex));
}

} // namespace

const DeployedMercenaryHelper::Slots& DeployedMercenaryHelper::e_uuids()
{
    return LineUp::instance()->m_deployedMercenaryList;
}

bool DeployedMercenaryHelper::isDeployed(Uuid uuid)
{
    return LineUp::instance()->m_deployedMercenaryHash.contains(uuid);
}

int DeployedMercenaryHelper::getDeployedIndex(Uuid uuid)
{
    const auto slot = std::ranges::find(e_uuids(), uuid);
    return slot == e_uuids().end() ? -1 : static_cast<int>(slot - e_uuids().begin());
}

void DeployedMercenaryHelper::deploy(Uuid uuid, int slotIndex)
{
    slotAt(slotIndex) = uuid;
    deployInHash(uuid);
}

void DeployedMercenaryHelper::deploy(Uuid uuid)
{
    // Empty slots hold the empty uuid, so searching for it finds the first free one. With a full
    // line-up nothing changes.
    if (const int emptySlot = getDeployedIndex(Uuid()); emptySlot >= 0)
        deploy(uuid, emptySlot);
}

void DeployedMercenaryHelper::undeploy(Uuid uuid)
{
    if (const int slotIndex = getDeployedIndex(uuid); slotIndex >= 0)
        slotAt(slotIndex) = Uuid();
    else
        Logx::error("Failed undeploy, faild find uuid {0}", uuid);
    // Runs even when no slot was found, which clears a uuid whose slot was overwritten.
    undeployInHash(uuid);
}

void DeployedMercenaryHelper::undeploy(int slotIndex)
{
    // Empties the slot and passes its former uuid on in one step.
    undeployInHash(std::exchange(slotAt(slotIndex), Uuid()));
}

void DeployedMercenaryHelper::undeployAll()
{
    LineUp::instance()->m_deployedMercenaryList = {};
    LineUp::instance()->m_deployedMercenaryHash.clear();
}

void DeployedMercenaryHelper::deployInHash(Uuid uuid)
{
    if (!LineUp::instance()->m_deployedMercenaryHash.insert(uuid).second)
        Logx::error("Failed deploy, duplicated uuid {0}", uuid);
}

void DeployedMercenaryHelper::undeployInHash(Uuid uuid)
{
    if (LineUp::instance()->m_deployedMercenaryHash.erase(uuid) == 0)
        Logx::error("Failed undeploy, duplicated uuid {0}", uuid);
}

} // namespace orefall
