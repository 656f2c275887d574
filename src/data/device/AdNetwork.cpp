/*
 * Creates the advert units of a network and keeps them loaded. `AdNetwork` makes a child node with
 * a unit for each kind that has an id, and forwards calls to it. An AppLovin unit listens to the
 * device's advert service: a finished show reports its result and starts the next load, and a
 * failed load is retried after a growing delay. The request flag in `AdFormat` holds back a second
 * load while one is pending or its advert is still unused.
 */
#include "data/device/AdNetwork.h"

#include "platform/Device.h"

namespace CorvaneHelper {
namespace {

using platform::Adverts;
using platform::Device;

/// A unit of the device's advert service. It keeps an advert loaded, and waits longer after each failed load.
class AdAppLovinFormat final : public AdFormat {
public:
    explicit AdAppLovinFormat(Adverts::eKind kind) : m_kind(kind) {}

    void initialize(const std::string& appId, std::string formatId, bool isTestDevice) override
    {
        // The base stores the id, which the calls below read through `id()`. Listening begins
        // before the first request, so the outcome of that load is not missed.
        AdFormat::initialize(appId, std::move(formatId), isTestDevice);
        Device::adverts().listen(
            m_kind, id(), bound([this](Adverts::eEvent event, const std::string& error) { onEvent(event, error); }));
        request();
    }

    bool show(Callback callback) override
    {
        if (!isLoaded())
            return false;
        Logx::trace("AppLovin {0} show {1}", kindName(), id());
        // The callback is stored before the device is asked to show, so an event raised at once
        // already finds it.
        AdFormat::show(std::move(callback));
        Device::adverts().show(m_kind, id());
        return true;
    }

    bool request() override
    {
        Logx::trace("AppLovin {0} request {1}", kindName(), id());
        if (!AdFormat::request())
            return false;
        Device::adverts().load(m_kind, id());
        return true;
    }

    bool isLoaded() const override { return Device::adverts().isReady(m_kind, id()); }

private:
    static constexpr int maxDoublings = 6;

    const char* kindName() const { return m_kind == Adverts::eKind::Rewarded ? "reward" : "interstitial"; }

    void onEvent(Adverts::eEvent event, const std::string& error)
    {
        using enum Adverts::eEvent;
        if (event == Loaded) {
            // Only the failure count is reset. The request flag stays set, so further requests are
            // refused until this advert has been used or a load is forced.
            m_retryAttempt = 0;
        } else if (event == LoadFailed) {
            Logx::error("AppLovin {0} ad failed to open full screen content with error : {1}", kindName(), error);
            // `Fail` is not an ending result, so a background load that fails does not close a
            // show.
            report(eAdResult::Fail);
            // The flag is still set from the failed load, and the retry would be refused if it
            // stayed so.
            clearRequest();
            // The count rises before the shift, so the waits are 2, 4, 8, 16, 32 and then 64
            // seconds for every further failure. The cap also keeps the shift in range however
            // long the failures go on.
            startRoutine(coRetry(1 << std::min(++m_retryAttempt, maxDoublings)));
        } else if (event == Hidden || event == DisplayFailed) {
            // Both results end the show, so the coroutine waiting in `AdHelper` goes on in either
            // case.
            report(event == Hidden ? eAdResult::Closed : eAdResult::Exhausted);
            // A plain request would be refused here, because the flag is still set from the load
            // that brought this advert.
            forceRequest();
        }
    }

    Routine coRetry(int delay)
    {
        co_await seconds(static_cast<float>(delay));
        // This is not forced: if another load was started during the wait, the retry gives way to
        // it.
        request();
    }

    Adverts::eKind m_kind;
    int m_retryAttempt = 0;
};

std::unique_ptr<AdFormat> makeUnit(eAdNetwork network, eAdFormat kind)
{
    if (network != eAdNetwork::AppLovin)
        return std::make_unique<AdFormat>();
    // Kinds other than `Reward` map to an interstitial. That is enough here, since the `AdNetwork`
    // constructor creates banner and native units for AdMob only.
    return std::make_unique<AdAppLovinFormat>(kind == eAdFormat::Reward ? Adverts::eKind::Rewarded
                                                                        : Adverts::eKind::Interstitial);
}

} // namespace

void AdFormat::initialize(const std::string& appId, std::string formatId, bool isTestDevice)
{
    m_id = std::move(formatId);
    Logx::trace("AdFormat initialize appId {0}, formatId {1}, isTestDevice {2}", appId, m_id, isTestDevice);
}

bool AdFormat::show(Callback callback)
{
    m_callback = std::move(callback);
    return true;
}

bool AdFormat::request()
{
    if (m_isRequesting)
        Logx::warn("Already requesting");
    // The exchange returns the old flag, so the first call gives true and sets it, and later calls
    // give false until it is cleared.
    return !std::exchange(m_isRequesting, true);
}

void AdFormat::forceRequest()
{
    clearRequest();
    request();
}

void AdFormat::report(eAdResult result) const
{
    if (m_callback)
        m_callback(result);
}

AdNetwork::AdNetwork(Node& parent, eAdNetwork type, const BaseAdSettings::AdDevice& device, bool isTestId,
                     bool isTestDevice)
    : m_type(type)
{
    const auto createFormat = [&](eAdFormat kind, const std::string& id) {
        // A kind without an id gets no unit. `findFormat` then gives null for it, and a show of
        // that kind returns false.
        if (id.empty())
            return;
        const Ref<Node> node = Node::create(formatText("Ad{0}{1}", enumName(type), enumName(kind)), &parent);
        node->add(makeUnit(type, kind));
        // The node has taken over the unit, so the reference is fetched back from it by its base
        // type.
        m_formats[kind] = node->find<AdFormat>();
        m_formats[kind]->initialize(device.appId, id, isTestDevice);
    };

    const BaseAdSettings::AdFormat& ids = isTestId ? device.test : device.production;
    createFormat(eAdFormat::Interstitial, ids.interstitialId);
    createFormat(eAdFormat::Reward, ids.rewardId);
    if (type == eAdNetwork::AdMob) {
        createFormat(eAdFormat::Banner, ids.bannerId);
        createFormat(eAdFormat::Native, ids.nativeId);
    }
}

bool AdNetwork::isLoaded(eAdFormat adFormat) const
{
    const Ref<AdFormat> unit = findFormat(adFormat);
    return unit && unit->isLoaded();
}

bool AdNetwork::show(eAdFormat adFormat, AdFormat::Callback callback) const
{
    const Ref<AdFormat> unit = findFormat(adFormat);
    if (!unit)
        return false;
    if (unit->isLoaded())
        return unit->show(std::move(callback));
    Logx::trace("AdNetwork not isLoaded {0}", enumName(adFormat));
    // The load started here serves a later show. Returning false lets `AdHelper` move on to the
    // next network now.
    unit->request();
    return false;
}

void AdNetwork::forceRequest(eAdFormat adFormat) const
{
    if (const Ref<AdFormat> unit = findFormat(adFormat))
        unit->forceRequest();
}

Ref<AdFormat> AdNetwork::findFormat(eAdFormat adFormat) const
{
    const auto found = m_formats.find(adFormat);
    return found == m_formats.end() ? nullptr : found->second;
}

} // namespace CorvaneHelper
