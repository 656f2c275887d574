/*
 * Lends out copies of templates and takes them back for reuse. PoolHelper looks a Pool up by name,
 * and the Pool moves its copies between m_instances, a stack of free ones, and m_pops, a map of
 * those in use keyed by the uuid they got when made. Disposing a PoolObject leads through
 * PoolHelper::push to Pool::push and stow, the path that fresh copies also take to the stack.
 * While an asynchronous pool has m_isLoading set, its pops wait. PoolParticle adds effects that
 * can hide themselves or go back when their play time is over.
 */
#include "framework/resources/Pool.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/graphics/GraphicHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(PoolObject);

void PoolObject::initializePool(Uuid poolUuid, const std::string& poolName)
{
    Logx::check(!poolName.empty(), "poolName is null or empty");
    m_poolUuid = poolUuid;
    m_poolName = poolName;
}

void PoolObject::pushRestore()
{
    restoreTempLayer();
}

void PoolObject::setTempLayer(int layer)
{
    // A second call before the restore keeps the layer saved by the first. Going from 0 to 5 and
    // then to 7 still restores 0.
    m_tempLayer = m_tempLayer.value_or(node().layer());
    node().setLayerRecursively(layer);
}

void PoolObject::restoreTempLayer()
{
    // The exchange empties m_tempLayer, so pushRestore changes nothing for a copy whose layer was
    // not moved.
    if (const std::optional<int> layer = std::exchange(m_tempLayer, std::nullopt))
        node().setLayerRecursively(*layer);
}

void PoolObject::onDispose()
{
    // The pool singleton may already be gone when this runs, and then there is nothing to give the
    // copy back to.
    if (!PoolHelper::isNullInstance())
        PoolHelper::instance()->push(this);
}

REGISTER_COMPONENT(PoolParticle);

void PoolParticle::describe(Fields& fields)
{
    PoolObject::describe(fields);
    fields("m_particleSystems", m_particleSystems);
}

void PoolParticle::onCreate()
{
    setActiveParticle(false);
}

void PoolParticle::initializePool(Uuid poolUuid, const std::string& poolName)
{
    PoolObject::initializePool(poolUuid, poolName);
    // Measured once per copy; coWaitPlayEnd uses this stored value for each later play.
    m_playTime = getPlayTime();
}

void PoolParticle::play(Vec3 position, ePlay playType)
{
    node().setPosition(position);
    play(playType);
}

void PoolParticle::play(ePlay playType)
{
    setActiveParticle(true);
    // AutoStop only hides the systems, so the copy stays in m_pops until its user gives it back.
    // None starts no routine at all.
    if (playType == ePlay::AutoStop)
        startRoutine(coAutoStop());
    else if (playType == ePlay::AutoDestroy)
        startRoutine(coAutoDestroy());
}

float PoolParticle::getPlayTime() const
{
    return GraphicHelper::getParticlePlayTime(m_particleSystems);
}

void PoolParticle::setActiveParticle(bool isActive)
{
    for (const Ref<ParticleSystem>& system : m_particleSystems)
        system->node().setActive(isActive);
}

void PoolParticle::setStartColor(Color color)
{
    for (const Ref<ParticleSystem>& system : m_particleSystems)
        system->setStartColor(color);
}

void PoolParticle::onDispose()
{
    setActiveParticle(false);
    PoolObject::onDispose();
}

Routine PoolParticle::coAutoStop()
{
    co_await coWaitPlayEnd();
    setActiveParticle(false);
}

Routine PoolParticle::coAutoDestroy()
{
    co_await coWaitPlayEnd();
    Dispose();
}

std::string Pool::nameOf(std::string_view resPath)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // "effects/Hit" gives "Hit", and "Hit" stays "Hit".
    return std::string(resPath.substr(resPath.rfind('/') + 1));
}

