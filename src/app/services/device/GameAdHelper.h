#pragma once

#include "data/device/AdHelper.h"

namespace orefall {

/// Shows the game's adverts: touches are blocked meanwhile, a failure is explained in a box, and a player who bought
/// no-ads succeeds at once.
class GameAdHelper : public DerivedSingleton<GameAdHelper, AdHelper> {
public:
    using Callback = std::function<void(bool isSuccess)>;

    void showReward(Callback callback) { show(eAdFormat::Reward, std::move(callback)); }
    void showInterstitial(Callback callback) { show(eAdFormat::Interstitial, std::move(callback)); }
    void show(eAdFormat adFormat, Callback callback);
    void forceRequest();

private:
    static void openFailedMsgBox(const AdResults& adResults);
};

} // namespace orefall
