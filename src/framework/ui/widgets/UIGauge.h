#pragma once

#include "framework/numbers/ValueTypes.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {

/// Shows a share with the image of its node, whose template shows it full. A share above 1 shows as 1; one below 0 is
/// passed on as it is.
class UIGaugeImage : public Component {
public:
    /// By the image's own fill, by its width, or by where its right edge stands: at the share of the full width.
    NESTED_ENUM(eType, FillAmount, SizeDelta, LocalPosition);

    void describe(Fields& fields) override { fields("m_type", m_type); }

    /// The image's own fill, which only `FillAmount` changes.
    float fillAmount() const;
    void setFillAmount(float value);
    Color color() const;
    void setColor(Color color);
    Vec2 oriSizeDelta();

protected:
    void onCreate() override { prepare(); }

private:
    /// Records the full look, once. False without an image.
    bool prepare();

    eType m_type = eType::SizeDelta;
    Ref<Image> m_image;
    Vec2 m_oriSizeDelta{0};
    // The two parts of the full width, so that a bar that stretches goes on following its parent.
    float m_oriAnchorSpan = 0;
    float m_oriExtraWidth = 0;
};

/// A bar and a text for a value out of a maximum.
class UIGauge : public Component {
public:
    NESTED_ENUM(eValueDisplay, Percentage, CurrentMax);
    using ValueFunc = std::function<std::string(float fill, float cur, float max)>;
    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(float value)>;

    void describe(Fields& fields) override;

    /// Full at that maximum.
    virtual void initialize(float maxValue) { setValue(maxValue, maxValue); }
    /// Shows only with the next value.
    void setMaxValue(float maxValue);
    void setValue(float value);
    void setValue(float value, float maxValue);
    /// On scaled time; a hidden gauge is set, and calls back, at once.
    void setAnimation(float value, Callback done = {}, UpdateCallback update = {});
    void setAnimation(float value, float animationTime, Callback done = {}, UpdateCallback update = {});

    float curValue() const { return m_curValue; }
    float maxValue() const { return m_maxValue; }
    bool isFull() const { return m_curValue >= m_maxValue; }
    float calcFillAmount(float value) const { return m_maxValue > 0 ? value / m_maxValue : 0; }
    float fillAmount() const { return m_bar ? m_bar->fillAmount() : 0; }
    float animationTime() const { return m_animationTime; }
    void setAnimationTime(float seconds) { m_animationTime = seconds; }
    void setCustomValueFunc(ValueFunc customValueFunc) { m_customValueFunc = std::move(customValueFunc); }
    void setBarColor(Color color);
    /// Of the background, the bar and the text.
    void setActive(bool isActive);

protected:
    float m_animationTime = 1;
    Ref<Node> m_bg;
    Ref<UIGaugeImage> m_bar;
    TextSelector m_value;

private:
    void showText(float fill);

    eValueDisplay m_valueDisplay = eValueDisplay::Percentage;
    bool m_isInverse = false;
    float m_curValue = 0;
    float m_maxValue = 1;
    ValueFunc m_customValueFunc;
};

/// A level with its experience, which can fill up through several levels. Set it before it is animated.
class UILevelExp : public UIComponent {
public:
    /// One level's stretch of an animation.
    struct Data {
        LevelExp levelExp;
        std::int64_t maxExp = 0;
    };
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;

    /// A hidden one is set at once, and does not call back.
    void setAnimation(LevelExp target, std::int64_t maxExp, Callback callback = {});
    void setAnimation(std::vector<Data> datas, Callback callback = {});
    void setImmediately(LevelExp levelExp, std::int64_t maxExp);
    virtual void setLevel(int level);
    void setExp(std::int64_t curExp, std::int64_t maxExp);
    void setExp(const Data& data) { setExp(data.levelExp.exp, data.maxExp); }

    Data getCurData() const;
    static Data getMediumData(int level) { return {{level, 100}, 100}; }
    static Data getLastData(LevelExp target, std::int64_t maxExp) { return {target, maxExp}; }
    std::vector<Data> makeDatas(LevelExp target, std::int64_t maxExp) const;
    /// Experience a second.
    float calcSpeed(std::int64_t maxExp) const { return static_cast<float>(maxExp) / m_aniTime; }

protected:
    virtual std::string getLevelTextFormat(int level) const;

private:
    Routine coAnimation(std::vector<Data> datas, Callback callback);

    /// Seconds for a whole bar.
    float m_aniTime = 0.5f;
    TextSelector m_levelText;
    std::vector<Ref<UIGauge>> m_exp;
    int m_level = 0;
    RoutineHandle m_coAnimation;
};

} // namespace CorvaneHelper
