/*
 * Declares local adverts and a local store, each a device service joined with `StandIn`, which
 * supplies the settable outcome, the record of calls and the delayed answers. Loaded adverts are
 * remembered in memory only, while purchases go to a `Preferences` passed in from outside. Results
 * come back through listeners rather than return values.
 */
#pragma once

#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/desktop/StandIn.h"

#include <set>

namespace platform {

/// Adverts that always have a panel to show, unless told otherwise.
class LocalAdverts final : public Adverts, public StandIn {
public:
    LocalAdverts() : StandIn("adverts", {"fail", "display-fail", "skip", "regulated"}) {}

    void start(std::function<void()> onReady) override;
    void listen(eKind kind, const std::string& unitId, Listener listener) override;
    void load(eKind kind, const std::string& unitId) override;
    bool isReady(eKind kind, const std::string& unitId) const override;
    void show(eKind kind, const std::string& unitId) override;
    bool isRegulatedRegion() const override { return isTold("regulated"); }
    void showConsentForm() override;
    void showDebugger() override;

private:
    using Unit = std::pair<eKind, std::string>;

    void report(const Unit& unit, eEvent event, const std::string& error = {}) const;

    std::map<Unit, Listener> m_listeners;
    // Units that were loaded and not yet shown.
    std::set<Unit> m_loaded;
};

/// A store that charges nothing. `ledger` keeps what is owned and what is paid for but not yet handed over.
class LocalStore final : public Store, public StandIn {
public:
    explicit LocalStore(Preferences& ledger)
        : StandIn("store", {"fail", "cancel", "decline", "interrupt"})
        , m_ledger(ledger)
    {
    }

    void start(std::vector<Product> products, Listener listener) override;
    const Product* findProduct(std::string_view id) const override;
    void purchase(const std::string& productId) override;
    void finish(const std::string& productId) override;
    void restorePurchases(Done done) override;

private:
    void openShelves(std::vector<Product> products);
    // Decides a purchase after its panel has closed, by the outcome set at that moment.
    void settle(const std::string& productId);

    // Held by reference, so it must outlive the store.
    Preferences& m_ledger;
    Listener m_listener;
    // Empty until a start has succeeded, which is why `findProduct` gives null before then.
    std::vector<Product> m_products;
};

} // namespace platform
