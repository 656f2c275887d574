#pragma once

#include "engine/scene/Node.h"
#include "framework/numbers/BigMoney.h"

#include <optional>

namespace orefall {

class UIMineralHud;

/// A ship's hold on the label that follows it. Without a label the calls do nothing.
class MineralLabel {
public:
    void setParent(Ref<Node> hudParent) { m_hudParent = hudParent; }
    /// Takes the place of the present label, and shows nothing yet.
    void create(Ref<Node> anchor);
    void Dispose();

    /// None hides the amount.
    void showLoad(const std::optional<BigMoney>& load);
    void playLoadGauge(float loadTime);

private:
    Ref<Node> m_hudParent;
    Ref<UIMineralHud> m_hud;
};

} // namespace orefall
