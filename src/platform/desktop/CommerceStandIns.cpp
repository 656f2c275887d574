/*
 * Plays adverts and purchases locally, with a panel in place of the foreign screen. An advert goes
 * from `load` to `show`, which uses it up, and its events reach the listener registered for that
 * kind and unit. A purchase is written to the ledger as pending before it is reported, and
 * `finish` clears that entry and marks lasting goods as owned. A later `start` reports what is
 * still pending, and `restorePurchases` reports what is owned.
 */
#include "platform/desktop/CommerceStandIns.h"

#include "engine/core/Assets.h"

namespace platform {
namespace {

std::string pendingKey(const std::string& productId)
{
    return "pending/" + productId;
}

std::string ownedKey(const std::string& productId)
{
    return "owned/" + productId;
}

/// The store's price list, as a real store keeps one for the app: product ids and their prices as the player reads
/// them.
std::string priceOf(const std::string& productId)
{
    // A missing list and an id that is not on it both give an empty price.
    const std::optional<engine::Value> prices = engine::Assets::readYaml("device/StorePrices.yaml");
    const engine::Value* price = prices ? prices->find(productId) : nullptr;
    return price ? price->asText() : std::string();
}

} // namespace

void LocalAdverts::start(std::function<void()> onReady)
{
    record("start");
    later(std::move(onReady));
}

void LocalAdverts::listen(eKind kind, const std::string& unitId, Listener listener)
{
    m_listeners[{kind, unitId}] = std::move(listener);
}

void LocalAdverts::load(eKind kind, const std::string& unitId)
{
    record("load " + unitId);
    later([this, unit = Unit(kind, unitId)] {
        if (isTold("fail"))
            return report(unit, eEvent::LoadFailed, "no advert to show");
        // A set holds each unit once, so loading twice before a `show` still gives a single
        // advert.
        m_loaded.insert(unit);
        report(unit, eEvent::Loaded);
    });
}

bool LocalAdverts::isReady(eKind kind, const std::string& unitId) const
{
    // Being told "fail" hides a loaded advert without dropping it; once told "ok" it is ready
    // again.
    return m_loaded.contains({kind, unitId}) && !isTold("fail");
}

void LocalAdverts::show(eKind kind, const std::string& unitId)
{
    record("show " + unitId);
    const Unit unit(kind, unitId);
    // Worked out before the erase, because `isReady` looks in `m_loaded`. The advert is used up
    // even when it cannot be displayed, so the unit needs a new `load` either way.
    const bool canDisplay = isReady(kind, unitId) && !isTold("display-fail");
    m_loaded.erase(unit);
    if (!canDisplay)
        return later([this, unit] { report(unit, eEvent::DisplayFailed, "the advert could not be displayed"); });

    later([this, unit] { report(unit, eEvent::Displayed); });
    // The reward is reported before `Hidden`, so a listener that acts on `Hidden` already knows
    // whether it was earned. "skip" is read when the panel closes and can still be told while it
    // is up.
    showScreen("Device/AdvertPanel", [this, unit] {
        if (unit.first == eKind::Rewarded && !isTold("skip"))
            report(unit, eEvent::Rewarded);
        report(unit, eEvent::Hidden);
    });
}

void LocalAdverts::showConsentForm()
{
    record("showConsentForm");
}

void LocalAdverts::showDebugger()
{
    record("showDebugger");
}

void LocalAdverts::report(const Unit& unit, eEvent event, const std::string& error) const
{
    const auto found = m_listeners.find(unit);
    // Copied: the listener may replace itself.
    if (const Listener listener = found == m_listeners.end() ? nullptr : found->second)
        listener(event, error);
}

void LocalStore::start(std::vector<Product> products, Listener listener)
{
    record("start");
    m_listener = std::move(listener);
    later([this, products = std::move(products)] {
        if (isTold("fail"))
            m_listener.onStartFailed("the store is unavailable");
        else
            openShelves(products);
    });
}

void LocalStore::openShelves(std::vector<Product> products)
{
    for (Product& product : products) {
        product.title = product.id;
        product.price = priceOf(product.id);
        // What has no price is not on sale.
        product.isAvailable = !product.price.empty();
    }
    // Stored before `onStarted`, so that the listener can already use `findProduct` there. Pending
    // purchases follow after it, one `onPurchased` for each listed product that was paid for but
    // never finished.
    m_products = products;
    m_listener.onStarted();
    for (const Product& product : products) {
        if (m_ledger.has(pendingKey(product.id)))
            m_listener.onPurchased(product.id);
    }
}

const Store::Product* LocalStore::findProduct(std::string_view id) const
{
    // The pointer leads into `m_products` and holds until the next start fills that list again.
    const auto found = std::ranges::find(m_products, id, &Product::id);
    return found == m_products.end() ? nullptr : &*found;
}

void LocalStore::purchase(const std::string& productId)
{
    record("purchase " + productId);
    // `refuse` may capture by reference because it runs before `purchase` returns. The posted call
    // copies the id, as the caller's string may be gone by then.
    const auto refuse = [&](eFailure reason) {
        later([this, productId, reason] { m_listener.onPurchaseFailed(productId, reason); });
    };
    if (isTold("fail"))
        return refuse(eFailure::PurchasingUnavailable);
    if (!findProduct(productId))
        return refuse(eFailure::ProductUnavailable);
    if (m_ledger.has(pendingKey(productId)))
        return refuse(eFailure::DuplicateTransaction);
    showScreen("Device/PurchasePanel", [this, productId] { settle(productId); });
}

void LocalStore::settle(const std::string& productId)
{
    if (isTold("cancel"))
        return m_listener.onPurchaseFailed(productId, eFailure::UserCancelled);
    if (isTold("decline"))
        return m_listener.onPurchaseFailed(productId, eFailure::PaymentDeclined);
    // The ledger is written before the listener hears of the purchase, so a game killed before
    // `finish` gets it again at the next start. If the write fails, nothing is pending and the
    // purchase counts as failed.
    try {
        m_ledger.set(pendingKey(productId), 1);
    } catch (const StorageError&) {
        return m_listener.onPurchaseFailed(productId, eFailure::Unknown);
    }
    // "interrupt" reports a failure but leaves the pending entry. The purchase then arrives at the
    // next start, and until it is finished another attempt ends in `DuplicateTransaction`.
    if (isTold("interrupt"))
        m_listener.onPurchaseFailed(productId, eFailure::Unknown);
    else
        m_listener.onPurchased(productId);
}

void LocalStore::finish(const std::string& productId)
{
    record("finish " + productId);
    // Both changes go into one commit, so a lasting product is at no moment neither pending nor
    // owned. A consumable only loses its pending entry and can be bought again.
    Preferences::Changes changes{{pendingKey(productId), std::nullopt}};
    if (const Product* product = findProduct(productId); product && !product->isConsumable)
        changes[ownedKey(productId)] = 1;
    m_ledger.commit(changes);
}

void LocalStore::restorePurchases(Done done)
{
    record("restorePurchases");
    later([this, done = std::move(done)] {
        if (isTold("fail"))
            return done(false);
        for (const Product& product : std::vector(m_products)) {
            if (m_ledger.has(ownedKey(product.id)))
                m_listener.onPurchased(product.id);
        }
        done(true);
    });
}

} // namespace platform
