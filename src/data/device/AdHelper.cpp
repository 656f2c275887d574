/*
 * Runs full-screen advert shows from request to result. Once the advert service reports ready, the
 * next update builds the networks from the settings and calls back. A show is a coroutine: it
 * opens the receiver, offers the show to the networks in turn, waits until a reported result
 * closes it, and then hands over all that was collected.
 */
#include "data/device/AdHelper.h"

#include "framework/core/SystemHelper.h"
#include "framework/graphics/GraphicHelper.h"
#include "platform/Device.h"

namespace CorvaneHelper {

void AdShowReceiver::beginShow(eAdFormat adFormat)
{
    m_isShowing = true;
    m_isClosed = false;
    m_adResults = {.m_adFormat = adFormat};
}

void AdShowReceiver::setResult(eAdResult result)
{
    m_adResults.add(result);
    // This depends on the order of `eAdResult`, where the ending results come first, up to
    // `Closed`. The `|=` keeps the show closed when a `Rewarded` arrives after `Closed`.
    m_isClosed |= result <= eAdResult::Closed;
}

AdResults AdShowReceiver::endShow()
{
    m_isShowing = false;
    return m_adResults;
}

void AdHelper::initialize(Ptr<const BaseAdSettings> settings, std::function<void()> callback)
{
    GraphicHelper::destroyAllChilds(&node());
    m_settings = std::move(settings);
    m_initCallback = std::move(callback);
    m_isInitialized = false;
    platform::Device::adverts().start(bound([this] { m_isInitialized = true; }));
}

void AdHelper::onUpdate()
{
    // The exchange clears the flag, so the networks are built once for each ready event.
    if (!std::exchange(m_isInitialized, false))
        return;
    createNetworks();
    // The callback is taken out of the member before it runs, so it can call `initialize` again
    // without its new callback being lost.
    if (const auto callback = std::exchange(m_initCallback, {}))
        callback();
}

void AdHelper::createNetworks()
{
    m_networks.clear();
    // The indices refer to positions in the list just emptied, and an old one could lie beyond the
    // end of a shorter new list.
    m_networkIndex.clear();
    for (const BaseAdSettings::AdNetwork& entry : m_settings->ads) {
        if (!entry.isEnable)
            continue;
        if (!SystemHelper::exist(enumValues<eAdNetwork>(), entry.type))
            Logx::error("Failed create AdNetwork, {0}", toInt(entry.type));
        else if (const BaseAdSettings::AdDevice* device = entry.findDevice(getDeviceType()))
            m_networks.emplace_back(node(), entry.type, *device, m_settings->isTestId, m_settings->isTestDevice);
    }
}

void AdHelper::show(eAdFormat adFormat, ShowCallback callback)
{
    if (!isShowing()) {
        startRoutine(coShow(adFormat, std::move(callback)));
        return;
    }
    Logx::trace("Ads show, isShowing, format {0}", enumName(adFormat));
    callback(AdResults{.m_adFormat = adFormat});
}

Routine AdHelper::coShow(eAdFormat adFormat, ShowCallback callback)
{
    Logx::trace("Ads coShow, format {0}", enumName(adFormat));
    m_showReceiver.beginShow(adFormat);
    const AdFormat::Callback receive = bound([this](eAdResult result) {
        Logx::trace("Ads coShow result {0}", enumName(result));
        m_showReceiver.setResult(result);
    });
    // Both failures are reported as ending results through the same receiver. Without a report the
    // wait below would never finish and the caller would get no answer.
    if (!SystemHelper::isInternetReachable())
        receive(eAdResult::InternetNotRechable);
    else if (!showOnNextNetwork(adFormat, receive))
        receive(eAdResult::Exhausted);

    co_await until([this] { return m_showReceiver.isClosed(); });
    // `endShow` is evaluated before the callback is entered, so the callback already finds
    // `isShowing` false and can start the next show.
    callback(m_showReceiver.endShow());
}

bool AdHelper::showOnNextNetwork(eAdFormat adFormat, const AdFormat::Callback& callback)
{
    // The reference makes the advance last beyond this call, and a kind seen for the first time
    // starts at 0. With three networks and index 2 the order is 2, 0, 1; if network 0 shows, the
    // next show begins at 1. With no networks the loop is skipped, and so is the modulo by zero.
    int& index = m_networkIndex[adFormat];
    for (int tried = 0; tried < networkCount(); ++tried) {
        const AdNetwork& network = m_networks[index];
        index = (index + 1) % networkCount();
        const bool isShown = network.show(adFormat, callback);
        Logx::trace("AdImplementorFormat show {0}", isShown);
        if (isShown)
            return true;
    }
    return false;
}

void AdHelper::forceRequest(eAdFormat adFormat)
{
    if (!SystemHelper::isInternetReachable())
        return;
    for (const AdNetwork& network : m_networks)
        network.forceRequest(adFormat);
}

bool AdHelper::isLoaded(eAdFormat adFormat) const
{
    return std::ranges::any_of(m_networks, [&](const AdNetwork& network) { return network.isLoaded(adFormat); });
}

const AdNetwork* AdHelper::getNetwork(int index) const
{
    if (index >= 0 && index < networkCount())
        return &m_networks[index];
    Logx::warn("Invalid network index {0}", index);
    return nullptr;
}

} // namespace CorvaneHelper