void Pool::initialize(const CreatePoolData& data, std::function<void()> callback)
{
    Logx::check(!data.resPath.empty(), "resPath is null or empty");
    Logx::check(data.initCount >= 0, "Invalid initCount {0}", data.initCount);
    m_poolName = nameOf(data.resPath);
    m_maxCount = data.maxCount;
    m_isUi = data.isUi;
    m_reallocateCount = data.reallocateCount;

    // The asynchronous way comes through here twice: coInstantiatePoolAsync waits a frame, clears
    // isAsync and calls initialize again, which then loads and fills the pool below.
    if (data.isAsync) {
        startRoutine(coInstantiatePoolAsync(data, std::move(callback)));
        return;
    }
    loadResource(data.resPath);
    instantiatePool(data.initCount);
    if (callback)
        callback();
}

void Pool::loadResource(const std::string& resPath)
{
    m_object = Template::find(resPath);
    Logx::check(m_object != nullptr, "Failed load resource {0}", resPath);
}

// Takes data by value, because the routine goes on after the caller's reference may have ended.
Routine Pool::coInstantiatePoolAsync(CreatePoolData data, std::function<void()> callback)
{
    m_isLoading = true;
    co_await nextFrame();
    m_isLoading = false;
    data.isAsync = false;
    initialize(data, std::move(callback));
}

bool Pool::isMaxCount() const
{
    // With a limit of 5, three free copies and two in use make the pool full. The signed ssize
    // keeps the comparison with the int limit free of unsigned conversion.
    return m_maxCount >= 0 && std::ssize(m_instances) + std::ssize(m_pops) >= m_maxCount;
}

bool Pool::isExistInstance(const PoolObject& poolObject) const
{
    return std::ranges::any_of(m_instances,
                               [&](const auto& copy) { return copy.instanceId() == poolObject.instanceId(); });
}

void Pool::instantiatePool(int count)
{
    if (!m_object) {
        Logx::warn("failed instantiatePool, m_object is null {0}", m_poolName);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Tested before each copy, so a pool of 4 with a limit of 5 that is asked for 2 more gets
        // one and then the warning.
        if (isMaxCount()) {
            Logx::warn("pool is maxcount, pool name {0}, max count {1}", m_poolName, m_maxCount);
            return;
        }
        const Ref<Node> root = m_object->instantiate();
        root->setName(m_poolName);
        const Ref<PoolObject> copy = root->find<PoolObject>();
        if (!Logx::check(copy != nullptr, "Failed find PoolObject Component in {0}", m_poolName)) {
            root->destroy();
            return;
        }
        // Must come before push, since stow erases from m_pops by the copy's uuid.
        copy->initializePool(m_uuid.make(), m_poolName);
        push(copy);
    }
}

void Pool::pop(PopCallback callback)
{
    if (m_isLoading) {
        startRoutine(coPopAsync(std::move(callback)));
        return;
    }
    const Ref<PoolObject> copy = takeFreeCopy();
    if (copy) {
        // Entered before the copy is shown, so that a give-back set off by the activation finds
        // the entry to erase.
        if (!m_pops.emplace(copy->poolUuid(), copy).second)
            Logx::warn("Failed add pop, already exist {0}, {1}", copy->poolName(), copy->poolUuid());
        copy->node().setActive(true);
    }
    if (callback)
        callback(copy);
}

// Drops dead copies from the top of the stack, grows the pool if nothing is left, and takes the
// top one. Dead copies further down are met when they reach the top.
Ref<PoolObject> Pool::takeFreeCopy()
{
    // A copy's last user may have destroyed it after giving it back.
    while (!m_instances.empty() && (!m_instances.back() || m_instances.back()->node().isDoomed()))
        m_instances.pop_back();
    if (m_instances.empty())
        reallocatePool();
    // Still empty when the limit is reached, the template is missing, or reallocateCount is 0.
    if (m_instances.empty())
        return nullptr;
    const Ref<PoolObject> copy = m_instances.back();
    m_instances.pop_back();
    return copy;
}

Routine Pool::coPopAsync(PopCallback callback)
{
    co_await until([this] { return !m_isLoading; });
    pop(std::move(callback));
}

// An exception from stow is logged and goes no further, so the loops in instantiatePool and
// onDispose carry on with their next copy.
void Pool::push(Ref<PoolObject> poolObject)
{
    if (!Logx::check(poolObject != nullptr, "Failed push, poolObject.transform is null : {0}", m_poolName))
        return;
    try {
        stow(*poolObject);
    } catch (const std::exception& failure) {
        Logx::error("Error Pool push {0}", m_poolName);
        Logx::exception(failure);
    }
}

