#pragma once

#include "ui/common/UIGameWindow.h"

namespace orefall {

class CorePlanet;

/// A window that shows a colony's core planet as a model. Once hidden, the model returns when the window resumes.
class UICorePlanetWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override;
    void resume(const Ptr<UIWindowData>& data) override;
    void onClose() override;

protected:
    void loadCorePlanet(int colonyId);
    void hideCorePlanet();
    void disposeCorePlanet();

    Ref<CorePlanet> m_corePlanet;

private:
    Ref<Node> m_corePlanetModelParent;
};

/// 0 to 100; 0 also for a colony that has not been reached, and none when the request fails.
std::optional<int> requestPurificationPercent(int colonyId);

} // namespace orefall
