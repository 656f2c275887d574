/*
 * Places and fills the labels that float over the colony and its carriers, and scales nodes to the
 * width of the canvas. A mineral label follows a node through its base class; each time its
 * position is synced, it then moves clear of older labels and of those over a base. Its load gauge
 * is run by a coroutine that the label holds, and has to stop, itself. The purification label only
 * shows a percentage through the UI camera.
 */
#include "ui/colony/ColonyHuds.h"

#include "app/services/GameCoroutineHelper.h"
#include "app/services/GameResourceHelper.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Projection.h"
#include "engine/ui/RectNode.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/UIHelper.h"
#include "framework/ui/widgets/UIGauge.h"
#include "ui/battle/planet/CharacterHuds.h"

namespace orefall {

REGISTER_COMPONENT(UIMineralHud);
REGISTER_COMPONENT(UIScaleWithColony);
REGISTER_COMPONENT(UICorePlanetPurificationPercent);

Ref<UIMineralHud> UIMineralHud::create(Ref<Node> parent, Ref<Node> positionObject)
{
    const auto hud = UIGameHud::create<UIMineralHud>(parent, eResource::UIMineralHud);
    hud->initialize(positionObject);
    return hud;
}

void UIMineralHud::Mineral::describe(Fields& fields)
{
    fields("gameObject", gameObject)("value", value)("icon", icon);
}

void UIMineralHud::describe(Fields& fields)
{
    UIGameHud::describe(fields);
    fields("m_mineral", m_mineral)("m_loadGauge", m_loadGauge);
}

void UIMineralHud::initialize(Ref<Node> positionObject)
{
    UIGameHud::initialize(positionObject);
    setActiveMineral(false);
    m_loadGauge->node().setActive(false);
    m_mineral.icon->setSprite(GameResourceHelper::instance()->getGoldSprite());
}

void UIMineralHud::playLoadGauge(float loadTime)
{
    // Ends the running fill first, so that two routines never drive the same gauge.
    stopCoPlayLoadGauge();
    m_coPlayLoadGauge = GameCoroutineHelper::instance()->playLoadGauge(m_loadGauge, loadTime);
}

void UIMineralHud::updateSyncPosition(Ref<Node>)
{
    standClearOfOlderLabels();
}

// Goes from the amount's own space to the world and then, by `toParent`, into the space of the
// labels' parent, where labels can be compared.
Rect UIMineralHud::mineralBounds(const Mat4& toParent) const
{
    Node& amount = *m_mineral.gameObject;
    return projectedBounds(toParent * amount.worldMatrix(), RectNode::of(amount).localRect());
}

/// Carriers on one way can ride close together. Each label is placed anew every frame, then rises above those of
/// the carriers that came before it, so that every amount reads whole. The older ones keep their places. On a planet
/// the labels over the base come first: a landing ship's amount then takes the shortest way clear of them too.
void UIMineralHud::standClearOfOlderLabels()
{
    constexpr float gap = 4;
    const Ptr<UIHudContainer> huds = UIHelper::instance()->hudHelper().find<UIMineralHud>();
    if (!huds || !isShowingMineral())
        return;
    const Mat4 toParent = glm::inverse(node().parent()->worldMatrix());
    std::vector<Rect> older, olderOnScreen;
    for (const auto& [instanceId, hud] : huds->getEnumerator()) {
        const auto label = hud.as<UIMineralHud>();
        // Relies on the container listing labels by rising id: the search ends at this label, so
        // of two labels only the newer gives way.
        if (instanceId >= this->instanceId())
            break;
        // A hidden amount takes no room, and a label under another parent does not share this
        // space.
        if (label && label->isShowingMineral() && label->node().parent() == node().parent()) {
            older.push_back(label->mineralBounds(toParent));
            olderOnScreen.push_back(RectNode::of(*label->m_mineral.gameObject).screenRect());
        }
    }
    const float rise = riseClearOf(mineralBounds(toParent), std::move(older), gap);
    node().setLocalPosition(node().localPosition() + Vec3(0, rise, 0));

    std::vector<Rect> base = UICharacterGaugeHud::placedBaseLabels(*node().parent());
    const RectNode& parent = RectNode::of(*node().parent());
    // Without base labels the rise is enough. The height check keeps the division below from
    // having a zero divisor.
    if (base.empty() || parent.localRect().height() <= 0)
        return;
    // The older labels count as obstacles again, or the move away from the base could put this one
    // back on top of them.
    std::ranges::copy(olderOnScreen, std::back_inserter(base));
    // In screen pixels, which the space of the labels' parent may scale.
    const Vec2 move = moveClearOf(RectNode::of(*m_mineral.gameObject).screenRect(), base, gap);
    // A parent 1280 units high that covers 1920 pixels gives 1.5, so a move of 30 pixels becomes
    // 20 units.
    const float pixelsPerUnit = parent.screenRect().height() / parent.localRect().height();
    node().setLocalPosition(node().localPosition() + Vec3(move / pixelsPerUnit, 0));
}

void UIMineralHud::onDispose()
{
    // Stopped before the base class disposes of the hud, so that the routine does not outlast its
    // gauge.
    stopCoPlayLoadGauge();
    UIGameHud::onDispose();
}

void UICorePlanetPurificationPercent::describe(Fields& fields)
{
    fields("m_canvas", m_canvas)("m_percent", m_percent);
}

void UICorePlanetPurificationPercent::expose(Methods& methods)
{
    methods("onCloseAnimationEvent", &UICorePlanetPurificationPercent::onCloseAnimationEvent);
}

void UICorePlanetPurificationPercent::initialize(int purificationPercent)
{
    m_canvas->setCamera(UIHelper::instance()->uiCamera());
    setPercent(purificationPercent);
}

void UICorePlanetPurificationPercent::setPercent(int purificationPercent)
{
    m_percent.setText(StringHelper::toPercent(purificationPercent));
}

void UIScaleWithColony::onUpdate()
{
    // Grows with the width up to a limit: 540 gives 0.75, 720 gives 1, and from 960 on the scale
    // stays at 4/3.
    constexpr float layoutWidth = 720, maxScale = 4.0f / 3;
    const float width = UIHelper::instance()->canvasGroup().getFirstCanvas().rtCanvas()->size().x;
    const Vec3 scale(std::min(width / layoutWidth, maxScale));
    if (node().localScale() != scale)
        node().setLocalScale(scale);
}

} // namespace orefall
