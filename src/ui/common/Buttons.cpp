/*
 * Greys an advert button while it cools down, and gives controls their tap sounds and click
 * animation. The cool time passes from the overload that takes an id to the one that takes a tick;
 * that one sets the whole face and starts a countdown, whose end calls it again with 0. Sounds
 * depend on `soundEveryTap` having been called, as its listener picks the sound for each tapped
 * control.
 */
#include "ui/common/Buttons.h"

#include "app/services/GameSoundHelper.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "model/records/RewardRecords.h"
#include "server/Requests.h"
#include "server/protocols/ShopProtocols.h"

namespace orefall {

REGISTER_COMPONENT(AdButton);
REGISTER_COMPONENT(UIPlaySfxButton);
REGISTER_COMPONENT(UIClickButtonAnimator);
REGISTER_SHORTHAND(sfx, "UIPlaySfxButton", "m_sfxId");

void AdButton::describe(Fields& fields)
{
    fields("m_coolTime", m_coolTime)("m_coolTimeBg", m_coolTimeBg)("m_text", m_text)("m_bg", m_bg)("m_icon", m_icon);
}

void AdButton::setCoolTime(int coolTimeId, bool isOverBuyLimit)
{
    const auto res = tryRequest(Req_GetLocalAd{});
    if (!res)
        return;
    setCoolTime(res->adData->getAdCoolTime(coolTimeId));
    // Comes after the cool time because that call sets or clears the grey itself and would undo
    // this.
    if (isOverBuyLimit)
        setDisableColor();
}

void AdButton::setCoolTime(std::int64_t coolTime)
{
    // Hidden first, so that an available button returns below without a countdown.
    m_coolTime->node().setActive(false);
    node().setActive(true);
    const bool isRunning = TimeHelper::isCoolTime(coolTime);
    setGreyed(isRunning);
    m_text->setActive(!isRunning);
    m_coolTimeBg->setActive(isRunning);
    if (!isRunning)
        return;
    // Started before it is shown: showing replays its tick, and the last one would end this cool time at once.
    m_coolTime->start(coolTime, bound([this] { setCoolTime(0); }));
    m_coolTime->node().setActive(true);
}

bool AdButton::isCoolTime() const
{
    return m_coolTime->isCoolTime();
}

void AdButton::setDisableColor()
{
    setGreyed(true);
}

void AdButton::restoreOriColor()
{
    setGreyed(false);
}

void AdButton::setGreyed(bool isGreyed)
{
    m_bg->setGrey(isGreyed ? 1 : 0);
    m_icon->setGrey(isGreyed ? 1 : 0);
}

// Each call adds another listener, so call it once; after two calls every tap would sound twice.
void UIPlaySfxButton::soundEveryTap()
{
    Control::anyTapped().addListener([](Ref<Control> control) {
        if (const Ref<UIPlaySfxButton> own = control->node().find<UIPlaySfxButton>())
            own->onPlay();
        else
            GameSoundHelper::instance()->playShare(eSfx::ClickMainButton);
    });
}

// With `None` the control is silent: the listener has found this component and doesn't fall back
// to the usual click.
void UIPlaySfxButton::onPlay()
{
    if (m_sfxId != eSfx::None)
        GameSoundHelper::instance()->playShare(m_sfxId);
}

void UIClickButtonAnimator::onPointerDown()
{
    node().find<Animator>()->play(enumName(eButtonClickMotion::Click));
}

} // namespace orefall
