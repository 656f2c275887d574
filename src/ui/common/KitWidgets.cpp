/*
 * Fills the small building blocks of the game's windows and fits whole frames to the screen. The
 * row, the cell and the model stage work when a caller hands them content, while UIFitInParent and
 * UIPopupFrame measure themselves in every late update. Those two flush the layout first, so that
 * they read this frame's sizes, and both shrink through shrinkTo, which changes the node's scale.
 * UIPopupFrame tries the gentler ways in fit before that, and keeps its resting values so that
 * each fit starts afresh.
 */
#include "ui/common/KitWidgets.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/ItemTables.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "ui/common/SmallWidgets.h"

namespace orefall {

REGISTER_COMPONENT(UIStatRow);
REGISTER_COMPONENT(UIItemCell);
REGISTER_COMPONENT(UIModelStage);
REGISTER_COMPONENT(UIPopupFrame);
REGISTER_COMPONENT(UIFitInParent);

void UIStatRow::describe(Fields& fields)
{
    fields("m_icon", m_icon)("m_name", m_name)("m_value", m_value)("m_gain", m_gain);
}

void UIStatRow::setAbility(int spriteId, std::string_view name)
{
    GameResourceHelper::instance()->setSprite(m_icon, spriteId);
    m_name.setText(name);
}

void UIStatRow::setValue(std::string_view value, std::string_view gain)
{
    m_value.setText(value);
    m_gain.setText(gain);
    m_gain.setActive(!gain.empty());
}

void UIItemCell::describe(Fields& fields)
{
    fields("m_frame", m_frame)("m_icon", m_icon)("m_count", m_count)("m_received", m_received);
}

void UIItemCell::setItem(int itemId, const BigMoney& count)
{
    GameResourceHelper& resources = *GameResourceHelper::instance();
    const auto row = getRow<ItemRow>(itemId);
    set(resources.getSprite(row->m_spriteId), count.toString());
    // Comes after set(), which puts the plain frame back; the other way round the grade's frame
    // would be lost.
    if (row->m_grade != eGrade::None)
        m_frame->setSprite(resources.getGradeBg(row->m_grade));
}

void UIItemCell::set(Ptr<Sprite> icon, std::string_view text)
{
    // The template's own frame is remembered before the first change, so a cell that showed a
    // graded item returns to it for an ungraded one.
    if (!m_plainFrame)
        m_plainFrame = m_frame->sprite();
    m_frame->setSprite(m_plainFrame);
    m_icon->setSprite(std::move(icon));
    m_count.setText(text);
}

void UIModelStage::describe(Fields& fields)
{
    fields("m_holder", m_holder)("m_turntable", m_turntable)("m_modelSize", m_modelSize)("m_startAngle", m_startAngle);
}

Ref<Node> UIModelStage::show(std::string_view templatePath)
{
    const Ref<Node> model = GameResourceHelper::instance()->ResourceHelper::instantiate<Node>(templatePath);
    place(model);
    // Assigned only after place(), which destroys whatever m_ownModel holds.
    return m_ownModel = model;
}

void UIModelStage::place(Ref<Node> model)
{
    // Only a model made by show() is destroyed here. One that a caller placed is not recorded, and
    // stays under the turntable until its owner takes it back.
    if (const Ref<Node> last = std::exchange(m_ownModel, nullptr)) {
        last->setActive(false);
        last->destroy();
    }
    Node& turntable = m_turntable->node();
    model->setParent(&turntable, Node::eKeep::LocalPose);
    model->setLocalPosition(Vec3(0));
    model->setLocalRotation(noRotation);

    Bounds bounds;
    // Measured in the turntable's space, so neither the scale left on the holder by the last model
    // nor the present turn affects the size. The model's position must already be zero, as the
    // offset below is reckoned from there.
    for (const Ref<MeshRenderer>& mesh : model->findAllInChildren<MeshRenderer>())
        bounds.include(mesh->boundsIn(glm::inverse(turntable.worldMatrix())));
    if (!bounds.isEmpty()) {
        const Vec3 size = bounds.size();
        // Width and depth count for four fifths. A model of 2 x 1 x 1 gives max(1.6, 1, 0.8) =
        // 1.6, and so a scale of 280 / 1.6 = 175 with the default size.
        m_holder->setLocalScale(Vec3(m_modelSize / std::max({size.x * 0.8f, size.y, size.z * 0.8f})));
        // Puts the model's middle on the turning axis and its lowest point at the turntable's
        // origin.
        model->setLocalPosition(-Vec3(bounds.center().x, bounds.min.y, bounds.center().z));
    }
    // Set before beginDrag(), which takes the present angle as its target; otherwise the stage
    // would swing back to the old one.
    turntable.setLocalEulerAngles({0, m_startAngle, 0});
    m_turntable->beginDrag();
}

namespace {

/// Scales a node by the share of its size that the room leaves, never above its own size.
float shrinkTo(Node& node, float share)
{
    const float scale = std::min(1.0f, share);
    if (node.localScale() != Vec3(scale))
        node.setLocalScale(Vec3(scale));
    return scale;
}

} // namespace

void UIFitInParent::onLateUpdate()
{
    // Both sizes may follow a layout that changed in this frame.
    Layout::flush();
    const RectNode* parent = rect().parentRect();
    // The tighter direction decides: 400 x 200 in a parent of 300 x 200 gives min(0.75, 1) = 0.75.
    // An empty size is left out, as it would divide by zero.
    if (parent && rect().width() > 0 && rect().height() > 0)
        shrinkTo(node(), std::min(parent->width() / rect().width(), parent->height() / rect().height()));
}

void UIPopupFrame::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("m_top", m_top)("m_margin", m_margin)("m_content", m_content)("m_giving", m_giving)("m_give", m_give);
}

