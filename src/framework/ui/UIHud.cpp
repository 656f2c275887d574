/*
 * Keeps HUD elements over the scene nodes they follow and records them for disposal. `initialize`
 * starts a routine that places the HUD once a frame, then registers it with the `UIHudHelper`. The
 * helper holds one container per HUD class, and each container finds its HUDs by instance id.
 * `onDispose` goes the other way, stopping the routines before the HUD is unregistered.
 */
#include "framework/ui/UIHud.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIHud);

namespace {

std::string aliasOf(const UIHud& hud)
{
    // `typeid` on the reference gives the class of the actual object, so a derived HUD gets its
    // own container, and registering and unregistering arrive at the same one.
    return typeName(typeid(hud));
}

} // namespace

void UIHud::describe(Fields& fields)
{
    fields("m_localOffset", m_localOffset);
}

void UIHud::initialize(Ref<Node> positionObject, Ref<Canvas> canvas, Ref<Camera> camera, bool isCheckParentBound)
{
    startSyncPosition(positionObject, canvas, camera, isCheckParentBound);
    UIHelper::instance()->hudHelper().regist(this);
}

void UIHud::startSyncPosition(Ref<Node> positionObject, Ref<Canvas> canvas, Ref<Camera> camera, bool isCheckParentBound)
{
    // Stops the earlier routine first, so that two never move the node at once. This also ends the
    // following when the new target is null.
    stopSyncPosition();
    if (!positionObject)
        return;
    m_positionObject = positionObject;
    node().setLocalScale(positionObject->localScale());
    m_coSyncPosition = startRoutine(coSyncPosition(canvas, camera, isCheckParentBound));
}

Routine UIHud::coSyncPosition(Ref<Canvas> canvas, Ref<Camera> camera, bool isCheckParentBound)
{
    while (m_positionObject) {
        UIHelper::worldToCanvasPosition(camera, &canvas->rect(), m_positionObject->position(), &RectNode::of(node()));
        // The offset is added before the bounds are applied, so it cannot push the HUD out of its
        // parent, and `updateSyncPosition` runs after both.
        node().setLocalPosition(node().localPosition() + m_localOffset);
        if (isCheckParentBound)
            keepInsideParent();
        updateSyncPosition(m_positionObject);
        // Only then have walkers and the camera made this frame's move.
        co_await endOfFrame();
    }
}

void UIHud::keepInsideParent()
{
    const Vec2 reach = (RectNode::of(*node().parent()).size() - RectNode::of(node()).size()) / 2.0f;
    Vec3 position = node().localPosition();
    // A HUD 200 wide in a parent 1000 wide may move from -400 to 400. For a HUD larger than its
    // parent the reach is negative, which `std::clamp` does not allow; this form still gives one
    // of the two edges.
    for (const int axis : {0, 1})
        position[axis] = position[axis] < -reach[axis] ? -reach[axis] : std::min(position[axis], reach[axis]);
    node().setLocalPosition(position);
}

void UIHud::onDispose()
{
    stopAllRoutines();
    // At a scene change the registry has let go of it before its owner does.
    if (!node().isDoomed())
        UIHelper::instance()->hudHelper().unregist(this, true);
}

void UIHudContainer::regist(UIHud& hud)
{
    Logx::check(m_hudes.emplace(hud.instanceId(), &hud).second, "Duplicated hud key {0}", hud.instanceId());
}

void UIHudContainer::unregist(std::uint64_t instanceId, bool isDestroy)
{
    // The entry leaves the map before its node is destroyed, and a HUD that is already gone is
    // only removed.
    const auto entry = m_hudes.extract(instanceId);
    if (Logx::check(!entry.empty(), "Failed find hud key {0}", instanceId) && isDestroy && entry.mapped())
        entry.mapped()->node().destroy();
}

void UIHudContainer::Dispose()
{
    // Starts from `begin()` each time, as `unregist` removes the entry that an iterator would
    // stand on.
    while (!m_hudes.empty())
        unregist(m_hudes.begin()->first, true);
}

void UIHudHelper::regist(Ref<UIHud> hud)
{
    if (!Logx::check(static_cast<bool>(hud), "hud is null"))
        return;
    Ptr<UIHudContainer>& container = m_containers[aliasOf(*hud)];
    // `operator[]` has just added an empty pointer for a class seen for the first time.
    if (!container)
        container = makePtr<UIHudContainer>();
    container->regist(*hud);
}

void UIHudHelper::unregist(Ref<UIHud> hud, bool isDestroy)
{
    if (!Logx::check(static_cast<bool>(hud), "hud is null"))
        return;
    if (const Ptr<UIHudContainer> container = find(aliasOf(*hud)))
        container->unregist(hud.instanceId(), isDestroy);
    else
        Logx::error("Failed find alias {0}", aliasOf(*hud));
}

Ptr<UIHudContainer> UIHudHelper::find(std::string_view alias) const
{
    Logx::check(!alias.empty(), "Invalid alias");
    const auto found = m_containers.find(alias);
    return found != m_containers.end() ? found->second : nullptr;
}

void UIHudHelper::Dispose()
{
    // Swapping the map out first means that calls back into the helper during the destruction
    // cannot change the map being walked.
    for (const auto& [alias, container] : std::exchange(m_containers, {}))
        container->Dispose();
}

} // namespace CorvaneHelper
