/*
 * Makes pools from table rows and takes copies out of them. The pops by resource id or model meet
 * in popPath, which makes a missing pool first and then takes the copy, so a callback may run
 * after the call has returned. The effect methods build on these pops and place or play what they
 * get, and do nothing when no copy comes.
 */
#include "app/services/GamePoolHelper.h"

#include "data/tables/GameTableHelper.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/ui/UIHelper.h"

namespace orefall {

REGISTER_COMPONENT(GamePoolHelper);

void GamePoolHelper::initPreload()
{
    for (const auto& row : getRows<ResourceRow>()) {
        // The id is tested first because the pool row is read through it. The last test keeps a
        // second row with the same file name from making its pool again.
        if (row->m_poolId > 0 && getRow<PoolRow>(row->m_poolId)->m_isPreload && !existPool(row->m_filename))
            createPool(*row);
    }
}

void GamePoolHelper::createPool(const ResourceRow& resourceRow, std::function<void()> callback)
{
    createPool(tables().getResourcePath(resourceRow.m_id), resourceRow.m_poolId, std::move(callback));
}

void GamePoolHelper::createPool(const std::string& resPath, int poolId, std::function<void()> callback)
{
    Logx::check(poolId > 0, "Invalid pool id {0}", poolId);
    const auto row = getRow<PoolRow>(poolId);
    PoolHelper::createPool({.resPath = resPath,
                            .initCount = row->m_initCount,
                            .maxCount = row->m_maxCount,
                            .isUi = row->m_isUI,
                            .isAsync = row->m_isAsync,
                            .reallocateCount = row->m_reallocateCount},
                           std::move(callback));
}

void GamePoolHelper::popResource(int resourceId, Pool::PopCallback callback)
{
    const std::string resPath = tables().getResourcePath(resourceId);
    popPath(resPath, getRow<ResourceRow>(resourceId)->m_poolId, std::move(callback));
}

void GamePoolHelper::popUnder(int resourceId, Ref<Node> parent, Pool::PopCallback callback)
{
    // The parent is set before the callback, which therefore finds the copy in place. A missing
    // copy is still passed on, so the caller hears of the failure.
    popResource(resourceId, [parent, callback = std::move(callback)](Ref<PoolObject> copy) {
        if (copy)
            GraphicHelper::setParent(parent, &copy->node());
        callback(copy);
    });
}

void GamePoolHelper::popModel(eResource resourceId, int modelId, Pool::PopCallback callback)
{
    // The pool's settings come from the resource's row and only the path from the model, so all
    // models of a resource share one set of limits.
    const int poolId = getRow<ResourceRow>(toInt(resourceId))->m_poolId;
    popPath(tables().getEntityModelPath(resourceId, modelId), poolId, std::move(callback));
}

void GamePoolHelper::popPath(const std::string& resPath, int poolId, Pool::PopCallback callback)
{
    const std::string poolName = Pool::nameOf(resPath);
    // Holds the name and callback by value, since it may run only when a background load is done.
    const auto popCopy = [this, poolName, callback = std::move(callback)] {
        PoolHelper::pop<PoolObject>(poolName, callback);
    };
    if (existPool(poolName))
        popCopy();
    else
        createPool(resPath, poolId, popCopy);
}

void GamePoolHelper::popHitEffect(int hitEffectId, Vec3 hitPosition)
{
    if (hitEffectId <= 0)
        return;
    pop<PoolParticle>(hitEffectId, [hitPosition](Ref<PoolParticle> effect) {
        if (effect)
            effect->play(hitPosition, PoolParticle::ePlay::AutoDestroy);
    });
}

void GamePoolHelper::popUIExpandMercenarySlotEffect(Ref<Node> positionObject)
{
    popInterfaceParticle(eResource::UIExpandMercenarySlotEffect, positionObject);
}

void GamePoolHelper::popSkillLevelUpEffect(Ref<Node> positionObject)
{
    popInterfaceParticle(eResource::UISkillLevelUpEffect, positionObject);
}

void GamePoolHelper::popLevelUpEffect(Ref<Node> positionObject)
{
    // Taken as a plain PoolObject, so it is only placed here and not told to play.
    pop<PoolObject>(eResource::UILevelUpEffect, [positionObject](Ref<PoolObject> effect) {
        if (effect)
            setParentToLastSafeArea(effect, positionObject);
    });
}

void GamePoolHelper::popInterfaceParticle(eResource resourceId, Ref<Node> positionObject)
{
    pop<PoolParticle>(resourceId, [positionObject](Ref<PoolParticle> effect) {
        if (!effect)
            return;
        // Placed before it plays, so that it starts at the right spot.
        setParentToLastSafeArea(effect, positionObject);
        effect->play(PoolParticle::ePlay::AutoDestroy);
    });
}

void GamePoolHelper::setParentToLastSafeArea(Ref<PoolObject> particle, Ref<Node> positionObject)
{
    const Ref<Node> safeArea = UIHelper::instance()->canvasGroup().getLastSafeArea();
    // The parent comes first and the world position last, so that the change of parent cannot
    // shift the effect away from positionObject. The position is copied once and not followed
    // afterwards.
    UIHelper::setParent(safeArea, &particle->node(), SetParentOption::notFullAndReset());
    particle->node().setPosition(positionObject->position());
}

} // namespace orefall
