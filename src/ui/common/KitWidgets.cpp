#include "ui/common/KitWidgets.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/ItemTables.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "ui/common/SmallWidgets.h"

namespace orefall {

REGISTER_COMPONENT(UIStatRow);
REGISTER_COMPONENT(UIItemCell);
REGISTER_COMPONENT(UIModelStage);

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
    if (row->m_grade != eGrade::None)
        m_frame->setSprite(resources.getGradeBg(row->m_grade));
}

void UIItemCell::set(Ptr<Sprite> icon, std::string_view text)
{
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
    return m_ownModel = model;
}

void UIModelStage::place(Ref<Node> model)
{
    if (const Ref<Node> last = std::exchange(m_ownModel, nullptr)) {
        last->setActive(false);
        last->destroy();
    }
    Node& turntable = m_turntable->node();
    model->setParent(&turntable, Node::eKeep::LocalPose);
    model->setLocalPosition(Vec3(0));
    model->setLocalRotation(noRotation);

    Bounds bounds;
    for (const Ref<MeshRenderer>& mesh : model->findAllInChildren<MeshRenderer>())
        bounds.include(mesh->boundsIn(glm::inverse(turntable.worldMatrix())));
    if (!bounds.isEmpty()) {
        const Vec3 size = bounds.size();
        m_holder->setLocalScale(Vec3(m_modelSize / std::max({size.x * 0.8f, size.y, size.z * 0.8f})));
        model->setLocalPosition(-Vec3(bounds.center().x, bounds.min.y, bounds.center().z));
    }
    turntable.setLocalEulerAngles({0, m_startAngle, 0});
    m_turntable->beginDrag();
}

} // namespace orefall
