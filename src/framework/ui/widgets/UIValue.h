#pragma once

#include "framework/core/Args.h"
#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {

/// A number with an optional icon. Its subclasses count towards a new value; hidden, they show it at once.
class UIValue : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Image> icon() const { return m_icon; }
    Ref<Node> valueText() const { return m_valueText.gameObject(); }
    void setValueColor(Color color) { m_valueText.setColor(color); }
    /// Takes an `eCurrency`; `None` shows the mineral.
    void setCurrencyIcon(EnumKey currency);
    /// One short pulse of the icon.
    void setIconScaleEffect();
    /// `isDigit` groups the thousands.
    virtual std::string valueToStr(std::int64_t value, bool isDigit) const;

protected:
    void onCreate() override;

    Ref<Image> m_icon;
    TextSelector m_valueText;
    float m_animationTime = 0.3f;
    RoutineHandle m_coValueEffect;

private:
    Vec3 m_oriIconLocalScale{0};
    RoutineHandle m_coIconScaleEffect;
};

/// Shows an amount of any size, and counts on unscaled time.
class UIBigValue : public UIValue {
public:
    using Callback = std::function<void(const BigMoney& shown)>;

    void describe(Fields& fields) override;

    /// What is shown just now.
    const BigMoney& value() const { return m_value; }
    /// `animationCallback` runs at each step of a count.
    virtual void setValue(BigMoney value, bool isAnimation = false, Callback animationCallback = {});
    /// The seconds that a count takes.
    virtual float getTextAnimationSpeed(const BigMoney& /*cur*/, const BigMoney& /*last*/) const
    {
        return m_animationTime;
    }

protected:
    virtual void showValue(const BigMoney& value);

private:
    /// Every digit, instead of the unit text.
    bool m_isShowOriginalValue = false;
    BigMoney m_value;
};

/// Shows a whole number, and counts on scaled time.
class UILongValue : public UIValue {
public:
    using Callback = std::function<void(std::int64_t shown)>;

    std::int64_t value() const { return m_value; }
    virtual void setValue(std::int64_t value, bool isDigit, bool isAnimation = false, Callback animationCallback = {});
    /// Units a second.
    virtual float getTextAnimationSpeed(std::int64_t cur, std::int64_t last) const;

protected:
    virtual void showValue(std::int64_t value, bool isDigit);

private:
    std::int64_t m_value = 0;
};

} // namespace CorvaneHelper
