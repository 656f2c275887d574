/*
 * Ties each component's handlers to the bus of `UIHelper`, keeping the subscriptions in the
 * component so that its destruction can take them off again.
 */
#include "framework/ui/UIComponent.h"

#include "framework/resources/ResourceHelper.h"
#include "framework/ui/UIHelper.h"
#include "framework/ui/UISpriteSource.h"

namespace CorvaneHelper {

void UIComponent::registCallback(EnumKey id, UIComponentCallback callback)
{
    if (UIHelper::isNullInstance())
        return;
    // The first handler for an id stays; a later one is reported and dropped.
    if (Logx::check(!m_callbacks.contains(id), "Duplicated regist message id {0}", id.value))
        m_callbacks.add(UIHelper::instance()->m_msg, id, std::move(callback));
}

void UIComponent::unregistMessages()
{
    // The interface may go before its components do, and then there is no bus to hand over.
    m_callbacks.removeAll(UIHelper::isNullInstance() ? nullptr : &UIHelper::instance()->m_msg);
}

void UIComponent::send(EnumKey id, const Args& data)
{
    UIHelper::instance()->m_msg.send(id, data);
}

void UIComponent::setParent(Ref<Node> parent, SetParentOption option)
{
    UIHelper::setParent(parent, &node(), option);
}

void UIComponent::setSafeAreaParent(int layer, SetParentOption option)
{
    setParent(UIHelper::instance()->canvasGroup().getSafeArea(layer), option);
}

UISpriteSource& UISpriteSource::instance()
{
    ResourceHelper& resources = *ResourceHelper::instance();
    // A cast across to a second base: the resource helper in use must itself also derive from
    // `UISpriteSource`.
    auto* source = dynamic_cast<UISpriteSource*>(&resources);
    if (!source)
        throwBadCast(typeid(resources), typeid(UISpriteSource));
    return *source;
}

} // namespace CorvaneHelper
