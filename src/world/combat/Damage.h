#pragma once

#include <limits>

namespace orefall {

/// One hit.
struct Damage {
    float value = 0;
    float oriValue = 0; ///< Before the critical bonus.
    bool isCritical = false;

    /// Cut toward zero; the least int for a value that does not fit.
    int intValue() const
    {
        constexpr int least = std::numeric_limits<int>::min();
        return value >= least && value < -static_cast<float>(least) ? static_cast<int>(value) : least;
    }

    void divide(int count)
    {
        value /= static_cast<float>(count);
        oriValue /= static_cast<float>(count);
    }

    void multiply(float factor)
    {
        value *= factor;
        oriValue *= factor;
    }
};

} // namespace orefall
