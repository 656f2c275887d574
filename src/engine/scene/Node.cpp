/*
 * Keeps the shape of the scene tree, the poses in it and the searches through it. A parent's child
 * list owns its nodes, so a move takes the node out with `detach` and hangs it in elsewhere before
 * any hook hears of it. Pose changes only mark the world matrices of the subtree as stale;
 * `worldMatrix` rebuilds them when asked, from the parent's matrix.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine {

namespace {

/// Divides axis by axis; where the divisor is nothing, takes `fallback`.
Vec3 divide(Vec3 value, Vec3 divisor, Vec3 fallback)
{
    // (6, 4, 2) by (2, 0, 1) with the fallback (1, 1, 1) gives (3, 1, 2), so a flattened axis
    // brings no infinity into a pose.
    for (int i = 0; i < 3; ++i)
        value[i] = std::abs(divisor[i]) > 1e-12f ? value[i] / divisor[i] : fallback[i];
    return value;
}

} // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

Node& Node::top()
{
    // Never destroyed: no hook or destructor of the game may run after its statics are gone.
    static Node& top = *[] {
        Node* node = new Node("");
        // Set by hand, as `spreadActivity` takes a node's activity from its parent and this one
        // has none. Were it false, no root could become active.
        node->m_isActive = true;
        return node;
    }();
    return top;
}

Node& Node::createDormant(std::string name, Node& parent)
{
    Node& node = *parent.m_children.emplace_back(new Node(std::move(name)));
    node.m_parent = &parent;
    return node;
}

Ref<Node> Node::create(std::string name, Ref<Node> parent)
{
    Node& node = createDormant(std::move(name), parent ? *parent : top());
    node.m_layer = node.m_parent->m_layer;
    // A new node starts inactive, and this makes it active under an active parent. It has no
    // components yet, so no hook runs.
    node.refreshActivity();
    node.m_parent->announceChildrenChange();
    return &node;
}

Node* Node::findActive(const std::function<bool(const Node&)>& matches)
{
    for (const auto& child : m_children) {
        // Whatever is below an inactive node is inactive too, so the whole branch is skipped.
        if (!child->m_isActive)
            continue;
        if (Node* found = matches(*child) ? child.get() : child->findActive(matches))
            return found;
    }
    return nullptr;
}

Ref<Node> Node::findByName(std::string_view name)
{
    return top().findActive([name](const Node& node) { return node.m_name == name; });
}

Ref<Node> Node::findByTag(std::string_view tag)
{
    return top().findActive([tag](const Node& node) { return node.m_tag == tag; });
}

Ref<Node> Node::findChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    std::vector<const Node*> queue{this};
    // The queue grows while it is read, which gives breadth-first order; an index survives the
    // growth where an iterator would not.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->m_children) {
            if (child->m_name == path.substr(0, slash)) {
                // For "A/B", an A without a B below it does not end the search: later nodes named
                // A are tried as well.
                if (Ref<Node> found = slash == path.npos ? child.get() : child->findChild(path.substr(slash + 1)))
                    return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::walk(eSearch search, const std::function<bool(Component&)>& visit) const
{
    for (const auto& component : m_components) {
        if (!visit(*component))
            return false;
    }
    for (const auto& child : m_children) {
        // Tests the child's own flag, not `isActive`, so that a search begun on a hidden node
        // still reaches what is below it.
        if ((child->m_isActiveSelf || search == eSearch::HiddenToo) && !child->walk(search, visit))
            return false;
    }
    return true;
}

std::string Node::path() const
{
    return parent() ? m_parent->path() + '/' + m_name : m_name;
}

void Node::setLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("{} is no layer", layer));
    m_layer = layer;
}

void Node::setLayerRecursively(int layer)
{
    // Throws for a bad layer at the first node, before anything has changed.
    setLayer(layer);
    for (const auto& child : m_children)
        child->setLayerRecursively(layer);
}

void Node::keepAcrossScenes()
{
    if (parent())
        m_parent->keepAcrossScenes();
    else
        m_isKept = true;
}

Ref<Node> Node::parent() const
{
    return m_parent == &top() ? nullptr : m_parent;
}

// Needs a parent. The caller owns the result and must set `m_parent` again if the node is to live
// on.
std::unique_ptr<Node> Node::detach()
{
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

void Node::setParent(Ref<Node> parent, eKeep keep)
{
    Node& newParent = parent ? *parent : top();
    Node& oldParent = *m_parent;
    if (&newParent == &oldParent)
        return;
    if (newParent.isBelowOrSame(*this))
        throw std::logic_error(path() + " cannot become a child of itself");

    // Must come before `detach`, as the world pose is still read through the old parent. A world
    // scale of 6 under a new parent of scale 2 becomes 3 here; where the new parent's scale is
    // nothing, the local scale stays.
    if (keep == eKeep::WorldPose) {
        const Vec3 scale = divide(worldScale(), newParent.worldScale(), m_scale);
        m_position = newParent.worldToLocal(position());
        m_rotation = normalized(glm::conjugate(newParent.rotation()) * rotation());
        m_scale = scale;
    }
    newParent.m_children.push_back(detach());
    m_parent = &newParent;
    m_keptByLastMove = keep;
    m_isKept = false;
    // Needed even when the local pose is kept: the matrix depends on the parent, and a fresh node
    // under a stale one would be passed over by later invalidations.
    invalidateWorldMatrix();

    announceParentChange();
    oldParent.announceChildrenChange();
    newParent.announceChildrenChange();
    refreshActivity();
}

bool Node::isBelowOrSame(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isBelowOrSame(ancestor));
}

Node& Node::child(int index) const
{
    if (index < 0 || index >= childCount())
        throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
    return *m_children[index];
}

// Handles in a list of its own, so that a caller can move or detach children while walking it.
std::vector<Ref<Node>> Node::children() const
{
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.emplace_back(child.get());
    return children;
}

int Node::siblingIndex() const
{
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index)
{
    Node& parent = *m_parent;
    // `setAsLastSibling` passes the largest int and relies on this clamp.
    index = std::clamp(index, 0, parent.childCount() - 1);
    if (index == siblingIndex())
        return;
    std::unique_ptr<Node> self = detach();
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    parent.m_children.insert(parent.m_children.begin() + index, std::move(self));
    m_parent = &parent;
    announceParentChange();
    parent.announceChildrenChange();
}

void Node::announceParentChange()
{
    // Goes by index and reads the size anew each time, as a hook may add components to this node.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        guarded([&] { m_components[i]->onParentChanged(); });
}

void Node::announceChildrenChange()
{
    for (std::size_t i = 0; i < m_components.size(); ++i)
        guarded([&] { m_components[i]->onChildrenChanged(); });
}

void Node::invalidateWorldMatrix()
{
    // A stale node has only stale children.
    if (std::exchange(m_isMatrixStale, true))
        return;
    for (const auto& child : m_children)
        child->invalidateWorldMatrix();
}

const Mat4& Node::worldMatrix() const
{
    if (m_isMatrixStale) {
        const glm::mat3 turn = glm::mat3_cast(m_rotation);
        // The columns are the turned axes times their scales: a point is scaled first, then
        // turned, then moved.
        const Mat4 local(Vec4(turn[0] * m_scale.x, 0), Vec4(turn[1] * m_scale.y, 0), Vec4(turn[2] * m_scale.z, 0),
                         Vec4(m_position, 1));
        // Asking the parent refreshes everything above first, so no fresh node is left below a
        // stale one.
        m_worldMatrix = m_parent ? m_parent->worldMatrix() * local : local;
        m_isMatrixStale = false;
    }
    return m_worldMatrix;
}

void Node::setLocalPosition(Vec3 position)
{
    m_position = position;
    invalidateWorldMatrix();
}

void Node::setLocalRotation(Quat rotation)
{
    // The conjugate stands in for the inverse elsewhere, which holds only for unit rotations.
    m_rotation = normalized(rotation);
    invalidateWorldMatrix();
}

void Node::setLocalScale(Vec3 scale)
{
    m_scale = scale;
    invalidateWorldMatrix();
}

void Node::resetLocalPose()
{
    setLocalPosition(Vec3(0));
    setLocalRotation(noRotation);
    setLocalScale(Vec3(1));
}

Quat Node::rotation() const
{
    return m_parent ? m_parent->rotation() * m_rotation : m_rotation;
}

Vec3 Node::worldScale() const
{
    return m_parent ? m_parent->worldScale() * m_scale : m_scale;
}

void Node::setPosition(Vec3 position)
{
    setLocalPosition(m_parent->worldToLocal(position));
}

void Node::setRotation(Quat rotation)
{
    setLocalRotation(glm::conjugate(m_parent->rotation()) * normalized(rotation));
}

void Node::lookAt(Vec3 target, Vec3 up)
{
    if (const Vec3 direction = normalized(target - position()); direction != Vec3(0))
        setRotation(lookRotation(direction, up));
}

// Undoes one level at a time from the root down, as a matrix with a zero scale has no inverse.
// With a root at x = 10 of scale 2 and this node at x = 1 in it, unscaled, world x = 16 becomes 3
// in the root and 2 here.
Vec3 Node::worldToLocal(Vec3 point) const
{
    if (!m_parent)
        return point;
    return divide(glm::conjugate(m_rotation) * (m_parent->worldToLocal(point) - m_position), m_scale, Vec3(0));
}

} // namespace engine
