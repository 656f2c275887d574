#pragma once

#include "framework/time/DateTime.h"
#include "framework/ui/TextSelector.h"

namespace CorvaneHelper {

class UIGaugeImage;

/// Counts down to a moment of the wall clock. It starts anew each time it is shown, so one that is over calls its end
/// callback again then: advert buttons rely on that.
class UICoolTime : public Component {
public:
    using Callback = std::function<void()>;
    using Formatter = std::function<std::string(int d, int h, int m, int s)>;

    void describe(Fields& fields) override;

    /// With an end that has passed, or 0, it shows the default text and calls back at once.
    void start(std::int64_t coolTime, Callback endCallback = {}, Formatter formatter = {});
    void start(DateTime coolTimeDate, Callback endCallback = {}, Formatter formatter = {});
    /// The text and the gauge stay as they are.
    void stop() { stopAllRoutines(); }
    void clear();
    bool isCoolTime() const;

    void setDefaultText(std::string text) { m_defaultText = std::move(text); }
    void setDefaultCoolTimeText(int d, int h, int m, int s) { m_coolTimeText.setText(getFormat(d, h, m, s)); }

protected:
    /// "26:03:04".
    virtual std::string getFormat(int d, int h, int m, int s) const;
    void onEnable() override;

private:
    void showTimeLeft(double secondsLeft, double total);
    void setGauge(float fill);
    void notifyEnd() const;

    TextSelector m_coolTimeText;
    Ref<UIGaugeImage> m_coolTimeGauge;
    bool m_isOneSecondWait = true;
    bool m_isCheckOnEnable = true;
    std::int64_t m_coolTime = 0;
    Callback m_endCallback;
    Formatter m_formatter;
    std::string m_defaultText;
};

} // namespace CorvaneHelper
