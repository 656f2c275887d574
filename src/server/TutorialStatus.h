#pragma once

namespace orefall {

/// What the rules ask of the tutorial overlay. While none is set, no tutorial is running.
class TutorialStatus {
public:
    virtual ~TutorialStatus() = default;

    static bool isRunning();
    /// The caller keeps `tutorial` alive until it sets another, or null.
    static void setCurrent(const TutorialStatus* tutorial);

private:
    virtual bool isTutorialRunning() const = 0;
};

} // namespace orefall
