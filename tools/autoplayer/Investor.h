#pragma once

#include "autoplayer/MineralChain.h"

namespace autoplay {

/// Spends the gold: on the next dock when it is within reach, on what the quest asks for, and else on the bottleneck.
class Investor {
public:
    Investor(const MineralChain& chain, Chronicle& chronicle) : m_chain(chain), m_chronicle(chronicle) {}

    /// Buys for as long as the gold covers the next wish.
    void spend();
    /// Gold per second, before research and boosts.
    double getIncome() const { return m_chain.getCapacity(getBottleneck()); }

private:
    /// The next level of one carrier; at level 0, a dock that is not built.
    struct Wish {
        eObjectUpgradeType carrier = eObjectUpgradeType::None;
        int ownerId = 0;
        int level = 0;
        BigInteger price;
    };

    eStage getBottleneck() const;
    std::optional<Wish> choose() const;
    static std::optional<Wish> wishForLevel(eObjectUpgradeType carrier, int ownerId);
    static std::optional<Wish> wishForDock();
    static std::optional<Wish> wishForQuest();
    static std::optional<Wish> wishForBestTransportShips();
    static void buy(const Wish& wish);

    const MineralChain& m_chain;
    Chronicle& m_chronicle;
};

} // namespace autoplay
