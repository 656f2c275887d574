#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// One object of the scene tree: a pose, ordered children and components. The tree owns it; all else holds a `Ref`.
class Node final : public Object {
public:
    enum class eKeep { WorldPose, LocalPose };
    enum class eSearch { ActiveOnly, HiddenToo };

    static Ref<Node> create(std::string name, Ref<Node> parent = nullptr);
    /// The first active node, in tree order.
    static Ref<Node> findByName(std::string_view name);
    static Ref<Node> findByTag(std::string_view tag);
    /// The first active component of that class anywhere.
    template <class T>
    static Ref<T> findAnywhere()
    {
        return top().findInChildren<T>();
    }
    static std::vector<Ref<Node>> roots() { return top().children(); }

    ~Node() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// "Root/Child/This".
    std::string path() const;
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    /// 0 to 31.
    int layer() const { return m_layer; }
    void setLayer(int layer);
    void setLayerRecursively(int layer);

    bool isActiveSelf() const { return m_isActiveSelf; }
    /// Whether this node and all above it are active.
    bool isActive() const { return m_isActive; }
    /// Runs the created, enabled or disabled hooks of the whole subtree before it returns.
    void setActive(bool isActive);

    /// Takes the subtree at the end of the frame, or of the frame in which `delay` scaled seconds have passed.
    void destroy(float delay = 0);
    /// Whether this node or one above it goes at the end of this frame. Such a node is neither laid out nor drawn.
    bool isDoomed() const;
    /// Makes the root above this node survive scene loads.
    void keepAcrossScenes();
    bool isKeptAcrossScenes() const { return m_isKept; }

    /// Empty for a root.
    Ref<Node> parent() const;
    /// Becomes the last child; an empty parent makes it a root.
    void setParent(Ref<Node> parent, eKeep keep = eKeep::WorldPose);
    /// What the last `setParent` kept, for those that it tells of the move.
    eKeep keptByLastMove() const { return m_keptByLastMove; }
    bool isBelowOrSame(const Node& ancestor) const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is no such child.
    Node& child(int index) const;
    std::vector<Ref<Node>> children() const;
    /// The shallowest node of that name below this one, hidden or not. "A/B" is a B below an A.
    Ref<Node> findChild(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

    const Vec3& localPosition() const { return m_position; }
    const Quat& localRotation() const { return m_rotation; }
    const Vec3& localScale() const { return m_scale; }
    Vec3 localEulerAngles() const { return toEuler(m_rotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    /// At the parent's origin, unturned, at scale 1.
    void resetLocalPose();

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 worldScale() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    /// Does nothing when the target is where the node is.
    void lookAt(Vec3 target, Vec3 up = axis::up);

    const Mat4& worldMatrix() const;
    Vec3 localToWorld(Vec3 point) const { return Vec3(worldMatrix() * Vec4(point, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 worldToLocal(Vec3 point) const;

    /// Adds a component with its default fields; on an active node its created hook runs at once.
    template <class T, class... Args>
    Ref<T> add(Args&&... args)
    {
        return static_cast<T*>(&add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& add(std::unique_ptr<Component> component);
    /// Takes one component at the end of the frame.
    void destroyComponent(Component& component);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// The first component on this node that is a `T`.
    template <class T>
    Ref<T> find() const
    {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// On this node or below it, depth first. This node itself counts even when it is hidden.
    template <class T>
    Ref<T> findInChildren(eSearch search = eSearch::ActiveOnly) const
    {
        T* match = nullptr;
        walk(search, [&match](Component& component) { return !(match = dynamic_cast<T*>(&component)); });
        return match;
    }

    template <class T>
    std::vector<Ref<T>> findAllInChildren(eSearch search = eSearch::ActiveOnly) const
    {
        std::vector<Ref<T>> matches;
        walk(search, [&matches](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                matches.push_back(match);
            return true;
        });
        return matches;
    }

    /// On this node or the nearest one above it.
    template <class T>
    Ref<T> findInParents() const
    {
        for (const Node* node = this; node; node = node->m_parent) {
            if (Ref<T> match = node->find<T>())
                return match;
        }
        return nullptr;
    }

private:
    friend class Frame;
    friend class Scenes;
    friend class Template;

    explicit Node(std::string name);

    /// The unseen parent of all roots.
    static Node& top();
    /// A node whose components get no hooks until `refreshActivity` is called on it or above it.
    static Node& createDormant(std::string name, Node& parent);
    Component& attach(std::unique_ptr<Component> component);
    void refreshActivity();
    void spreadActivity(std::vector<Ref<Component>>& affected);
    static void runActivityHooks(const std::vector<Ref<Component>>& affected);
    /// Turns the children of this hidden node into roots, all activated together, and frees it.
    void dissolveIntoRoots();

    /// Visits components until `visit` answers false.
    bool walk(eSearch search, const std::function<bool(Component&)>& visit) const;
    Node* findActive(const std::function<bool(const Node&)>& matches);
    std::unique_ptr<Node> detach();
    void announceParentChange();
    void announceChildrenChange();
    void invalidateWorldMatrix();

    static void destroyDoomed();
    static void destroyRoots(bool isKeptToo);
    bool endSubtree(std::vector<Ref<Node>>& ended);
    static void release(std::vector<Ref<Node>> ended);
    static bool endComponent(Component& component);

    std::string m_name;
    std::string m_tag;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_position{0};
    Quat m_rotation = noRotation;
    Vec3 m_scale{1};
    mutable Mat4 m_worldMatrix{1};
    mutable bool m_isMatrixStale = true;
    int m_layer = 0;
    eKeep m_keptByLastMove = eKeep::LocalPose;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isDoomed = false;
    bool m_isEnded = false;
    bool m_isKept = false;
};

} // namespace engine
