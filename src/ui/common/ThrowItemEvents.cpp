/*
 * Makes the icons that fly when something is gained, and the "+amount" text that rises over a
 * world object. A throw event supplies two things to its base class: the dressed icon from
 * createEventObject, and the path from the subclass's createMover. The text effect goes from
 * create through initialize to play and syncPosition, and then runs by itself until coPlay
 * disposes of it. Pooled objects are handed over through callbacks, which may get null.
 */
#include "ui/common/ThrowItemEvents.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/tables/SystemTables.h"
#include "engine/ui/Image.h"
#include "framework/motion/Bezier.h"
#include "framework/motion/LinearMove.h"
#include "framework/routines/CoroutineHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/SmallWidgets.h"

namespace orefall {

REGISTER_COMPONENT(UIGetThrowItemEventObject);
REGISTER_COMPONENT(UIAddValueEffectPool);

void UIGetThrowItemEventObject::describe(Fields& fields)
{
    fields.optional("m_icon", m_icon).optional("m_text", m_text);
}

void UIGetThrowItemEventObject::setIcon(int iconId)
{
    // A template may leave out the icon, as the field is optional.
    if (iconId != 0 && m_icon)
        GameResourceHelper::instance()->setSprite(m_icon, iconId);
}

void UIGameGetThrowItemEvent::createEventObject(std::function<void(Ref<PoolObject>)> callback)
{
    const Ref<Node> parent = gameUI().canvasGroup().getLastSafeArea();
    // Icon id and text are copied rather than read through the event, so a late answer from the
    // pool still dresses the icon with the values of this call.
    const auto dress = [parent, callback, iconId = iconId, text = text](Ref<UIGetThrowItemEventObject> icon) {
        if (icon) {
            icon->setIcon(iconId);
            icon->setText(text);
            UIHelper::setParent(parent, &icon->node(), SetParentOption::notFullAndReset());
        }
        // Called for a null icon too, so the caller hears of each request, and has to check.
        callback(icon);
    };
    // A resource without a pool id is instantiated afresh instead; both ways end in the same
    // dressing.
    if (getRow<ResourceRow>(toInt(m_resourceId))->m_poolId > 0)
        GamePoolHelper::instance()->pop<UIGetThrowItemEventObject>(m_resourceId, dress);
    else
        dress(GameResourceHelper::instance()->instantiate<UIGetThrowItemEventObject>(m_resourceId));
}

Ptr<BaseMove> UIGameGetRadialThrowItemEvent::createMover()
{
    const auto mover = makePtr<RadialAndLinearMove>();
    mover->m_speed = speed;
    mover->m_radialLength = radialLength;
    mover->m_radialAxis = radialAxis;
    mover->m_radialSmoothTime = radialSmoothTime;
    mover->m_radialMoveEndWait = radialMoveEndWait;
    return mover;
}

Ptr<BaseMove> UIGameGetBezierThrowItemEvent::createMover()
{
    const auto mover = makePtr<BezierMove>();
    mover->m_speed = speed;
    // The ranges are passed on whole; no value is picked from them here.
    mover->m_centerCurveScale = centerCurveScale;
    mover->m_centerPositionRate = centerPositionRate;
    return mover;
}

void UIAddValueEffectPool::create(Ref<Node> positionObject, BigMoney getValue, bool isIconVisible)
{
    // Captures copies, since the pool may answer after create() has returned.
    const auto start = [=](Ref<UIAddValueEffectPool> effect) {
        if (!effect)
            return;
        effect->initialize(positionObject, getValue);
        effect->setVisibleToCurrencyIcon(isIconVisible);
    };
    GamePoolHelper::instance()->pop<UIAddValueEffectPool>(eResource::UIAddValueEffectPool, start);
}

void UIAddValueEffectPool::describe(Fields& fields)
{
    fields("m_addValue", m_addValue)("m_CurrecnyIcon", m_CurrecnyIcon);
    fields("m_animationSpeed", m_animationSpeed)("m_animationTime", m_animationTime);
}

void UIAddValueEffectPool::initialize(Ref<Node> positionObject, const BigMoney& getValue)
{
    const Ref<Node> parent = gameUI().canvasGroup().getSafeArea(GameUIHelper::getSceneMediumLayerByAuto());
    UIHelper::setParent(parent, &node(), SetParentOption::notFullAndReset());
    play(getValue);
    // Does nothing on a hidden node, so the effect has to be active by now.
    syncPosition(positionObject);
}

void UIAddValueEffectPool::play(const BigMoney& getValue)
{
    // An earlier run would otherwise go on writing height and alpha, and dispose of the effect in
    // the middle of the new one.
    m_coPlay.stop();
    m_addValue.setText(formatText("+{0}", getValue));
    m_coPlay = startRoutine(coPlay());
}

void UIAddValueEffectPool::syncPosition(Ref<Node> positionObject)
{
    // The template needs a UISyncPositionToWorldObject on this same node.
    UISyncPositionToWorldObject::start(&node(), positionObject);
}

void UIAddValueEffectPool::setVisibleToCurrencyIcon(bool isVisible)
{
    // Switches off the picture, not its node: the amount is a child of the icon and would vanish
    // with it.
    m_CurrecnyIcon->setEnabled(isVisible);
}

Routine UIAddValueEffectPool::coPlay()
{
    co_await CoroutineHelper::coUpdateFrameTime(m_animationTime, [this](float t) {
        Node& icon = m_CurrecnyIcon->node();
        // Moves the icon within the effect, while the effect's own node follows the world object.
        // With the defaults, t = 0.5 gives a height of 0.5 * 1 * 30 = 15 and an alpha of 0.5.
        icon.setLocalPosition({icon.localPosition().x, t * m_animationTime * m_animationSpeed, 0});
        setAddValueAlpha(1 - t);
    });
    Dispose();
}

} // namespace orefall
