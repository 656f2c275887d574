/*
 * Ties a colony object's message handlers and its model to one stay outside the pool: the handlers
 * go when it returns, and numbered requests keep a late model from landing in a later life.
 */
#include "world/colony/ColonyObject.h"

#include "app/services/GamePoolHelper.h"
#include "framework/graphics/GraphicHelper.h"

namespace orefall {

void ColonyObject::pushRestore()
{
    PoolObject::pushRestore();
    m_subscriptions.removeAll(ObjectMsgComponent::bus());
}

void ColonyObject::listen(eObjectMessage id, MessageBus::Handler handler)
{
    if (MessageBus* bus = ObjectMsgComponent::bus())
        m_subscriptions.add(*bus, id, bound(std::move(handler)));
}

void ColonyObject::placeUnder(Ref<Node> parent, float offsetY)
{
    GraphicHelper::setParent(parent, &node());
    node().setLocalPosition({0, offsetY, 0});
}

void ModelHolderBase::describe(Fields& fields)
{
    ColonyObject::describe(fields);
    fields("m_modelParent", m_modelParent);
}

void ModelHolderBase::pushRestore()
{
    ColonyObject::pushRestore();
    m_model = nullptr;
    ++m_modelRequest;
}

void ModelHolderBase::onDispose()
{
    disposeModel();
    ColonyObject::onDispose();
}

void ModelHolderBase::swapModel(int modelId, std::function<void()> onArrival)
{
    const auto takeModel = [this, onArrival, request = ++m_modelRequest](Ref<PoolObject> model) {
        // If one model is asked for and then another, the first arrives with request 1 against a
        // counter of 2 and is disposed at once.
        if (request != m_modelRequest)
            return model->Dispose();
        // The old model stays until its successor is here.
        disposeModel();
        m_model = model;
        GraphicHelper::setParent(m_modelParent, &model->node());
        onArrival();
    };
    GamePoolHelper::instance()->pop<PoolObject>(modelId, bound(takeModel));
}

} // namespace orefall
