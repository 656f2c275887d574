/*
 * Runs purchases through the platform's store. `m_waitingProductId` marks the open buy: `buy` sets
 * it, and the store's answer for that product clears it before the callback runs. A delivery that
 * no buy waits for is parked in `m_pendingProductIds` until a later `buy` claims it. Product
 * lookups find nothing until the store has reported its start.
 */
#include "framework/device/InAppHelper.h"

#include "framework/core/SystemHelper.h"
#include "framework/device/AndroidBackButton.h"
#include "platform/Device.h"

namespace CorvaneHelper {
namespace {

using platform::Device;

template <class... Args>
void trace(std::string_view format, const Args&... args)
{
    Logx::trace(">>>>>>>>>>>>>>>>>>>>> IAP " + std::string(format), args...);
}

void lockBackKey(bool isLocked)
{
    if (!AndroidBackButton::isNullInstance())
        AndroidBackButton::instance()->setPurchasing(isLocked);
}

} // namespace

void InAppHelper::initialize()
{
    if (m_isInitialized)
        return;
    platform::Store::Listener listener;
    listener.onStarted = bound([this] { OnInitialized(); });
    listener.onStartFailed = [](const std::string& reason) {
        Logx::trace("Purchasing failed to initialize. Reason: {0}.", reason);
    };
    listener.onPurchased = bound([this](const std::string& productId) { ProcessPurchase(productId); });
    listener.onPurchaseFailed =
        bound([this](const std::string& productId, eFailure reason) { OnPurchaseFailed(productId, reason); });
    Device::store().start(getBuilder(), std::move(listener));
}

void InAppHelper::OnInitialized()
{
    trace("OnInitialized");
    // Set before the hook, so that an override of `initializedStore` can already look up products
    // and prices.
    m_isInitialized = true;
    initializedStore();
}

void InAppHelper::buy(const std::string& productId, PurchaseCallback callback)
{
    trace("store buy {0}", productId);
    const platform::Store::Product* product = findProduct(productId);
    // `findProduct` also gives null before the store has started, so that case is refused here
    // too. A refusal leaves the waiting buy and its callback untouched.
    if (m_waitingProductId || !product || !product->isAvailable) {
        trace("store failed buy {0}", productId);
        if (callback)
            callback(false, m_waitingProductId ? eFailure::ExistingPurchasePending : eFailure::PurchasingUnavailable,
                     productId);
        return;
    }

    // These must be in place before the next step, because `ProcessPurchase` accepts a product
    // only if it equals `m_waitingProductId`, even when called directly for a parked one.
    m_waitingProductId = productId;
    m_purchaseCallback = std::move(callback);
    lockBackKey(true);
    // `erase` returns the number removed, so testing for a parked product and claiming it are one
    // step.
    if (m_pendingProductIds.erase(productId))
        ProcessPurchase(productId);
    else
        Device::store().purchase(productId);
}

void InAppHelper::ProcessPurchase(const std::string& productId)
{
    trace("ProcessPurchase {0}", productId);
    // An empty optional differs from every string, so a delivery without an open buy lands here as
    // well. It is not finished with the store yet, and the set keeps a repeated delivery only
    // once.
    if (m_waitingProductId != productId) {
        m_pendingProductIds.insert(productId);
        return;
    }

    m_waitingProductId.reset();
    startRoutine(coUnlockBackKey());
    // The id is already cleared and the member is emptied before the call, so the callback may
    // start another buy without its state being overwritten.
    if (const PurchaseCallback callback = std::exchange(m_purchaseCallback, {}))
        callback(true, eFailure::PurchasingUnavailable, productId);
    // Last: a purchase whose goods were not handed over is delivered again at the next start.
    whenDeliveryStored([productId] { Device::store().finish(productId); });
}

Routine InAppHelper::coUnlockBackKey()
{
    co_await seconds(0.5f);
    // Looks at the state anew after the wait: if another buy has begun in that half second, the
    // key stays locked.
    lockBackKey(m_waitingProductId.has_value());
}

void InAppHelper::OnPurchaseFailed(const std::string& productId, eFailure reason)
{
    Logx::trace("Purchase failed - Product: '{0}', Purchase failure reason: {1}", productId, enumName(reason));
    if (m_waitingProductId != productId)
        return;
    m_waitingProductId.reset();
    // Comes before the callback, since a buy started in there locks the key again and a later
    // unlock would undo that.
    lockBackKey(false);
    if (const PurchaseCallback callback = std::exchange(m_purchaseCallback, {}))
        callback(false, reason, productId);
}

void InAppHelper::RestorePurchases(std::function<void(bool)> callback)
{
    trace("restorePurchases");
    if (!SystemHelper::isInternetReachable()) {
        openInternetReachableMsgBox();
        return callback(false);
    }
    if (!m_isInitialized)
        return callback(false);
    Device::store().restorePurchases([callback = std::move(callback)](bool isSuccess) {
        trace("RestorePurchases continues : {0}", isSuccess);
        callback(isSuccess);
    });
}

std::string InAppHelper::getPrice(const std::string& productId) const
{
    trace("getPrice {0}", productId);
    const platform::Store::Product* product = findProduct(productId);
    return product ? product->price : std::string();
}

InAppHelper::LocalizedInfo InAppHelper::getLocalizedInfo(const std::string& productId) const
{
    trace("getLocalizedInfo {0}", productId);
    const platform::Store::Product* product = findProduct(productId);
    return product ? LocalizedInfo{product->title, product->price} : LocalizedInfo{};
}

const platform::Store::Product* InAppHelper::findProduct(const std::string& productId) const
{
    return m_isInitialized ? Device::store().findProduct(productId) : nullptr;
}

} // namespace CorvaneHelper
