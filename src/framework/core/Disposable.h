#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

/// A component whose owner tells it when to release what it holds.
class Disposable : public Component {
public:
    virtual void Dispose() { onDispose(); }

    /// Disposes the component and destroys its node; nothing for an empty one.
    static void destroy(Ref<Disposable> component);

protected:
    /// What `Dispose` does. Subclasses override this one, and call their base's.
    virtual void onDispose() {}
};

/// Makes its node survive scene loads.
class DontDestroyObject : public Component {
protected:
    void onCreate() override;
};

} // namespace CorvaneHelper
