/*
 * Shows short pooled messages. The `create` overloads pick a parent and take a toast from the
 * pool; `initialize` attaches it and `setMsg` starts the Open motion. From there the animator
 * drives it: its event at the end of Open starts the wait, the wait starts Close, and the event at
 * the end of Close calls `Dispose`, which returns the object and runs the caller's callback.
 * Meanwhile a routine keeps the message clear of a window's title bar. The synthesis toast goes
 * the same way and adds a line with the returned amount.
 */
#include "ui/common/UIGameToastMsg.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/ui/UIHelper.h"
#include "ui/common/GameLocalDataHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIGameToastMsg);
REGISTER_COMPONENT(UISynthesisReturnCurrencyToastMsg);

void UIGameToastMsg::create(std::string title, std::string msg, float showTime, Callback disposeCallback,
                            CreateCallback callback)
{
    create(UIHelper::instance()->canvasGroup().getLastSafeArea(), std::move(title), std::move(msg), showTime,
           std::move(disposeCallback), std::move(callback));
}

void UIGameToastMsg::create(std::string title, std::string msg, int layer, float showTime, Callback disposeCallback,
                            CreateCallback callback)
{
    create(UIHelper::instance()->canvasGroup().getSafeArea(layer), std::move(title), std::move(msg), showTime,
           std::move(disposeCallback), std::move(callback));
}

void UIGameToastMsg::create(Ref<Node> parent, std::string title, std::string msg, float showTime,
                            Callback disposeCallback, CreateCallback callback)
{
    // The lambda copies the texts and callbacks, so it stays valid even if the pool calls it after
    // this function has returned.
    GamePoolHelper::instance()->pop<UIGameToastMsg>(eResource::UIGameToastMsg, [=](Ref<UIGameToastMsg> toast) {
        if (toast)
            toast->initialize(parent, title, msg, showTime, disposeCallback);
        if (callback)
            callback(toast);
    });
}

void UIGameToastMsg::createNotEnoughCurrency(eCurrency currencyType)
{
    GameSoundHelper::instance()->playShare(eSfx::not_engough_currency);
    create("", StringHelper::toNotEnoughCurrency(currencyType));
}

void UIGameToastMsg::createNotEnoughCurrency(eBuyType buyType)
{
    if (buyType == eBuyType::Gold)
        createNotEnoughCurrency(eCurrency::Gold);
    else if (buyType == eBuyType::Gem)
        createNotEnoughCurrency(eCurrency::Gem);
}

void UIGameToastMsg::createClearQuest()
{
    create("", StringHelper::get("clear_quest"));
    GameLocalDataHelper::requestHideQuestClearNotification();
}

void UIGameToastMsg::createLockStage(int stageId)
{
    // The stage id serves as the key of the hub row, which gives the colony and the number for the
    // message.
    const auto hub = getRow<TransportHubRow>(stageId);
    create(StringHelper::get("is_lock_dungeon", stageId),
           StringHelper::get("stage_lock_info", StringHelper::getCorePlanetName(hub->m_colonyId), hub->m_number));
}

void UIGameToastMsg::describe(Fields& fields)
{
    fields("m_title", m_title)("m_msg", m_msg)("m_animator", m_animator)("m_place", m_place);
}

void UIGameToastMsg::expose(Methods& methods)
{
    methods("onAnimationEventOpenEnd", &UIGameToastMsg::onAnimationEventOpenEnd);
    methods("onAnimationEventCloseEnd", &UIGameToastMsg::onAnimationEventCloseEnd);
}

void UIGameToastMsg::initialize(Ref<Node> parent, std::string_view title, std::string_view msg, float showTime,
                                Callback disposeCallback)
{
    UIHelper::setParent(parent, &node(), SetParentOption::fullAndReset());
    m_disposeCallback = std::move(disposeCallback);
    setMsg(title, msg, showTime);
}

void UIGameToastMsg::setMsg(std::string_view title, std::string_view msg, float showTime)
{
    // Ends the routines of an earlier show. A wait left over from it would close the new message
    // too soon.
    stopAllRoutines();
    m_title.setText(title);
    m_title.setActive(!title.empty());
    m_msg.setText(msg);
    m_msg.setActive(!msg.empty());
    m_showTime = showTime;
    playMotion(eMotion::Open);
    if (m_place)
        startRoutine(coStayClearOfTitle());
}

