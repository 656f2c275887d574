#pragma once

#include "framework/messages/ObjectMsgHelper.h"
#include "framework/resources/Pool.h"

namespace orefall {

template <class... Data>
void sendObjectMessage(eObjectMessage id, const Data&... data)
{
    ObjectMsgHelper::instance()->sendMessage(id, data...);
}

/// A pooled part of the colony. Its handlers leave the object bus when it goes back to its pool.
class ColonyObject : public PoolObject {
public:
    void pushRestore() override;

protected:
    void listen(eObjectMessage id, MessageBus::Handler handler);
    /// At the parent's origin, raised by `offsetY`.
    void placeUnder(Ref<Node> parent, float offsetY = 0);

private:
    MessageSubscriptions m_subscriptions;
};

/// Gives a pooled part back, if there is one, and forgets it.
template <class T>
void release(Ref<T>& part)
{
    if (const Ref<T> held = std::exchange(part, nullptr))
        held->Dispose();
}

/// A colony object whose look is a pooled model of its own, which can be swapped while the object goes on.
class ModelHolderBase : public ColonyObject {
public:
    void describe(Fields& fields) override;
    void pushRestore() override;

    Vec3 snapPosition() const { return m_modelParent->position(); }
    void disposeModel() { release(m_model); }

protected:
    void onDispose() override;
    /// Calls back when the new model is in place; not if this life is over or another was asked for by then.
    void swapModel(int modelId, std::function<void()> onArrival);

    Ref<PoolObject> m_model;

private:
    Ref<Node> m_modelParent;
    int m_modelRequest = 0;
};

/// A holder that knows its model's class.
template <class Model>
class ModelHolder : public ModelHolderBase {
public:
    /// Empty until one has arrived.
    Ref<Model> model() const { return m_model.template cast<Model>(); }
};

} // namespace orefall
