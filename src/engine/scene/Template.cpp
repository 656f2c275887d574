/*
 * Turns a YAML blueprint into live copies of its node tree. The constructor flattens the blueprint
 * into a list of entries, and `Builder` walks that list twice for a copy: once to create nodes and
 * components, once to read their fields. An entry and the node made from it share one index, so a
 * path resolved for one copy is a plain number that serves the later ones. `instantiateHidden`
 * does the building, and `instantiate` then sets the active state.
 */
#include "engine/scene/Template.h"

#include "engine/core/Assets.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/MethodCall.h"

#include <fmt/format.h>

#include <unordered_map>

namespace engine {

/// What the first copy of a template works out, and the later ones reuse.
struct TemplateMemo {
    struct Entry {
        const Blueprint* blueprint = nullptr;
        int parent = -1;
        std::map<std::string, int, std::less<>> targetsByPath;
    };

    /// Parents before their children.
    std::vector<Entry> entries;
    // Keyed by address, so a slot serves later copies as long as they read the very same `Value`
    // object.
    std::unordered_map<const Value*, std::any> shared;

    void add(const Blueprint& blueprint, int parent)
    {
        // A root with children A and B, where A has a child C, gives root 0, A 1, C 2 and B 3,
        // with the parents -1, 0, 1 and 0.
        const int index = static_cast<int>(entries.size());
        entries.push_back({&blueprint, parent});
        for (const Blueprint& child : blueprint.children)
            add(child, index);
    }

    int resolve(int from, std::string_view path, const Value& source)
    {
        // `search` leaves `entries` unchanged, so this reference stays valid across it. A path
        // that leads nowhere fails before it can be stored.
        auto& known = entries[from].targetsByPath;
        if (const auto found = known.find(path); found != known.end())
            return found->second;
        const int target = search(from, path, source.location().file);
        if (target < 0)
            source.fail(fmt::format("there is no node '{}'", path));
        return known.emplace(path, target).first->second;
    }

    // Looks below the node first, then at the node itself, then does the same from its parent, and
    // so on up to the root. A result of -1 means that the search left the template at the top, so
    // `from` must be tested before it is used as an index. From C with parent A, "../Lamp" becomes
    // a search for "Lamp" from A, which may still widen to the nodes above A.
    int search(int from, std::string_view path, const std::string* file) const
    {
        if (from < 0 || path == ".")
            return from;
        if (path == "..")
            return entries[from].parent;
        if (path.starts_with("../"))
            return search(entries[from].parent, path.substr(3), file);
        if (const Blueprint* found = entries[from].blueprint->findBelow(path, file))
            return static_cast<int>(std::ranges::find(entries, found, &Entry::blueprint) - entries.begin());
        return entries[from].blueprint->name == path ? from : search(entries[from].parent, path, file);
    }
};

/// Makes one dormant copy: first all nodes and components, then their fields, which may point anywhere in it.
class Template::Builder final : public ReadContext {
public:
    explicit Builder(TemplateMemo& memo, std::vector<std::string>* unboundFields = nullptr)
        : ReadContext(eUnknownFields::Refuse)
        , m_memo(memo)
        , m_unboundFields(unboundFields)
    {
    }

    Node& build(Node& parent)
    {
        try {
            createNodes(parent);
            bindFields();
        } catch (...) {
            // Takes the half-built copy out of the tree by its root before the error goes on to
            // the caller.
            m_nodes.front()->detach();
            throw;
        }
        return *m_nodes.front();
    }

    Object* resolveObject(const Value& name, Filter filter, const std::type_info& wanted) override
    {
        // `m_current` is the node whose fields are being read, so paths are relative to it. The
        // node itself is tried before its components, and the first object that passes `filter`
        // wins.
        Node& node = *m_nodes[m_memo.resolve(m_current, name.asText(), name)];
        if (filter(&node))
            return &node;
        for (const auto& component : node.components()) {
            if (filter(component.get()))
                return component.get();
        }
        name.fail(fmt::format("the node '{}' has no {}", node.name(), typeName(wanted)));
    }

    Call resolveCall(const Value& call) override
    {
        const MethodCall parsed = MethodCall::parse(call);
        const bool isTargeted = !parsed.target.empty();
        int index = isTargeted ? m_memo.resolve(m_current, parsed.target, call) : m_current;
        // A call with a target is tried on that one node. Without a target, the loop climbs from
        // the current node to the copy's root, whose parent of -1 ends it, so nodes outside the
        // copy are not asked.
        for (; index >= 0; index = isTargeted ? -1 : m_memo.entries[index].parent) {
            if (Call bound = parsed.bindOn(*m_nodes[index]))
                return bound;
        }
        call.fail(fmt::format("no component {} exposes '{}'", isTargeted ? "there" : "here or above", parsed.method));
    }

