#pragma once

#include "data/settings/BaseSettings.h"
#include "engine/scene/Node.h"

#include <map>

namespace CorvaneHelper {

/// The first three end a show; the others are only recorded.
ENUM(eAdResult, Exhausted, InternetNotRechable, Closed, Rewarded, Fail, Stop);

/// One advert unit. The base serves the networks that the device cannot reach: it never loads.
class AdFormat : public Component {
public:
    using Callback = std::function<void(eAdResult)>;

    virtual void initialize(const std::string& appId, std::string formatId, bool isTestDevice);
    /// Whether the advert is being shown; its results then go to the callback.
    virtual bool show(Callback callback);
    /// Starts a load, and says so, unless one was started and not cleared.
    virtual bool request();
    virtual bool isLoaded() const { return false; }

    const std::string& id() const { return m_id; }
    void forceRequest();
    void clearRequest() { m_isRequesting = false; }

protected:
    /// To the callback of the last show, if there was one.
    void report(eAdResult result) const;

private:
    std::string m_id;
    bool m_isRequesting = false; ///< Stays set while an advert is loaded.
    Callback m_callback;
};

/// One advert network and its units, at most one of each kind.
class AdNetwork {
public:
    /// The units become children of `parent`.
    AdNetwork(Node& parent, eAdNetwork type, const BaseAdSettings::AdDevice& device, bool isTestId, bool isTestDevice);

    eAdNetwork type() const { return m_type; }
    bool isLoaded(eAdFormat adFormat) const;
    /// A unit that is not loaded is asked to load, and shows nothing.
    bool show(eAdFormat adFormat, AdFormat::Callback callback) const;
    void forceRequest(eAdFormat adFormat) const;

private:
    Ref<AdFormat> findFormat(eAdFormat adFormat) const;

    eAdNetwork m_type;
    std::map<eAdFormat, Ref<AdFormat>> m_formats;
};

} // namespace CorvaneHelper