Routine UIGameToastMsg::coStayClearOfTitle()
{
    // In units: the room kept free under the top of the screen for the currency bar, and the gap to the window.
    constexpr float barRoom = 96, gap = 12;
    const Ref<RectNode> message = RectNode::on(*m_place->node().children().front());
    for (;; co_await nextFrame()) {
        // Back to the resting place before measuring, so each frame's shift is worked out from
        // there and does not add to the last one. Each `continue` below also leaves the message
        // here until the next frame.
        m_place->setAnchoredPosition(Vec2(0));
        const Ref<UIWindow> window = UIHelper::instance()->getCurrentWindow();
        const auto titleBar = window ? window->node().findAllInChildren<RectNode>() : std::vector<Ref<RectNode>>();
        const auto found = std::ranges::find_if(titleBar, [](const Ref<RectNode>& rect) {
            return rect->node().name() == "TitleBar" && rect->node().isActive();
        });
        const Rect own = message->screenRect(), screen = m_place->screenRect();
        // A message without height would give 0 pixels per unit, by which the shift is divided
        // below.
        if (found == titleBar.end() || own.height() <= 0)
            continue;
        // The title bar, up to the top of the frame that holds it, and the gap around them, where they stand and where
        // their top goes as the window pops in, a little larger than it stays.
        constexpr float popScale = 1.04f;
        const Ref<Node> body = window->node().findChild("Body");
        const Ref<RectNode> bodyRect = body ? RectNode::on(*body) : nullptr;
        const float scale = bodyRect && body->localScale().y > 0 ? body->localScale().y : 1;
        const float centre = bodyRect ? bodyRect->screenRect().center().y : 0;
        // Undoes the window's present scale around the body's centre and applies `size`. With the
        // centre at 500 and a scale of 0.5, an edge seen at 600 will stand at 700 when settled and
        // at 708 at the peak of 1.04.
        const auto at = [&](float y, float size) { return centre + (y - centre) / scale * size; };
        const Ref<RectNode> frame = (*found)->node().parent() ? RectNode::on(*(*found)->node().parent()) : nullptr;
        const Rect title = (*found)->screenRect();
        // Turns units into pixels: 60 units drawn 120 pixels high give 2, so the gap of 12 becomes
        // 24 pixels.
        const float pixelsPerUnit = own.height() / message->height();
        const float frameTop = frame ? std::max(title.max.y, frame->screenRect().max.y) : title.max.y;
        const float top = at(frameTop, 1) + gap * pixelsPerUnit, popTop = at(frameTop, popScale) + gap * pixelsPerUnit;
        const float bottom = at(title.min.y, 1) - gap * pixelsPerUnit;
        // Tested against the top at its peak, so the message moves before the growing window
        // reaches it.
        if (!own.overlaps(Rect{Vec2(title.min.x, bottom), Vec2(title.max.x, popTop)}))
            continue;
        const auto fitsAbove = [&](float y) {
            return own.max.y + y - own.min.y <= screen.max.y - barRoom * pixelsPerUnit;
        };
        // Above the peak if that fits under the bar room, else above the settled top, else below
        // the title bar. A message from 300 to 400 with a peak top of 420 moves up by 120 and ends
        // at 520.
        const float shift = fitsAbove(popTop) ? popTop - own.min.y
                          : fitsAbove(top)    ? top - own.min.y
                                              : bottom - own.max.y;
        m_place->setAnchoredPosition(Vec2(0, shift / pixelsPerUnit));
    }
}

std::optional<Rect> UIGameToastMsg::plateOnScreen() const
{
    if (!m_place || m_place->node().children().empty())
        return std::nullopt;
    // The same node that the placement routine measures, so the rectangle includes the present
    // shift.
    const RectNode* plate = RectNode::on(*m_place->node().children().front());
    return plate ? std::optional(plate->screenRect()) : std::nullopt;
}

void UIGameToastMsg::playMotion(eMotion motion)
{
    m_animator->play(enumName(motion));
}

void UIGameToastMsg::onAnimationEventOpenEnd()
{
    startRoutine(CoroutineHelper::coWait(m_showTime, [this] { playMotion(eMotion::Close); }));
}

void UIGameToastMsg::Dispose()
{
    // Taken first: the callback may show the next toast with this very object.
    const Callback callback = std::exchange(m_disposeCallback, {});
    // The object goes back to the pool before the callback runs, so a toast shown from there can
    // reuse it. Nothing after the callback may touch the members, which may belong to the next
    // show.
    PoolObject::Dispose();
    if (callback)
        callback();
}

void UISynthesisReturnCurrencyToastMsg::createSynthesisReturnToast(BigInteger returnCurrency, float showTime)
{
    const Ref<Node> parent = UIHelper::instance()->canvasGroup().getLastSafeArea();
    GamePoolHelper::instance()->pop<UISynthesisReturnCurrencyToastMsg>(
        eResource::UISynthesisReturnCurrencyToastMsg, [=](Ref<UISynthesisReturnCurrencyToastMsg> toast) {
            if (!toast)
                return;
            toast->initialize(parent, "", StringHelper::get("return_mercenary_synthesis_currency"), showTime, {});
            toast->setReturnCurrency(returnCurrency);
        });
}

void UISynthesisReturnCurrencyToastMsg::ReturnCurrency::describe(Fields& fields)
{
    fields("gameObject", gameObject)("icon", icon)("count", count);
}

void UISynthesisReturnCurrencyToastMsg::describe(Fields& fields)
{
    UIGameToastMsg::describe(fields);
    fields("m_returnCurrency", m_returnCurrency);
}

void UISynthesisReturnCurrencyToastMsg::setReturnCurrency(const BigInteger& returnCurrency)
{
    // With nothing returned the whole line is hidden; icon and text are set regardless, so a
    // reused toast keeps nothing of its last show.
    m_returnCurrency.gameObject->setActive(returnCurrency > 0);
    m_returnCurrency.icon->setSprite(GameResourceHelper::instance()->getEnergyCoreSprite());
    m_returnCurrency.count.setText(StringHelper::toX(returnCurrency));
}

} // namespace orefall