void UIPopupFrame::onLateUpdate()
{
    // Its height follows its content, which may have changed in this frame.
    Layout::flush();
    const RectNode* screen = rect().parentRect();
    if (!screen || rect().height() <= 0)
        return;
    // Taken once, before the first fit changes anything. Later fits start from these values, so
    // the gaps don't shrink a little more each time.
    if (!m_restingPlace) {
        m_restingPlace = rect().anchoredPosition();
        if (m_content) {
            m_restingPadding = m_content->padding();
            m_restingSpacing = m_content->spacing().y;
        }
        if (m_giving)
            m_restingGivingHeight = m_giving->height();
    }
    // On a screen 800 high with a top of 60 and a margin of 8, the room is 724, from 332 down to
    // -392.
    const float roomHeight = screen->height() - m_top - 2 * m_margin;
    // Fits again only when the room or the frame's own height differs from the last result. fit()
    // stores the height it reached, so its own change doesn't set it off again.
    if (Vec2(roomHeight, rect().height()) != m_fitted)
        fit(roomHeight);
    // From the middle of the screen, where its place is measured from.
    const float top = screen->height() / 2 - m_top - m_margin, bottom = top - roomHeight;
    const float half = rect().height() * shrinkTo(node(), roomHeight / rect().height()) / 2;
    // The upper limit is never let below the lower one, which std::clamp requires, even when the
    // frame fills the whole room and rounding makes them cross.
    const Vec2 place{m_restingPlace->x,
                     std::clamp(m_restingPlace->y, bottom + half, std::max(bottom + half, top - half))};
    if (place != rect().anchoredPosition())
        rect().setAnchoredPosition(place);
}

// Changes the real layout and measures it, so the last call decides what stays. Needs m_content. A
// gap already below the least keeps its size; a spacing of 12 at a share of 0.5 becomes 8.
float UIPopupFrame::heightDrawnTogether(float share)
{
    // The least gaps: its parts still read as apart.
    constexpr float leastSpacing = 4, leastPadding = 8;
    Insets padding = m_restingPadding;
    for (float* edge : {&padding.low.y, &padding.high.y})
        *edge = glm::mix(*edge, std::min(*edge, leastPadding), share);
    const Vec2 spacing = m_content->spacing();
    m_content->setPadding(padding);
    m_content->setSpacing({spacing.x, glm::mix(m_restingSpacing, std::min(m_restingSpacing, leastSpacing), share)});
    Layout::flush();
    return rect().height();
}

/// Text keeps its size where the gaps can give the room.
void UIPopupFrame::fit(float roomHeight)
{
    // Back to full height first, so that a room that has grown gives the part its height back.
    if (m_giving)
        m_giving->setHeight(m_restingGivingHeight);
    if (m_content) {
        const float full = heightDrawnTogether(0);
        if (full > roomHeight) {
            // The height falls evenly with the share, so two measurements are enough: 900 at rest,
            // 800 at the least gaps and a room of 850 give (900 - 850) / 100 = 0.5.
            const float saved = full - heightDrawnTogether(1);
            heightDrawnTogether(saved > 0 ? std::min(1.0f, (full - roomHeight) / saved) : 1);
        }
    }
    if (m_giving && rect().height() > roomHeight) {
        // Gives only what is still lacking, up to m_give; any rest is left to the scale in
        // onLateUpdate().
        m_giving->setHeight(m_restingGivingHeight - std::min(m_give, rect().height() - roomHeight));
        Layout::flush();
    }
    m_fitted = {roomHeight, rect().height()};
}

} // namespace orefall
