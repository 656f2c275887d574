#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// One node of a template with every `use`, parameter and override worked out.
struct Blueprint {
    struct Part {
        const ComponentType* type = nullptr;
        std::string suffix; ///< "#2" for the second of its class.
        Value fields;
        bool isEnabled = true;
    };

    std::string name;
    const std::string* namingFile = nullptr;
    std::string tag;
    std::optional<int> layer;
    bool isActive = true;
    Vec3 position{0};
    Vec3 eulerAngles{0};
    Vec3 scale{1};
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    std::string slot;
    const std::string* slotFile = nullptr;
    /// The files that this node is a copy of, the nearest first.
    std::vector<const std::string*> usedFiles;

    /// Throws `DataError`.
    static Blueprint expand(const Value& source, const std::string& name);
    static void addShorthand(std::string_view key, std::string_view component, std::string_view field);

    /// The shallowest node at `path` below this one. One that `file` itself named is preferred, so that a template
    /// need not know the names inside those it uses.
    const Blueprint* findBelow(std::string_view path, const std::string* file) const;
};

} // namespace engine
