// The half of Node that runs hooks: activation and destruction. A hook may change the tree in any way, so nothing here
// holds an iterator across one. Memory is freed only between frames' hooks, so plain references stay good.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

struct Doom {
    Ref<Node> node;
    double time = 0;
};

std::vector<Doom> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

} // namespace

Component& Node::attach(std::unique_ptr<Component> component)
{
    component->m_node = this;
    return *m_components.emplace_back(std::move(component));
}

Component& Node::add(std::unique_ptr<Component> component)
{
    Component& added = attach(std::move(component));
    added.createIfActive();
    added.refreshLiveness();
    return added;
}

void Node::setActive(bool isActive)
{
    if (std::exchange(m_isActiveSelf, isActive) == isActive)
        return;
    m_parent->announceChildrenChange();
    refreshActivity();
}

void Node::refreshActivity()
{
    std::vector<Ref<Component>> affected;
    spreadActivity(affected);
    runActivityHooks(affected);
}

void Node::spreadActivity(std::vector<Ref<Component>>& affected)
{
    const bool isActive = m_isActiveSelf && m_parent->m_isActive;
    if (std::exchange(m_isActive, isActive) == isActive)
        return;
    for (const auto& component : m_components)
        affected.emplace_back(component.get());
    for (const auto& child : m_children)
        child->spreadActivity(affected);
}

void Node::runActivityHooks(const std::vector<Ref<Component>>& affected)
{
    for (const auto& component : affected) {
        if (!component->node().isActive())
            component->stopAllRoutines();
    }
    for (const auto& component : affected)
        component->createIfActive();
    for (const auto& component : affected)
        component->refreshLiveness();
}

void Node::dissolveIntoRoots()
{
    std::vector<Ref<Component>> affected;
    for (const Ref<Node>& child : children()) {
        top().m_children.push_back(child->detach());
        child->m_parent = &top();
        child->invalidateWorldMatrix();
        child->spreadActivity(affected);
    }
    const std::unique_ptr<Node> self = detach();
    runActivityHooks(affected);
}

void Node::destroy(float delay)
{
    doomedNodes.push_back({this, Time::now() + std::max(delay, 0.0f)});
    if (delay <= 0 && !std::exchange(m_isDoomed, true))
        m_parent->announceChildrenChange();
}

void Node::destroyComponent(Component& component)
{
    doomedComponents.emplace_back(&component);
}

bool Node::isDoomed() const
{
    return m_isDoomed || (m_parent && m_parent->isDoomed());
}

void Node::destroyDoomed()
{
    for (const auto& component : std::exchange(doomedComponents, {})) {
        if (Component* doomed = component.get()) {
            endComponent(*doomed);
            std::erase_if(doomed->node().m_components, [doomed](const auto& own) { return own.get() == doomed; });
        }
    }

    // Destroy hooks may doom more nodes, which makes the list grow.
    std::vector<Ref<Node>> ended;
    for (std::size_t i = 0; i < doomedNodes.size(); ++i) {
        if (const Doom doom = doomedNodes[i]; doom.node && doom.time <= Time::now())
            doom.node->endSubtree(ended);
    }
    release(std::move(ended));
    std::erase_if(doomedNodes, [](const Doom& doom) { return !doom.node; });
}

void Node::destroyRoots(bool isKeptToo)
{
    std::vector<Ref<Node>> ended;
    for (const Ref<Node>& root : roots()) {
        // Tested only now: an earlier root's destroy hook may have put this one back into its pool.
        if (!root->parent() && (isKeptToo || !root->m_isKept))
            root->endSubtree(ended);
    }
    release(std::move(ended));
}

bool Node::endComponent(Component& component)
{
    if (std::exchange(component.m_isEnded, true))
        return false;
    component.stopAllRoutines();
    component.refreshLiveness();
    if (component.m_isCreated)
        guarded([&] { component.onDestroy(); });
    return true;
}

// Parents first, so that their hooks can save a child. Returns whether there was anything left to end.
bool Node::endSubtree(std::vector<Ref<Node>>& ended)
{
    bool didEnd = !std::exchange(m_isEnded, true);
    if (didEnd) {
        m_isDoomed = true;
        ended.emplace_back(this);
    }
    for (std::size_t i = 0; i < m_components.size(); ++i)
        didEnd |= endComponent(*m_components[i]);
    for (const Ref<Node>& child : children()) {
        if (child->m_parent == this && !child->m_isEnded)
            didEnd |= child->endSubtree(ended);
    }
    return didEnd;
}

void Node::release(std::vector<Ref<Node>> ended)
{
    // A late hook may have hung something new on a node that had already ended.
    for (bool isSettled = false; !isSettled;) {
        isSettled = true;
        for (std::size_t i = 0; i < ended.size(); ++i)
            isSettled &= !ended[i]->endSubtree(ended);
    }

    std::vector<std::unique_ptr<Node>> owned;
    std::vector<Ref<Node>> bereaved;
    for (const Ref<Node>& handle : ended) {
        Node& node = *handle;
        if (!node.m_parent->m_isEnded) {
            bereaved.emplace_back(node.m_parent);
            owned.push_back(node.detach());
        }
        node.retire();
        for (const auto& component : node.m_components)
            component->retire();
    }
    owned.clear();
    for (const Ref<Node>& parent : bereaved)
        parent->announceChildrenChange();
}

} // namespace engine
