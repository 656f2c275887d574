/*
 * Plays small effects on texts, images and nodes: pulsing colours, two children that roll past
 * each other, a rising and fading gain, and a grey tone. The first three run as routines that hand
 * a progress value to a lambda, which sets colours or positions from it. A second call restarts
 * the pulse and the gain, but is ignored by a roll under way. The roll relies on the child order
 * that `onCreate` checks.
 */
#include "framework/ui/widgets/UIEffects.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/numbers/BigMoney.h"
#include "framework/routines/CoroutineHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UITextFadeColor);
REGISTER_COMPONENT(UIRollingObject);
REGISTER_COMPONENT(UIAddValueEffect);
REGISTER_COMPONENT(UIGrayScaleImage);

namespace {

// The children of a rolling object's `m_position`.
constexpr int exitPlace = 0, shownPlace = 1, waitingPlace = 2;

} // namespace

void UITextFadeColor::describe(Fields& fields)
{
    fields("m_text", m_text)("m_sourceColor", m_sourceColor)("m_destColor", m_destColor);
    fields("m_fadeInOutTime", m_fadeInOutTime)("m_fadeInOutCount", m_fadeInOutCount);
}

void UITextFadeColor::run()
{
    stop();
    startRoutine(coRun());
}

Routine UITextFadeColor::coRun()
{
    // A negative count pulses without end, and 0 leaves the text untouched.
    const bool isEndless = m_fadeInOutCount < 0;
    const auto tint = [this](float t, bool) { m_text.setColor(lerpClamped(m_sourceColor, m_destColor, t)); };
    for (int pulse = 0; isEndless || pulse < m_fadeInOutCount; ++pulse)
        co_await CoroutineHelper::coPingPongValue(0, 1, ChangeType::timeType(m_fadeInOutTime), isEndless, tint);
}

void UIRollingObject::describe(Fields& fields)
{
    fields("m_rollingTime", m_rollingTime)("m_mask", m_mask)("m_position", m_position);
}

void UIRollingObject::expose(Methods& methods)
{
    methods("onClick", &UIRollingObject::onClick);
}

void UIRollingObject::onCreate()
{
    Logx::check(static_cast<bool>(m_mask->find<RectMask>()), "{0} has no RectMask", m_mask->path());
    Logx::check(m_mask->childCount() == 2 && m_position->childCount() == 3, "Invalid rolling child count");
}

// Puts the children where a roll expects them, with no movement. It is also the last step of a
// roll, and the place where the active index changes.
void UIRollingObject::immediatelyRolling(int objectIndex)
{
    m_activeObjectIndex = objectIndex;
    Node& shown = m_mask->child(objectIndex);
    Node& other = m_mask->child(getOtherObjectIndex(objectIndex));
    shown.setActive(true);
    shown.setPosition(m_position->child(shownPlace).position());
    other.setActive(false);
    other.setPosition(m_position->child(waitingPlace).position());
}

void UIRollingObject::rolling()
{
    // A roll begun halfway would take the positions in mid-flight as its start, with the index
    // still naming the child that is leaving.
    if (!m_coRolling.isRunning())
        m_coRolling = startRoutine(coRolling());
}

Routine UIRollingObject::coRolling()
{
    const int nextIndex = getOtherObjectIndex(m_activeObjectIndex);
    const Ref<Node> leaving = &m_mask->child(m_activeObjectIndex), coming = &m_mask->child(nextIndex);
    const Vec3 leavingStart = leaving->position(), comingStart = coming->position();
    leaving->setActive(true);
    coming->setActive(true);
    // Capturing by reference works because the locals live in this coroutine's frame until the
    // wait is over. The starts are fixed, but the places are read at each step, so a roll still
    // ends on them if they move.
    co_await CoroutineHelper::coUpdateTime(m_rollingTime, [&](float t) {
        leaving->setPosition(lerpClamped(leavingStart, m_position->child(exitPlace).position(), t));
        coming->setPosition(lerpClamped(comingStart, m_position->child(shownPlace).position(), t));
    });
    // Takes the child that left from the exit to the waiting place, so that the next roll comes in
    // from the same side.
    immediatelyRolling(nextIndex);
}

void UIAddValueEffect::describe(Fields& fields)
{
    fields("m_addValue", m_addValue)("m_animationSpeed", m_animationSpeed)("m_animationTime", m_animationTime);
    fields.optional("m_icon", m_icon);
}

void UIAddValueEffect::onCreate()
{
    m_addValue.setActive(false);
    // Remembered before the first fade, because playing overwrites the text's colour and a later
    // play would otherwise start from a faded one.
    m_addValueColor = m_addValue.color();
}

void UIAddValueEffect::play(const BigMoney& getValue)
{
    if (!node().isActive())
        return;
    // A gain that arrives during an earlier one replaces it, so two routines never move the same
    // text.
    m_coPlay.stop();
    m_addValue.setText(formatText("+{0}", getValue));
    m_coPlay = startRoutine(coPlay());
}

Routine UIAddValueEffect::coPlay()
{
    m_addValue.setActive(true);
    co_await CoroutineHelper::coUpdateFrameTime(m_animationTime, [this](float t) {
        // The speed is in local units a second: with a time of 2 and a speed of 50, half way
        // through the text is 0.5 * 2 * 50 = 50 up, at half its opacity.
        m_addValue.gameObject()->setLocalPosition({0, t * m_animationTime * m_animationSpeed, 0});
        m_addValue.setColor(m_addValueColor.withAlpha(1 - t));
        // The icon takes the whole colour of the text, not just its alpha, so it is tinted too.
        if (m_icon)
            m_icon->setColor(m_addValue.color());
    });
    m_addValue.setActive(false);
}

void UIAddValueEffect::setIcon(Ptr<Sprite> sprite)
{
    if (!m_icon)
        return;
    m_icon->setSprite(std::move(sprite));
    // Comes after the sprite, whose size it takes.
    m_icon->setNativeSize();
}

void UIGrayScaleImage::setGrayScale(float amount)
{
    GraphicHelper::setGrayScaleValue(node().find<Image>(), amount);
}

} // namespace CorvaneHelper
