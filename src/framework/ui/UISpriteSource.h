#pragma once

#include "engine/core/Ptr.h"
#include "framework/Framework.h"

namespace engine {
class Sprite;
}

namespace CorvaneHelper {

/// The sprites that widgets ask for by number. The game's `ResourceHelper` implements it.
class UISpriteSource {
public:
    virtual ~UISpriteSource() = default;

    /// Throws while the resource service is none.
    static UISpriteSource& instance();

    virtual Ptr<Sprite> spriteOfResource(int resourceId) = 0;
    /// Currency 0 stands for mineral.
    virtual Ptr<Sprite> spriteOfCurrency(int currency) = 0;
};

} // namespace CorvaneHelper
