/*
 * Shows a value out of a maximum as a bar and a text, and fills a level's experience bar through
 * several levels. `UIGauge` turns a value into a share and hands it to `UIGaugeImage`, which
 * fills, stretches or shifts its image against the full look that `prepare` recorded. `UILevelExp`
 * keeps the level itself but reads its experience back from the first gauge, so the gauges hold
 * the state from which an animation starts. Animations are routines that call the same setters as
 * an immediate change.
 */
#include "framework/ui/widgets/UIGauge.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIGaugeImage);
REGISTER_COMPONENT(UIGauge);
REGISTER_COMPONENT(UILevelExp);

bool UIGaugeImage::prepare()
{
    // A found image also marks the full look as recorded. Recording again later would take a
    // shortened bar for a full one.
    if (m_image)
        return true;
    m_image = node().find<Image>();
    if (!Logx::check(static_cast<bool>(m_image), "m_image is null"))
        return false;
    m_image->setFillAmount(1);
    RectNode& rect = m_image->rect();
    // The pivot is the edge that the share leaves alone or moves: with 0 the left edge stays put
    // while the width shrinks, with 1 the anchored position places the right edge.
    if (m_type != eType::FillAmount)
        rect.setPivot({m_type == eType::SizeDelta ? 0 : 1, 0.5f});
    m_oriSizeDelta = rect.size();
    m_oriAnchorSpan = rect.anchorMax().x - rect.anchorMin().x;
    m_oriExtraWidth = rect.extraSize().x;
    return true;
}

float UIGaugeImage::fillAmount() const
{
    const Ref<Image> image = node().find<Image>();
    return image ? image->fillAmount() : 0;
}

void UIGaugeImage::setFillAmount(float value)
{
    if (!prepare())
        return;
    value = std::min(value, 1.0f);
    RectNode& rect = m_image->rect();
    switch (m_type) {
    case eType::FillAmount: m_image->setFillAmount(value); break;
    case eType::SizeDelta:
        // Both parts of the width shrink by the same share. A bar anchored from 0 to 1 with an
        // extra width of -20 is 180 wide in a parent of 200; at 0.5 the span is 0.5 and the extra
        // width -10, which gives 90.
        rect.setAnchors(rect.anchorMin(), {rect.anchorMin().x + m_oriAnchorSpan * value, rect.anchorMax().y});
        rect.setExtraSize({m_oriExtraWidth * value, rect.extraSize().y});
        break;
    // At a share of 0.25 and a full width of 200 the right edge stands 50 from the anchor. The y
    // is set to 0 each time.
    case eType::LocalPosition: rect.setAnchoredPosition({value * m_oriSizeDelta.x, 0}); break;
    }
}

Color UIGaugeImage::color() const
{
    return node().find<Image>()->color();
}

void UIGaugeImage::setColor(Color color)
{
    node().find<Image>()->setColor(color);
}

Vec2 UIGaugeImage::oriSizeDelta()
{
    // Makes the size available before `onCreate` has run. Without an image it stays zero.
    prepare();
    return m_oriSizeDelta;
}

void UIGauge::describe(Fields& fields)
{
    fields("m_animationTime", m_animationTime)("m_valueDisplay", m_valueDisplay)("m_isInverse", m_isInverse);
    fields.optional("m_bg", m_bg).optional("m_bar", m_bar).optional("m_value", m_value);
}

void UIGauge::setMaxValue(float maxValue)
{
    // A negative maximum is reported but still stored; `calcFillAmount` then gives 0.
    Logx::check(maxValue >= 0, "Invalid max value {0}", maxValue);
    m_maxValue = maxValue;
}

void UIGauge::setValue(float value, float maxValue)
{
    // The maximum goes first, because the other overload works out the share from it.
    setMaxValue(maxValue);
    setValue(value);
}

void UIGauge::setValue(float value)
{
    Logx::check(value >= 0, "Invalid value {0}", value);
    m_curValue = value;
    // Inverted, 25 of 100 gives 0.75, and the percentage reads 75% as well, while the
    // "current/max" text still shows 25/100.
    const float fill = m_isInverse ? 1 - calcFillAmount(value) : calcFillAmount(value);
    if (m_bar)
        m_bar->setFillAmount(fill);
    if (m_value)
        showText(fill);
}

void UIGauge::showText(float fill)
{
    // Adding 0 turns a negative zero into a plain one.
    const auto whole = [](double number) { return FormatArg(std::trunc(number) + 0.0).text("0"); };
    // A custom function wins over the display setting. The share arrives here uncut, so 150 of 100
    // reads 150% beside a full bar. Numbers are truncated, so 99.9% reads 99%.
    if (m_customValueFunc)
        m_value.setText(m_customValueFunc(fill, m_curValue, m_maxValue));
    else if (m_valueDisplay == eValueDisplay::CurrentMax)
        m_value.setText(formatText("{0}/{1}", whole(m_curValue), whole(m_maxValue)));
    else
        m_value.setText(formatText("{0}%", whole(fill * 100)));
}

void UIGauge::setAnimation(float value, Callback done, UpdateCallback update)
{
    setAnimation(value, m_animationTime, std::move(done), std::move(update));
}

