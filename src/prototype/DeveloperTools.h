#pragma once

#include "prototype/Prototype.h"

namespace engine {
class RectNode;
}

namespace prototype {

/// Writes a texture to a PNG file beside the asset folder when asked to.
class DDSAssetToPNGConverter final : public Component {
public:
    void describe(Fields& fields) override { fields("export", m_isExportDue)("TEX1", m_texturePath); }

    /// However often it is called, the next frame writes once.
    void requestExport() { m_isExportDue = true; }

private:
    void onUpdate() override;
    void CopyAndSavePNG() const;

    bool m_isExportDue = false;
    std::string m_texturePath;
};

/// A button that flies 100 gems to the counter, and changes no save.
class UITestThrowItem final : public Component {
public:
    void expose(Methods& methods) override { methods("onClick", &UITestThrowItem::onClick); }
    void onClick();
};

/// A debug panel that remembers which planet it is about.
class UIDebugNormalPlanetInfo final : public Component {
public:
    void initialize(int colonyId, int normalPlanetId);
    int colonyId() const { return m_colonyId; }
    int normalPlanetId() const { return m_normalPlanetId; }

private:
    int m_colonyId = 0;
    int m_normalPlanetId = 0;
};

/// Holds a rectangle whose layout is to be copied.
class RectTransformCopyAndPaste final : public Component {
public:
    void describe(Fields& fields) override;

private:
    Ref<RectNode> m_ui;
};

} // namespace prototype
