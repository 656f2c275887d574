/*
 * Both number widgets stop the running count, then either show the value at once or start a
 * routine that feeds each intermediate number to showValue. showValue stores the number as well as
 * drawing it, so a count that is cut short leaves the next one to start from what the player last
 * saw. The icon's pulse has a handle of its own and runs independently of the count.
 */
#include "framework/ui/widgets/UIValue.h"

#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/UISpriteSource.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIBigValue);
REGISTER_COMPONENT(UILongValue);

void UIValue::describe(Fields& fields)
{
    fields("m_valueText", m_valueText)("m_animationTime", m_animationTime).optional("m_icon", m_icon);
}

void UIValue::onCreate()
{
    // The pulse multiplies this stored scale and not the current one, so a pulse stopped halfway
    // cannot make the icon grow for good.
    if (m_icon)
        m_oriIconLocalScale = m_icon->node().localScale();
}

void UIValue::setCurrencyIcon(EnumKey currency)
{
    if (m_icon)
        m_icon->setSprite(UISpriteSource::instance().spriteOfCurrency(currency.value));
}

void UIValue::setIconScaleEffect()
{
    constexpr float peak = 1.1f, speed = 10;
    m_coIconScaleEffect.stop();
    if (!m_icon || !node().isActive())
        return;
    const auto scale = [this](float factor, bool) { m_icon->node().setLocalScale(m_oriIconLocalScale * factor); };
    m_coIconScaleEffect =
        startRoutine(CoroutineHelper::coPingPongValue(1, peak, ChangeType::speedType(speed), false, scale));
}

std::string UIValue::valueToStr(std::int64_t value, bool isDigit) const
{
    return StringHelper::toStr(value, isDigit);
}

void UIBigValue::describe(Fields& fields)
{
    UIValue::describe(fields);
    fields("m_isShowOriginalValue", m_isShowOriginalValue);
}

void UIBigValue::setValue(BigMoney value, bool isAnimation, Callback animationCallback)
{
    m_coValueEffect.stop();
    // Without a count the callback does not run; it belongs to the steps alone.
    if (!isAnimation || !node().isActive())
        return showValue(value);
    const auto step = [this, animationCallback](const BigMoney& shown, bool) {
        showValue(shown);
        if (animationCallback)
            animationCallback(shown);
    };
    // For this class the result is a duration in seconds, while UILongValue's method of the same
    // name returns a rate.
    const float duration = getTextAnimationSpeed(m_value, value);
    m_coValueEffect =
        startRoutine(CoroutineHelper::coChangeBigValue(m_value.value(), value.value(), duration, true, step));
}

void UIBigValue::showValue(const BigMoney& value)
{
    m_value = value;
    m_valueText.setText(m_isShowOriginalValue ? StringHelper::toString(value.value(), "N0") : value.toString());
}

void UILongValue::setValue(std::int64_t value, bool isDigit, bool isAnimation, Callback animationCallback)
{
    // Stopped even when the new value is shown at once, or the old count would go on and overwrite
    // it.
    m_coValueEffect.stop();
    if (!isAnimation || !node().isActive())
        return showValue(value, isDigit);
    const auto step = [=, this](float shown, bool done) {
        // A float cannot hold every whole number, and the count must end on the exact one.
        showValue(done ? value : static_cast<std::int64_t>(shown), isDigit);
        if (animationCallback)
            animationCallback(m_value);
    };
    const ChangeType timing = ChangeType::speedType(getTextAnimationSpeed(m_value, value));
    m_coValueEffect = startRoutine(
        CoroutineHelper::coChangeValue(static_cast<float>(m_value), static_cast<float>(value), timing, step));
}

float UILongValue::getTextAnimationSpeed(std::int64_t cur, std::int64_t last) const
{
    // Sets the rate by the distance, so that every count lasts m_animationTime: from 100 to 400 in
    // 0.3 seconds is 1000 a second.
    return std::abs(static_cast<float>(last - cur)) / m_animationTime;
}

void UILongValue::showValue(std::int64_t value, bool isDigit)
{
    m_value = value;
    m_valueText.setText(valueToStr(value, isDigit));
}

} // namespace CorvaneHelper
