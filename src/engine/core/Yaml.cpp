/*
 * Loads YAML text with yaml-cpp and copies its nodes into a `Value` tree, recursing through lists
 * and maps. Each copied value carries a file and line, and errors of the library and of the
 * copying alike leave as `DataError`.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>

namespace engine {

namespace {

/// An alias can make a node its own child.
constexpr int maxDepth = 100;

const std::string* intern(std::string_view file)
{
    // A set's elements stay put as others are added, so the pointers handed out hold for the rest
    // of the run.
    static std::set<std::string, std::less<>> files;
    return &*files.emplace(file).first;
}

Value convert(const YAML::Node& node, SourceLocation location, int depth)
{
    Value value;
    value.setLocation(location);
    if (depth > maxDepth)
        value.fail("nested too deeply");

    const auto at = [&](const YAML::Node& inner) { return SourceLocation{location.file, inner.Mark().line + 1}; };
    if (node.IsScalar()) {
        value = Value(node.Scalar());
    } else if (node.IsSequence()) {
        value = Value(Value::List());
        for (const YAML::Node& item : node)
            value.asList().push_back(convert(item, at(item), depth + 1));
    } else if (node.IsMap()) {
        value = Value(Value::Map());
        for (const auto& member : node) {
            // A member is reported at the line of its key, which is where the reader will look.
            Value converted = convert(member.second, at(member.first), depth + 1);
            if (value.find(member.first.Scalar()))
                converted.fail(fmt::format("'{}' is given twice", member.first.Scalar()));
            value.asMap().push_back({member.first.Scalar(), std::move(converted)});
        }
    }
    // Set again, because the assignments above replace the whole value that was given its location
    // for `fail`.
    value.setLocation(location);
    return value;
}

} // namespace

Value Value::parseYaml(const std::string& text, std::string_view file)
{
    try {
        const YAML::Node root = YAML::Load(text);
        return convert(root, {intern(file), std::max(root.Mark().line, 0) + 1}, 0);
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", file, failure.mark.line + 1, failure.msg));
    }
}

} // namespace engine
