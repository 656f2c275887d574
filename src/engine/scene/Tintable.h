#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A component whose colour an animation clip can drive.
class Tintable {
public:
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

} // namespace engine
