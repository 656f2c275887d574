#pragma once

#include "framework/core/Disposable.h"
#include "framework/core/Singleton.h"
#include "framework/core/Uuid.h"

#include <map>

namespace engine {
class ParticleSystem;
class Template;
} // namespace engine

namespace CorvaneHelper {

/// The root component of a pooled template. Disposing it gives it back to its pool, with its fields as they are.
class PoolObject : public Disposable {
public:
    /// Once, when the pool has made this copy.
    virtual void initializePool(Uuid poolUuid, const std::string& poolName);
    /// At every give-back, the first one right after `initializePool` included.
    virtual void pushRestore();

    const std::string& poolName() const { return m_poolName; }
    Uuid poolUuid() const { return m_poolUuid; }

    /// Moves the whole tree to `layer` until it is given back.
    void setTempLayer(int layer);
    void restoreTempLayer();

protected:
    void onDispose() override;

private:
    std::string m_poolName;
    Uuid m_poolUuid;
    std::optional<int> m_tempLayer;
};

/// A pooled effect. Its particle systems sit on child nodes, which are shown while it plays.
class PoolParticle : public PoolObject {
public:
    /// What happens when the play time is over: nothing, the give-back, or hiding the systems.
    NESTED_ENUM(ePlay, None, AutoDestroy, AutoStop);

    void describe(Fields& fields) override;
    void initializePool(Uuid poolUuid, const std::string& poolName) override;

    void play(Vec3 position, ePlay playType);
    void play(ePlay playType);
    float getPlayTime() const;
    void setActiveParticle(bool isActive);
    void setStartColor(Color color);

protected:
    void onCreate() override;
    void onDispose() override;

    Wait coWaitPlayEnd() const { return seconds(m_playTime); }

    std::vector<Ref<ParticleSystem>> m_particleSystems;

private:
    Routine coAutoStop();
    Routine coAutoDestroy();

    float m_playTime = 0;
};

/// Where a pool's template is and how the pool grows.
struct CreatePoolData {
    std::string resPath;
    int initCount = 1;
    /// Free copies and those out together; negative for no limit.
    int maxCount = -1;
    bool isUi = false;
    /// The template arrives a frame later, and pops wait for it.
    bool isAsync = false;
    /// How many copies are added when a pop finds none free.
    int reallocateCount = 2;
};

/// The copies of one template. The free ones are hidden children of its node; the last given back goes out first.
class Pool : public Disposable {
public:
    using PopCallback = std::function<void(Ref<PoolObject>)>;

    /// A pool's name is the last part of its template's path.
    static std::string nameOf(std::string_view resPath);

    /// Calls back once the first copies exist.
    void initialize(const CreatePoolData& data, std::function<void()> callback = {});
    const std::string& poolName() const { return m_poolName; }
    bool isAsyncLoading() const { return m_isLoading; }
    bool isMaxCount() const;
    bool isExistInstance(const PoolObject& poolObject) const;

    void instantiatePool(int count);
    void reallocatePool() { instantiatePool(m_reallocateCount); }

    /// The copy is shown, and still under the pool's node. It is empty when the pool has none to give.
    void pop(PopCallback callback);
    /// Resets the copy's local position and scale, and ends its routines.
    void push(Ref<PoolObject> poolObject);

protected:
    /// Takes back every copy that is out, without disposing it.
    void onDispose() override;

private:
    void loadResource(const std::string& resPath);
    Routine coInstantiatePoolAsync(CreatePoolData data, std::function<void()> callback);
    Routine coPopAsync(PopCallback callback);
    Ref<PoolObject> takeFreeCopy();
    void stow(PoolObject& poolObject);

    Ptr<const Template> m_object;
    std::vector<Ref<PoolObject>> m_instances;
    std::map<Uuid, Ref<PoolObject>> m_pops;
    UUID m_uuid;
    std::string m_poolName;
    int m_maxCount = -1;
    int m_reallocateCount = 2;
    bool m_isUi = false;
    bool m_isLoading = false;
};

/// Keeps the pools by name, for the whole run.
class PoolHelper : public MonoSingleton<PoolHelper> {
public:
    using CreatePoolData = CorvaneHelper::CreatePoolData;
    template <class T>
    using Callback = std::function<void(Ref<T>)>;

    virtual void initialize() {}
    /// Every pool takes its copies back, and stays.
    virtual void Dispose();
    void disposePool(std::string_view poolName);

    /// A name that is taken keeps its pool.
    void createPool(const CreatePoolData& data, std::function<void()> callback = {});
    Ref<Pool> getPool(std::string_view poolName) const;
    bool existPool(std::string_view poolName) const { return getPool(poolName) != nullptr; }
    bool isAsyncLoading(std::string_view poolName) const;
    /// Also true when there is no such pool.
    bool isMaxCount(std::string_view poolName) const;

    /// Calls back inside this call unless the template is still loading; with none when no copy is to be had. Pass a
    /// component's callback through `bound`.
    template <class T>
    void pop(std::string_view poolName, Callback<T> callback)
    {
        popObject(poolName, [callback = std::move(callback)](Ref<PoolObject> copy) {
            if (callback)
                callback(copy ? copy->node().find<T>() : nullptr);
        });
    }

    template <class P = PoolParticle>
    void popParticle(std::string_view poolName, Vec3 position, PoolParticle::ePlay playType,
                     std::type_identity_t<Callback<P>> callback = {})
    {
        pop<P>(poolName, [=](Ref<P> effect) {
            if (effect)
                effect->play(position, playType);
            if (callback)
                callback(effect);
        });
    }

    /// Leaves an object alone that came from no pool.
    void push(Ref<PoolObject> poolObject);

private:
    void popObject(std::string_view poolName, Pool::PopCallback callback);

    std::vector<Ref<Pool>> m_pools;
    std::map<std::string, Ref<Pool>, std::less<>> m_poolsByName;
};

/// A stack of spare components for one element of the interface. A subclass says how a new one is made.
template <class T>
class LocalPoolHelper : public Component {
public:
    Ref<T> pop(Ref<Node> parent) { return isEmpty() ? createPool(parent) : popPool(parent); }

    void push(Ref<T> spare)
    {
        spare->node().setParent(&node());
        spare->node().setActive(false);
        if (std::find(m_pools.begin(), m_pools.end(), spare) == m_pools.end())
            m_pools.push_back(spare);
    }

    bool isEmpty() const { return m_pools.empty(); }
    /// Leaves the nodes where they are.
    void clear() { m_pools.clear(); }

protected:
    virtual Ref<T> createPool(Ref<Node> /*parent*/) { return nullptr; }

    virtual Ref<T> popPool(Ref<Node> /*parent*/)
    {
        const Ref<T> spare = m_pools.back();
        m_pools.pop_back();
        spare->node().setActive(true);
        return spare;
    }

private:
    std::vector<Ref<T>> m_pools;
};

} // namespace CorvaneHelper
