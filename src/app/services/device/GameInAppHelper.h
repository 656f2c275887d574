#pragma once

#include "framework/device/InAppHelper.h"

namespace orefall {

/// Sells the rows of the in-app product table, and knows whether the player bought no-ads.
class GameInAppHelper : public DerivedSingleton<GameInAppHelper, InAppHelper> {
public:
    /// After the tables and the save are loaded.
    void initialize() override;

    /// Touches are blocked meanwhile, and a failure other than the player's cancelling is explained in a box.
    void buy(int inAppProductId, std::function<void(bool isSuccess)> callback);
    /// Empty while the store is unavailable.
    std::string getPrice(int inAppProductId) const;

    /// Never turns false again during a run.
    bool isNoAds() const { return m_isNoAds; }
    /// Reads the entitlement from the save.
    void getNoAds();
    void setNoAds();

protected:
    std::vector<platform::Store::Product> getBuilder() const override;
    void initializedStore() override { getNoAds(); }
    void openInternetReachableMsgBox() override;
    void whenDeliveryStored(std::function<void()> finish) override;

private:
    static void openFailedBuyInAppMsgBox(eFailure failureReason);

    bool m_isNoAds = false;
};

} // namespace orefall
