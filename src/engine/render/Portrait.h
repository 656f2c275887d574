#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

/// A picture of a model, framed to fit, in studio light and on a transparent ground.
struct Portrait {
    /// A template's path.
    std::string model;
    Vec2 size{192};
    /// At 0 the camera looks at the model's front (+z); more moves it round to the model's right (+x).
    float yaw = 30;
    /// How far the camera looks down.
    float pitch = 15;
    /// At 1 the model just fits.
    float zoom = 1;
    /// The point of the model's outline that comes to the middle, from its bottom left (0) to its top right (1).
    Vec2 focus{0.5f};
    /// The width of a dark line round the model, in the units of `size`.
    float outline = 2;
    /// The nodes that are left out.
    std::vector<std::string> hide;

    /// Throws `DataError`.
    static Portrait read(const Value& source);
    void describe(Fields& fields);

    /// A hidden copy of `model`, whose hooks never run. It lasts until the frame ends.
    Ref<Node> pose() const;
    /// Of such a copy. Needs an open display.
    Bitmap paint(int width, int height) const;
    /// Of a subtree as it stands.
    Bitmap photograph(const Node& subject, int width, int height) const;
};

} // namespace engine
