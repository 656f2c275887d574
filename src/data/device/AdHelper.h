#pragma once

#include "data/device/AdNetwork.h"
#include "framework/core/Singleton.h"

#include <set>

namespace CorvaneHelper {

/// All that was reported during one show.
struct AdResults {
    eAdFormat m_adFormat{};
    std::set<eAdResult> m_results;

    bool isEmpty() const { return m_results.empty(); }
    void add(eAdResult result) { m_results.insert(result); }
    bool isContain(eAdResult result) const { return m_results.contains(result); }
    /// An advert that was closed counts, whether or not it reported its reward.
    bool isSuccess() const { return isContain(eAdResult::Closed); }
};

/// Keeps the books of the running show, or of the last one.
class AdShowReceiver {
public:
    void beginShow(eAdFormat adFormat);
    void setResult(eAdResult result);
    AdResults endShow();

    bool isShowing() const { return m_isShowing; }
    bool isClosed() const { return m_isClosed; }

private:
    bool m_isShowing = false;
    bool m_isClosed = false;
    AdResults m_adResults;
};

/// Shows full-screen adverts, one at a time, taking the networks in turn.
class AdHelper : public MonoSingleton<AdHelper> {
public:
    using ShowCallback = std::function<void(const AdResults&)>;

    /// Calls back on the frame after the device's advert service is ready, with the networks built and loading.
    virtual void initialize(Ptr<const BaseAdSettings> settings, std::function<void()> callback);
    /// While another show runs, the callback gets empty results at once.
    void show(eAdFormat adFormat, ShowCallback callback);
    /// Loads that kind afresh on every network.
    void forceRequest(eAdFormat adFormat);

    bool isLoaded(eAdFormat adFormat) const;
    bool isShowing() const { return m_showReceiver.isShowing(); }
    int networkCount() const { return static_cast<int>(m_networks.size()); }
    /// Null, with a warning, for an index out of range.
    const AdNetwork* getNetwork(int index) const;
    static eDevice getDeviceType() { return eDevice::Android; }

protected:
    void onUpdate() override;

private:
    void createNetworks();
    Routine coShow(eAdFormat adFormat, ShowCallback callback);
    bool showOnNextNetwork(eAdFormat adFormat, const AdFormat::Callback& callback);

    Ptr<const BaseAdSettings> m_settings;
    std::function<void()> m_initCallback;
    bool m_isInitialized = false; ///< From the service's ready event until the networks are built.
    std::vector<AdNetwork> m_networks;
    /// For each kind, the network that its next show tries first.
    std::map<eAdFormat, int> m_networkIndex;
    AdShowReceiver m_showReceiver;
};

} // namespace CorvaneHelper
