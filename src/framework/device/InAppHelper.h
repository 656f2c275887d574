#pragma once

#include "framework/core/Singleton.h"
#include "platform/Services.h"

#include <set>

namespace CorvaneHelper {

/// Starts the device's store, buys one product at a time, and locks the back key meanwhile.
class InAppHelper : public MonoSingleton<InAppHelper> {
public:
    using eFailure = platform::Store::eFailure;
    /// `reason` means nothing after a success. The goods must be handed over before this returns.
    using PurchaseCallback = std::function<void(bool isSuccess, eFailure reason, const std::string& productId)>;

    struct LocalizedInfo {
        std::string title;
        std::string price;
    };

    /// Nothing once the store has started.
    virtual void initialize();
    bool isInitialized() const { return m_isInitialized; }

    void buy(const std::string& productId, PurchaseCallback callback);
    /// Whether the store delivered that product while no buy waited. Its next `buy` succeeds at once, with no charge.
    bool isPending(const std::string& productId) const { return m_pendingProductIds.contains(productId); }
    void RestorePurchases(std::function<void(bool isSuccess)> callback);

    /// Both are empty before the store has started, and for an unknown product.
    std::string getPrice(const std::string& productId) const;
    LocalizedInfo getLocalizedInfo(const std::string& productId) const;

protected:
    /// The products to start the store with.
    virtual std::vector<platform::Store::Product> getBuilder() const = 0;
    virtual void initializedStore() {}
    virtual void openInternetReachableMsgBox() {}
    /// Calls `finish`, which tells the store that the goods were delivered, once what the purchase callbacks handed
    /// over is stored, so that a purchase lost to a kill is handed over again.
    virtual void whenDeliveryStored(std::function<void()> finish) { finish(); }

private:
    void OnInitialized();
    void ProcessPurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, eFailure reason);
    const platform::Store::Product* findProduct(const std::string& productId) const;
    Routine coUnlockBackKey();

    bool m_isInitialized = false;
    std::optional<std::string> m_waitingProductId;
    PurchaseCallback m_purchaseCallback;
    std::set<std::string> m_pendingProductIds;
};

} // namespace CorvaneHelper