void Pool::stow(PoolObject& poolObject)
{
    // An element of the interface must not take its canvas's turn with it.
    Node& root = poolObject.node();
    root.setParent(&node(), m_isUi ? Node::eKeep::LocalPose : Node::eKeep::WorldPose);
    // Position and scale are relative to the parent, so they are reset after the move under the
    // pool's node.
    root.setLocalPosition(Vec3(0));
    root.setLocalScale(Vec3(1));
    poolObject.pushRestore();
    poolObject.stopAllRoutines();
    root.setActive(false);

    // Giving a copy back twice must not stack it twice, or two pops would hand the same copy to
    // two users.
    if (!isExistInstance(poolObject))
        m_instances.push_back(&poolObject);
    m_pops.erase(poolObject.poolUuid());
}

void Pool::onDispose()
{
    // Copied: giving one copy back may give back others.
    for (const auto& [uuid, copy] : std::map(m_pops)) {
        if (!copy) {
            Logx::warn("Failed dispose push pool, {0} is null", m_poolName);
            m_pops.erase(uuid);
        } else if (m_pops.contains(uuid)) {
            // The push erases the entry through stow. A uuid that has already left m_pops was
            // given back by an earlier turn of this loop and is skipped.
            push(copy);
        }
    }
    Logx::check(m_pops.empty(), "Invalid last pool count is {0}", m_pops.size());
}

REGISTER_COMPONENT(PoolHelper);

void PoolHelper::Dispose()
{
    // Walks a copy of the list, so a pool created while another is being disposed cannot
    // invalidate the iteration.
    for (const Ref<Pool>& pool : std::vector(m_pools))
        pool->Dispose();
}

void PoolHelper::disposePool(std::string_view poolName)
{
    if (const Ref<Pool> pool = getPool(poolName))
        pool->Dispose();
}

void PoolHelper::createPool(const CreatePoolData& data, std::function<void()> callback)
{
    Logx::check(data.initCount > 0, "Invalid create pool initCount {0}", data.initCount);
    const std::string poolName = Pool::nameOf(data.resPath);
    // Names come from the last part of the path, so "a/Hit" and "b/Hit" collide and the second is
    // refused. The callback still runs, so a caller waiting for it can go on.
    if (!Logx::check(!existPool(poolName), "Failed createPool, {0} is already exist", poolName)) {
        if (callback)
            callback();
        return;
    }
    const Ref<Pool> pool = Node::create(data.resPath, &node())->add<Pool>();
    // Registered before initialize, so that its callback can already pop by name and pops during
    // an asynchronous load find the pool to wait on.
    m_pools.push_back(pool);
    m_poolsByName.emplace(poolName, pool);
    pool->initialize(data, std::move(callback));
}

Ref<Pool> PoolHelper::getPool(std::string_view poolName) const
{
    Logx::check(!poolName.empty(), "pool name is null or empty");
    const auto found = m_poolsByName.find(poolName);
    return found == m_poolsByName.end() ? nullptr : found->second;
}

bool PoolHelper::isAsyncLoading(std::string_view poolName) const
{
    const Ref<Pool> pool = getPool(poolName);
    return pool && pool->isAsyncLoading();
}

bool PoolHelper::isMaxCount(std::string_view poolName) const
{
    const Ref<Pool> pool = getPool(poolName);
    return !pool || pool->isMaxCount();
}

void PoolHelper::popObject(std::string_view poolName, Pool::PopCallback callback)
{
    if (const Ref<Pool> pool = getPool(poolName))
        pool->pop(std::move(callback));
    else
        callback(nullptr);
}

void PoolHelper::push(Ref<PoolObject> poolObject)
{
    if (!Logx::check(poolObject != nullptr, "poolObject is null"))
        return;
    if (const auto found = m_poolsByName.find(poolObject->poolName()); found != m_poolsByName.end())
        found->second->push(poolObject);
}

} // namespace CorvaneHelper
