/*
 * Turns the parsed value of a template into a finished tree of nodes. An `Expander` gives the
 * parameters their values, expands what `use` names first and then lays the node's own keys over
 * the result, so that the user's values win. Children go the same way, once for each copy asked
 * for. Components merge into the parts that a node already has. Shorthand keys sit in one table
 * for the whole program and must be added before a template that writes them is expanded.
 */
#include "engine/scene/Blueprint.h"

#include "engine/core/Assets.h"
#include "engine/scene/TemplateScope.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr int maxRepeat = 1000;

struct Shorthand {
    std::string component;
    std::string field;
};

std::map<std::string, Shorthand, std::less<>>& shorthands()
{
    // Built on first use, so a shorthand may be added while other files' static objects are still
    // being initialised.
    static std::map<std::string, Shorthand, std::less<>> shorthands;
    return shorthands;
}

template <class T>
T read(const Value& value)
{
    ReadContext context(ReadContext::eUnknownFields::Refuse);
    return readAs<T>(value, context);
}

// The new map takes the location of the value it stands in for, so that a failure on it still
// points into the template.
Value mapAt(const Value& place, Value::Map members = {})
{
    Value map(std::move(members));
    map.setLocation(place.location());
    return map;
}

// Only two maps merge; anything else, lists included, is replaced whole. `{a: {x: 1, y: 2}}`
// changed by `{a: {y: 3}}` becomes `{a: {x: 1, y: 3}}`.
void mergeInto(Value& target, const Value& changes)
{
    for (const auto& [key, change] : changes.asMap()) {
        if (Value* existing = target.find(key); existing && existing->isMap() && change.isMap())
            mergeInto(*existing, change);
        else
            target.set(key, change);
    }
    target.setLocation(changes.location());
}

// Null, an empty list and the texts "", "false" and "0" are false. All else is true, even an empty
// map.
bool isTrue(const Value& value)
{
    if (value.isText())
        return !value.asText().empty() && value.asText() != "false" && value.asText() != "0";
    return !value.isNull() && !(value.isList() && value.asList().empty());
}

int readLayer(const Value& value)
{
    // A name in the theme wins over reading the value as a number.
    const Value* named = Theme::find("layers", value.asText());
    const int layer = read<int>(named ? *named : value);
    if (layer < 0 || layer > 31)
        value.fail("a layer is 0 to 31");
    return layer;
}

