#pragma once

#include "data/enums/Resource.h"
#include "framework/ui/UIHud.h"

namespace orefall {

/// An element that follows an object of the world on the scene's lowest canvas.
class UIGameHud : public UIHud {
public:
    /// A new one at the origin of `parent`, for the caller to initialize.
    template <class T>
    static Ref<T> create(Ref<Node> parent, eResource resourceId)
    {
        return createRoot(parent, resourceId)->find<T>();
    }

    using UIHud::initialize;
    virtual void initialize(Ref<Node> positionObject);

private:
    static Ref<Node> createRoot(Ref<Node> parent, eResource resourceId);
};

/// How far a label that takes `mine` must rise to stand `gap` clear above each of `taken` that it would meet. They are
/// met from the lowest up: a rise above one can only meet those above it.
float riseClearOf(Rect mine, std::vector<Rect> taken, float gap);
/// The shortest move that takes a label at `mine` `gap` clear of all of `taken`: to one side of one of them, above or
/// below it, or else the rise above all that `riseClearOf` gives.
Vec2 moveClearOf(const Rect& mine, const std::vector<Rect>& taken, float gap);

} // namespace orefall
