#pragma once

#include "framework/resources/Pool.h"

namespace engine {
class MeshRenderer;
}

namespace orefall {

/// Scenery that is not pooled: disposing it destroys it.
class Prop : public Disposable {
public:
    virtual void initialize(int id) { m_id = id; }
    int id() const { return m_id; }

protected:
    void onDispose() override { node().destroy(); }

private:
    int m_id = 0;
};

/// The crystals of a mine.
class MineModel : public PoolObject {
public:
    void initialize(int id) { m_id = id; }
    int id() const { return m_id; }

private:
    int m_id = 0;
};

/// Where miners dig.
class Mine : public Prop {
public:
    void describe(Fields& fields) override;

    void initialize(int id) override;
    void changeModel(int modelId);
    int modelId() const { return m_model ? m_model->id() : 0; }

protected:
    void onDispose() override;

private:
    void disposeModel();

    Ref<Node> m_modelParent;
    Ref<MineModel> m_model;
};

/// A planet's rocks and plants: every mesh below it is tinted by its environment.
class GroundProp : public Component {
public:
    void setColor(Color color);
    /// A colour whose red is below 0 means no glow, and changes nothing.
    void setLavaEmission(Color color, float intensity);

protected:
    void onCreate() override;

private:
    std::vector<Ref<MeshRenderer>> m_meshRenderers;
};

} // namespace orefall
