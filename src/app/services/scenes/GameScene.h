#pragma once

#include "framework/scenes/Scene.h"
#include "framework/scenes/SceneHelper.h"

namespace orefall {

/// The root of every scene's world. An override of `initialize` calls this one first.
class GameScene : public WorldScene {
protected:
    void initialize() override { setQualitySettings(); }
    /// From the saved options.
    virtual void setQualitySettings();

    /// The record that this scene was loaded with; throws when it is no `T`.
    template <class T>
    static Ptr<T> loadData()
    {
        return SceneHelper::instance()->sceneLoadData().cast<T>();
    }
};

} // namespace orefall
