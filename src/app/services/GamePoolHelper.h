#pragma once

#include "data/enums/Resource.h"
#include "framework/core/Args.h"
#include "framework/resources/Pool.h"

namespace orefall {

struct ResourceRow;

/// Pools by resource id, given as an int or an `eResource`. A pool is made at its first pop, from its resource's row.
class GamePoolHelper : public DerivedSingleton<GamePoolHelper, PoolHelper> {
public:
    void initialize() override { initPreload(); }

    void createPool(const ResourceRow& resourceRow, std::function<void()> callback = {});
    void createPool(const std::string& resPath, int poolId, std::function<void()> callback = {});

    /// Calls back inside this call unless the pool loads in the background; with none when no copy is to be had.
    template <class T>
    void pop(EnumKey resourceId, std::type_identity_t<Callback<T>> callback)
    {
        popResource(resourceId.value, typed<T>(std::move(callback)));
    }

    /// The same, with the copy put at the origin of `parent` first.
    template <class T>
    void pop(EnumKey resourceId, Ref<Node> parent, std::type_identity_t<Callback<T>> callback)
    {
        popUnder(resourceId.value, parent, typed<T>(std::move(callback)));
    }

    /// One resource serves a pool for each model of its kind.
    template <class T>
    void popEntityModel(eResource resourceId, int modelId, std::type_identity_t<Callback<T>> callback)
    {
        popModel(resourceId, modelId, typed<T>(std::move(callback)));
    }

    /// Nothing for an id of 0 or less.
    void popHitEffect(int hitEffectId, Vec3 hitPosition);

    // Each plays over the whole interface, where `positionObject` is, and gives itself back.
    void popUIExpandMercenarySlotEffect(Ref<Node> positionObject);
    void popLevelUpEffect(Ref<Node> positionObject);
    void popSkillLevelUpEffect(Ref<Node> positionObject);

    static void setParentToLastSafeArea(Ref<PoolObject> particle, Ref<Node> positionObject);

private:
    template <class T>
    static Pool::PopCallback typed(Callback<T> callback)
    {
        return [callback = std::move(callback)](Ref<PoolObject> copy) {
            if (callback)
                callback(copy ? copy->node().find<T>() : nullptr);
        };
    }

    void initPreload();
    void popResource(int resourceId, Pool::PopCallback callback);
    void popUnder(int resourceId, Ref<Node> parent, Pool::PopCallback callback);
    void popModel(eResource resourceId, int modelId, Pool::PopCallback callback);
    void popPath(const std::string& resPath, int poolId, Pool::PopCallback callback);
    void popInterfaceParticle(eResource resourceId, Ref<Node> positionObject);
};

} // namespace orefall