void UIGauge::setAnimation(float value, float animationTime, Callback done, UpdateCallback update)
{
    // Two animations at once would overwrite each other's values. The one that is stopped does not
    // get to its `done`.
    stopAllRoutines();
    // Set directly, the gauge calls only `done`, not `update`.
    if (!node().isActive()) {
        setValue(value);
        if (done)
            done();
        return;
    }
    // With nothing to change, the time is 0, so that `done` need not wait for a still bar.
    const ChangeType timing = ChangeType::timeType(value == m_curValue ? 0 : animationTime);
    startRoutine(CoroutineHelper::coChangeValue(m_curValue, value, timing, [=, this](float shown, bool isDone) {
        // The value is set before the callbacks, which can therefore read it from the gauge.
        setValue(shown);
        if (update)
            update(shown);
        if (isDone && done)
            done();
    }));
}

void UIGauge::setBarColor(Color color)
{
    if (m_bar)
        m_bar->setColor(color);
}

void UIGauge::setActive(bool isActive)
{
    if (m_bg)
        m_bg->setActive(isActive);
    if (m_bar)
        m_bar->node().setActive(isActive);
    m_value.setActive(isActive);
}

void UILevelExp::describe(Fields& fields)
{
    fields("m_aniTime", m_aniTime)("m_exp", m_exp).optional("m_levelText", m_levelText);
}

void UILevelExp::setLevel(int level)
{
    m_level = level;
    m_levelText.setText(getLevelTextFormat(level));
}

std::string UILevelExp::getLevelTextFormat(int level) const
{
    return formatText("Lv {0}", level);
}

void UILevelExp::setExp(std::int64_t curExp, std::int64_t maxExp)
{
    for (const Ref<UIGauge>& gauge : m_exp)
        gauge->setValue(static_cast<float>(curExp), static_cast<float>(maxExp));
}

void UILevelExp::setImmediately(LevelExp levelExp, std::int64_t maxExp)
{
    setLevel(levelExp.level);
    setExp(levelExp.exp, maxExp);
}

UILevelExp::Data UILevelExp::getCurData() const
{
    // Without a gauge no experience is kept, so an animation starts from 0.
    if (m_exp.empty())
        return {{m_level, 0}, 0};
    // `setExp` gives every gauge the same numbers, so the first one speaks for all.
    const UIGauge& gauge = *m_exp.front();
    return {{m_level, static_cast<std::int64_t>(gauge.curValue())}, static_cast<std::int64_t>(gauge.maxValue())};
}

std::vector<UILevelExp::Data> UILevelExp::makeDatas(LevelExp target, std::int64_t maxExp) const
{
    // From level 3 with 40/100 to level 6 with 20/80 this gives 3 with 40/100, 4 and 5 with
    // 100/100 each, and 6 with 20/80. Within one level it gives just the start and the target.
    std::vector<Data> datas{getCurData()};
    for (int level = m_level + 1; level < target.level; ++level)
        datas.push_back(getMediumData(level));
    datas.push_back(getLastData(target, maxExp));
    return datas;
}

void UILevelExp::setAnimation(LevelExp target, std::int64_t maxExp, Callback callback)
{
    // The start is read from what is shown now, so a call during an animation goes on from there.
    setAnimation(makeDatas(target, maxExp), std::move(callback));
}

void UILevelExp::setAnimation(std::vector<Data> datas, Callback callback)
{
    if (!Logx::check(!datas.empty(), "Data is empty"))
        return;
    m_coAnimation.stop();
    if (node().isActive())
        m_coAnimation = startRoutine(coAnimation(std::move(datas), std::move(callback)));
    else
        setImmediately(datas.back().levelExp, datas.back().maxExp);
}

Routine UILevelExp::coAnimation(std::vector<Data> datas, Callback callback)
{
    // Refers into the routine's own copy of the vector, which lives as long as the routine.
    const Data& last = datas.back();
    // Keeps the fractions between frames; only the shown number is cut to a whole one.
    auto exp = static_cast<double>(datas.front().levelExp.exp);
    for (const Data& data : datas) {
        setLevel(data.levelExp.level);
        const bool isLeftBehind = data.levelExp.level < last.levelExp.level;
        // A level that is passed fills to its maximum, the last one stops at its own experience.
        const auto target = static_cast<double>(isLeftBehind ? data.maxExp : data.levelExp.exp);
        const float speed = calcSpeed(data.maxExp);
        // With a maximum of 100 and 0.5 seconds a bar, the speed is 200, so a frame of 0.1 seconds
        // adds 20. The step that reaches the target ends the loop without drawing or waiting, and
        // the next level begins in the same frame. A maximum of 0 gives no speed and skips the
        // loop.
        while (exp < target && speed > 0 && (exp += Time::delta() * speed) < target) {
            setExp(static_cast<std::int64_t>(exp), data.maxExp);
            co_await nextFrame();
        }
        if (isLeftBehind)
            exp = 0;
    }
    // The loop stops short of drawing its target, so the exact end is set here. This also covers a
    // target below the start.
    setExp(last);
    if (callback)
        callback();
}

} // namespace CorvaneHelper
