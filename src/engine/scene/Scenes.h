#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace engine {

class Template;

/// A scene that is on its way.
struct SceneLoad {
    /// Rises to 0.9 while loading and to 1 when the scene is in.
    float progress = 0;
    /// While false, the load waits at 0.9.
    bool mayActivate = true;
    bool isDone = false;
};

/// Loads scenes/<name>.yaml: a template whose children become roots of the tree.
class Scenes {
public:
    /// `Single` first destroys every root that is not kept across scenes.
    enum class eMode { Single, Additive };

    /// The scene is in at the start of the next frame, so a scene may ask for its own replacement. Both throw
    /// `DataError` for a missing or malformed scene.
    static void load(const std::string& name, eMode mode = eMode::Single);
    /// Takes a few frames, and reports its progress.
    static Ptr<SceneLoad> loadWithProgress(const std::string& name, eMode mode = eMode::Single);

    /// None when there is no such scene.
    static Ptr<const Template> find(const std::string& name);
    /// The scene that the last `Single` load brought in.
    static const std::string& current();

private:
    friend class Frame;

    static void advanceLoads();
    static void bringIn(const Template& scene, eMode mode);
};

} // namespace engine
