#pragma once

#include "data/enums/Sound.h"
#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {
class UICoolTime;
}

namespace orefall {

/// The face of a button that shows an advert: grey, with a countdown, while the advert cools down.
class AdButton : public Component {
public:
    void describe(Fields& fields) override;

    /// With the saved cool time of that id.
    void setCoolTime(int coolTimeId, bool isOverBuyLimit);
    /// Until that tick; 0 makes it available.
    void setCoolTime(std::int64_t coolTime);
    bool isCoolTime() const;
    void setDisableColor();
    void restoreOriColor();

private:
    void setGreyed(bool isGreyed);

    Ref<UICoolTime> m_coolTime;
    Ref<Node> m_text, m_coolTimeBg;
    Ref<Image> m_bg, m_icon;
};

/// Gives the control of its node another sound than the usual click, or none. In templates: `sfx: name`.
class UIPlaySfxButton : public Component {
public:
    /// From now on every tapped control sounds, so that no template needs to bind `onPlay`.
    static void soundEveryTap();

    void describe(Fields& fields) override { fields("m_sfxId", m_sfxId); }
    void expose(Methods& methods) override { methods("onPlay", &UIPlaySfxButton::onPlay); }
    void onPlay();

private:
    eSfx m_sfxId = eSfx::ClickMainButton;
};

/// Plays the state "Click" of its node's animator. Bind a `PointerTrigger`'s `onDown` to `onPointerDown`.
class UIClickButtonAnimator : public Component {
public:
    NESTED_ENUM(eButtonClickMotion, Click);

    void expose(Methods& methods) override { methods("onPointerDown", &UIClickButtonAnimator::onPointerDown); }
    void onPointerDown();
};

} // namespace orefall
