#pragma once

#include "engine/core/Ptr.h"

#include <string_view>

namespace engine {

class Value;
struct Recipe;
struct Samples;

/// A sound or a piece of music, synthesised from a recipe when a device first plays it. See docs/sound.md.
class AudioClip {
public:
    /// sounds/<path>.yaml; none when there is no such file. Throws `DataError` for a malformed one.
    static Ptr<const AudioClip> find(std::string_view path);

    AudioClip(std::string name, const Value& recipe);
    ~AudioClip();

    /// The last part of its path.
    const std::string& name() const { return m_name; }
    /// In seconds; known without synthesising anything.
    float length() const;
    const Recipe& recipe() const { return *m_recipe; }

    /// Shared with whoever plays them. A long clip's are filled in on another thread.
    std::shared_ptr<const Samples> samples() const;
    /// Frees the samples once nothing plays them; the next play makes them again.
    void unload() const;

private:
    std::string m_name;
    std::shared_ptr<const Recipe> m_recipe;
    mutable std::shared_ptr<Samples> m_samples;
};

} // namespace engine