    void noteUnbound(const Value& record, std::string_view field) override
    {
        if (m_unboundFields) {
            m_unboundFields->push_back(
                record.describe(fmt::format("'{}' of {} is not bound", field, m_nodes[m_current]->path())));
        }
    }

private:
    std::any* sharedSlot(const Value& source) override { return &m_memo.shared[&source]; }

    void createNodes(Node& outerParent)
    {
        m_nodes.reserve(m_memo.entries.size());
        for (const TemplateMemo::Entry& entry : m_memo.entries) {
            const Blueprint& blueprint = *entry.blueprint;
            Node& parent = entry.parent < 0 ? outerParent : *m_nodes[entry.parent];
            Node& node = *m_nodes.emplace_back(&Node::createDormant(blueprint.name, parent));
            node.m_tag = blueprint.tag;
            // A child without a layer takes its parent's, which is already set because parents
            // come first. A root without one gets 0, whatever the layer of the node it is placed
            // under.
            node.m_layer = blueprint.layer.value_or(entry.parent < 0 ? 0 : parent.m_layer);
            node.m_isActiveSelf = blueprint.isActive;
            node.m_position = blueprint.position;
            node.m_rotation = blueprint.eulerAngles == Vec3(0) ? noRotation : fromEuler(blueprint.eulerAngles);
            node.m_scale = blueprint.scale;
            // The order matters: `bindFields` pairs `parts[i]` with `components()[i]`.
            for (const Blueprint::Part& part : blueprint.parts)
                node.attach(part.type->create()).setEnabled(part.isEnabled);
        }
    }

    void bindFields()
    {
        for (m_current = 0; m_current < std::ssize(m_nodes); ++m_current) {
            const auto& parts = m_memo.entries[m_current].blueprint->parts;
            for (std::size_t i = 0; i < parts.size(); ++i)
                Codec<Component>::read(parts[i].fields, *m_nodes[m_current]->components()[i], *this);
        }
    }

    TemplateMemo& m_memo;
    std::vector<std::string>* m_unboundFields;
    std::vector<Node*> m_nodes;
    int m_current = 0;
};

Ptr<const Template> Template::find(std::string_view path)
{
    static AssetCache<const Template> cache;
    return cache.get(path, [path]() -> Ptr<const Template> {
        const std::optional<Value> source = Assets::readYaml(fmt::format("templates/{}.yaml", path));
        // "props/Lamp" gives the name "Lamp". Without a slash, `rfind` returns `npos`, which wraps
        // to 0 when 1 is added, so the whole path is the name.
        return source ? makePtr<Template>(std::string(path.substr(path.rfind('/') + 1)), *source) : nullptr;
    });
}

Ptr<const Template> Template::parse(const std::string& yaml, std::string_view file)
{
    return makePtr<Template>(std::filesystem::path(file).stem().string(), Value::parseYaml(yaml, file));
}

bool Template::addShorthand(std::string_view key, std::string_view component, std::string_view field)
{
    Blueprint::addShorthand(key, component, field);
    return true;
}

// `m_name` is declared before `m_root`, so it is already filled when `expand` reads it; `name` has
// been moved from by then.
Template::Template(std::string name, const Value& source)
    : m_name(std::move(name))
    , m_root(std::make_unique<Blueprint>(Blueprint::expand(source, m_name)))
    , m_memo(std::make_unique<TemplateMemo>())
{
    m_memo->add(*m_root, -1);
}

// Defined here because the header merely declares `Blueprint` and `TemplateMemo`, and a
// `unique_ptr` needs the full type to delete its object.
Template::~Template() = default;

Ref<Node> Template::instantiate(Ref<Node> parent) const
{
    const Ref<Node> copy = instantiateHidden(parent);
    copy->setActive(m_root->isActive);
    return copy;
}

Ref<Node> Template::instantiateHidden(Ref<Node> parent) const
{
    Node& copy = Builder(*m_memo).build(parent ? *parent : Node::top());
    // Replaces the state that `createNodes` took from the blueprint; `instantiate` reads that
    // state from `m_root` again. The parent is told last, when the copy is complete.
    copy.m_isActiveSelf = false;
    copy.m_parent->announceChildrenChange();
    return &copy;
}

std::vector<std::string> Template::findUnboundFields() const
{
    std::vector<std::string> unbound;
    // Builds a trial copy just to collect the messages, then takes it out of the tree again
    // without activating it.
    Builder(*m_memo, &unbound).build(Node::top()).detach();
    return unbound;
}

} // namespace engine
