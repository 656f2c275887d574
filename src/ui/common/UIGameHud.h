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

} // namespace orefall