// Goes breadth first and in child order within a level. The root itself is not tested.
template <class Predicate>
const Blueprint* findShallowest(const Blueprint& root, Predicate matches)
{
    std::vector<const Blueprint*> queue{&root};
    // Walks by index because `push_back` may move the queue's storage, which would break an
    // iterator.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const Blueprint& child : queue[i]->children) {
            if (matches(child))
                return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Tries the files nearest first, so a slot of the template used directly wins over one of the same
// name deeper in. Files are compared by pointer, and the node itself may be the slot.
Blueprint& findSlot(Blueprint& node, std::string_view slot, const Value& user)
{
    for (const std::string* file : node.usedFiles) {
        const auto isIt = [&](const Blueprint& other) { return other.slot == slot && other.slotFile == file; };
        if (const Blueprint* found = isIt(node) ? &node : findShallowest(node, isIt))
            return const_cast<Blueprint&>(*found);
    }
    user.fail(fmt::format("the used template has no slot '{}'", slot));
}

/// The part that `type` stands for: one of that class, of a base class that it then replaces, or of a subclass.
Blueprint::Part* findPart(Blueprint& node, const ComponentType& type, const std::string& suffix)
{
    // An exact match anywhere in the list goes before a related class that stands earlier.
    for (Blueprint::Part& part : node.parts) {
        if (part.type == &type && part.suffix == suffix)
            return &part;
    }
    // `isInstance` needs an object, so kinship between two classes is tested on throwaway
    // components.
    const auto sample = type.create();
    for (Blueprint::Part& part : node.parts) {
        if (part.suffix != suffix)
            continue;
        // The part was of a base class: it takes the new type but keeps its fields, and the next
        // test then holds. A part of a subclass passes that test with its type unchanged.
        if (part.type->isInstance(*sample))
            part.type = &type;
        if (type.isInstance(*part.type->create()))
            return &part;
    }
    return nullptr;
}

void applyComponent(Blueprint& node, const std::string& key, Value fields)
{
    // "Image#2" splits into "Image" and "#2". Without a '#', the name is the whole key and the
    // suffix is empty.
    const std::string name = key.substr(0, key.find('#'));
    const std::string suffix = key.substr(name.size());
    const ComponentType* type = ComponentType::find(name);
    if (!type)
        fields.fail(fmt::format("there is no component '{}'", name));

    Blueprint::Part* part = findPart(node, *type, suffix);
    // Null removes the part, also one of a subclass when the key names its base; an empty map adds
    // or keeps it.
    if (fields.isNull()) {
        if (!part)
            fields.fail(fmt::format("there is no {0} to remove; write '{0}: {{}}' to add one", name));
        node.parts.erase(node.parts.begin() + (part - node.parts.data()));
        return;
    }
    if (!part)
        part = &node.parts.emplace_back(Blueprint::Part{type, suffix, mapAt(fields)});
    // `enabled` belongs to the part and not to the component's fields, so it is taken out before
    // the merge. Without it, an existing part keeps its flag.
    if (const Value* enabled = fields.find("enabled")) {
        part->isEnabled = enabled->asBool();
        std::erase_if(fields.asMap(), [](const Value::Member& member) { return member.key == "enabled"; });
    }
    mergeInto(part->fields, fields);
}

/// Works one template out, following its `use` keys.
class Expander {
public:
    Blueprint expandFile(const Value& source, const Value& arguments, const std::string& name)
    {
        // The scope has no outer one: a template sees its own parameters and none of its user's
        // names.
        TemplateScope scope;
        const Value* params = source.find("params");
        for (const auto& [key, argument] : arguments.asMap()) {
            if (!params || !params->find(key))
                argument.fail(fmt::format("{} has no parameter '{}'", name, key));
        }
        if (params) {
            // Parameters are set in turn, so a fallback may refer to those set before it.
            // Arguments from a `with` were already substituted in the user's scope.
            for (const auto& [key, fallback] : params->asMap())
                scope.set(key, arguments.find(key) ? arguments.at(key) : scope.substitute(fallback));
        }

        m_openFiles.push_back(source.location().file);
        Blueprint node = expandNode(source, scope);
        m_openFiles.pop_back();
        // "ui/Button" gives "Button". Without a slash, `npos + 1` wraps to 0 and the whole name
        // stays.
        if (!source.find("name"))
            node.name = name.substr(name.rfind('/') + 1);
        // If this file's root itself uses another template, that one is already listed, so
        // inserting in front keeps the nearest first.
        node.usedFiles.insert(node.usedFiles.begin(), source.location().file);
        return node;
    }

private:
    Blueprint expandNode(const Value& source, const TemplateScope& scope)
    {
        Blueprint node;
        if (const Value* use = source.find("use")) {
            const Value* arguments = source.find("with");
            node = expandUse(scope.substitute(*use), arguments ? scope.substitute(*arguments) : mapAt(source));
        }
        // Replaces what the used template's root had: the node now counts as named by the file
        // that places it.
        node.namingFile = source.location().file;
        apply(node, source, scope);
        return node;
    }

    Blueprint expandUse(const Value& use, const Value& arguments)
    {
        static AssetCache<Value> sources;
        const std::string& path = use.asText();
        const Ptr<Value> source = sources.get(path, [&] {
            std::optional<Value> parsed = Assets::readYaml("templates/" + path + ".yaml");
            return parsed ? makePtr<Value>(std::move(*parsed)) : nullptr;
        });
        if (!source)
            use.fail(fmt::format("there is no template '{}'", path));
        // Only templates still being expanded count. Siblings may share one, and a template may
        // stand in its own `content`, since that is added after its expansion has ended.
        if (std::ranges::count(m_openFiles, source->location().file) > 0)
            use.fail(fmt::format("'{}' uses itself", path));
        return expandFile(*source, arguments, path);
    }

    void apply(Blueprint& node, const Value& source, const TemplateScope& scope)
    {
        static const std::set<std::string_view> readElsewhere{"use",  "with", "params", "repeat",
                                                              "each", "if",   "unless"};
        // Order matters: an `override` or slot finds only the nodes that earlier keys or `use`
        // have brought in.
        for (const auto& [key, value] : source.asMap()) {
            if (!readElsewhere.contains(key) && !applyStructure(node, key, value, scope))
                applyProperty(node, key, scope.substitute(value));
        }
    }

    /// The keys that hold nodes. These are substituted node by node, because each may bring parameters of its own.
    bool applyStructure(Blueprint& node, const std::string& key, const Value& value, const TemplateScope& scope)
    {
        const auto shorthand = shorthands().find(key);
        if (key == "children") {
            addChildren(node, value, scope);
        } else if (key == "content") {
            // `content` is short for the slot of that name. What fills a slot is expanded in the
            // scope of the user, not of the template that holds it.
            addChildren(findSlot(node, key, value), value, scope);
        } else if (key == "slots") {
            for (const auto& [slot, children] : value.asMap())
                addChildren(findSlot(node, slot, children), children, scope);
        } else if (key == "override") {
            for (const auto& [path, changes] : value.asMap()) {
                const Blueprint* target = node.findBelow(path, node.usedFiles.empty() ? nullptr : node.usedFiles[0]);
                if (!target)
                    changes.fail(fmt::format("there is no node '{}' to override", path));
                apply(const_cast<Blueprint&>(*target), changes, scope);
            }
        } else if (shorthand != shorthands().end() && shorthand->second.field == "children" && value.isList()) {
            // A list under such a shorthand adds the component without fields and makes the
            // entries child nodes. A value that is not a list is left to `applyProperty`.
            applyComponent(node, shorthand->second.component, mapAt(value));
            addChildren(node, value, scope);
        } else {
            return false;
        }
        return true;
    }

    static void applyProperty(Blueprint& node, const std::string& key, const Value& value)
    {
        if (key == "name") {
            node.name = value.asText();
        } else if (key == "tag") {
            node.tag = read<std::string>(value);
        } else if (key == "active") {
            node.isActive = isTrue(value);
        } else if (key == "layer") {
            node.layer = readLayer(value);
        } else if (key == "position") {
            node.position = read<Vec3>(value);
        } else if (key == "rotation") {
            node.eulerAngles = read<Vec3>(value);
        } else if (key == "scale") {
            node.scale = read<Vec3>(value);
        } else if (key == "slot") {
            node.slot = value.asText();
            node.slotFile = value.location().file;
        } else if (const auto shorthand = shorthands().find(key); shorthand != shorthands().end()) {
            const auto& [component, field] = shorthand->second;
            // If `image` stands for the field `sprite`, a plain value becomes `{sprite: value}`,
            // while a map is taken as the component's fields. When key and field share a name, a
            // map is wrapped too, as the value of that field.
            const bool isWhole = field.empty() || (value.isMap() && field != key);
            applyComponent(node, component, isWhole ? value : mapAt(value, {{field, value}}));
        } else if (ComponentType::find(key) || std::isupper(static_cast<unsigned char>(key[0]))) {
            // The test for a capital lets in keys with a suffix, such as "Image#2", and gives a
            // misspelt class the error about components.
            applyComponent(node, key, value);
        } else {
            value.fail(fmt::format("a node has no key '{}'", key));
        }
    }

    void addChildren(Blueprint& parent, const Value& list, const TemplateScope& scope)
    {
        // A text stands for a list held by a parameter; if that is null, no children are added.
        const Value given = list.isText() ? scope.substitute(list) : Value();
        const Value& children = list.isText() ? given : list;
        if (children.isNull())
            return;
        for (const Value& child : children.asList()) {
            for (const TemplateScope& copy : scopesOfCopies(child, scope)) {
                const Value* wanted = child.find("if");
                const Value* unwanted = child.find("unless");
                // Conditions are read in the copy's own scope, so they can depend on its index or
                // item. Copies left out still use up their index.
                if ((!wanted || isTrue(copy.substitute(*wanted))) && !(unwanted && isTrue(copy.substitute(*unwanted))))
                    parent.children.push_back(expandNode(child, copy));
            }
        }
    }

    // Each scope keeps a pointer to `outer`, which must outlive them. `each` goes before `repeat`,
    // and a child with neither gets one scope.
    static std::vector<TemplateScope> scopesOfCopies(const Value& source, const TemplateScope& outer)
    {
        Value::List entries;
        if (const Value* each = source.find("each")) {
            entries = outer.substitute(*each).asList();
        } else if (const Value* repeat = source.find("repeat")) {
            const int count = read<int>(outer.substitute(*repeat));
            if (count < 0 || count > maxRepeat)
                repeat->fail(fmt::format("repeat is 0 to {}", maxRepeat));
            entries.resize(count, mapAt(source));
        } else {
            return {TemplateScope(&outer)};
        }

        std::vector<TemplateScope> scopes;
        for (const Value& entry : entries) {
            TemplateScope& scope = scopes.emplace_back(&outer);
            // The size already counts this copy: the third gets index 2 and number 3. As text, the
            // first index "0" is false to `isTrue`.
            for (const auto& [name, count] : {std::pair{"index", scopes.size() - 1}, {"number", scopes.size()}}) {
                Value text(std::to_string(count));
                text.setLocation(source.location());
                scope.set(name, std::move(text));
            }
            // A map entry sets one name for each of its keys; any other entry is set as `item`.
            // The empty maps of `repeat` add nothing.
            for (const auto& [name, value] : entry.isMap() ? entry.asMap() : Value::Map{{"item", entry}})
                scope.set(name, value);
        }
        return scopes;
    }

    std::vector<const std::string*> m_openFiles;
};

} // namespace

Blueprint Blueprint::expand(const Value& source, const std::string& name)
{
    return Expander().expandFile(source, mapAt(source), name);
}

void Blueprint::addShorthand(std::string_view key, std::string_view component, std::string_view field)
{
    // `emplace` keeps the first entry if a key is added twice.
    shorthands().emplace(key, Shorthand{std::string(component), std::string(field)});
}

const Blueprint* Blueprint::findBelow(std::string_view path, const std::string* file) const
{
    const std::size_t slash = path.find('/');
    const Blueprint* found = nullptr;
    // The first pass takes only nodes that `file` named, the second any node.
    for (const bool isOwnOnly : {true, false}) {
        const auto leadsThere = [&](const Blueprint& node) {
            if (node.name != path.substr(0, slash) || (isOwnOnly && node.namingFile != file))
                return false;
            // For "Panel/Label", a Panel with no Label at any depth below it is passed over and
            // the search goes on.
            found = slash == path.npos ? &node : node.findBelow(path.substr(slash + 1), file);
            return found != nullptr;
        };
        if (findShallowest(*this, leadsThere))
            break;
    }
    return found;
}

} // namespace engine
