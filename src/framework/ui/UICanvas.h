#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace engine {
class Canvas;
class RectNode;
} // namespace engine

namespace CorvaneHelper {

/// One layer of a scene's interface: a canvas, with a `SafeArea` below it that elements are attached to.
class UICanvas {
public:
    NESTED_ENUM(eCanvas, Normal, Block, MsgBox);

    void describe(Fields& fields);
    /// Makes the layer the canvas's sorting order.
    void initialize();

    int layer() const { return m_layer; }
    eCanvas type() const { return m_type; }
    bool isMsgBox() const { return m_type == eCanvas::MsgBox; }
    Ref<Canvas> canvas() const { return m_canvas; }
    Ref<RectNode> rtCanvas() const { return m_rtCanvas; }
    Ref<Node> safeArea() const { return m_safeArea; }

private:
    int m_layer = 0;
    Ref<Canvas> m_canvas;
    eCanvas m_type = eCanvas::Normal;
    Ref<Node> m_safeArea;
    Ref<RectNode> m_rtCanvas;
};

/// A scene's canvases. Every lookup falls back to the one listed first; in an empty group it gives an empty canvas.
class UICanvasGroup {
public:
    void describe(Fields& fields) { fields("m_canvases", m_canvases); }
    void initialize();

    const UICanvas& getCanvas(int layer) const;
    /// The normal canvases with the lowest and the highest layer.
    const UICanvas& getFirstCanvas() const { return at(m_firstCanvasIndex); }
    const UICanvas& getLastCanvas() const { return at(m_lastCanvasIndex); }
    int getMsgBoxLayer() const { return at(m_msgBoxCanvasIndex).layer(); }

    Ref<Node> getSafeArea(int layer) const { return getCanvas(layer).safeArea(); }
    Ref<Node> getFirstSafeArea() const { return getFirstCanvas().safeArea(); }
    Ref<Node> getLastSafeArea() const { return getLastCanvas().safeArea(); }

private:
    const UICanvas& at(std::size_t index) const;

    std::vector<UICanvas> m_canvases;
    std::size_t m_msgBoxCanvasIndex = 0;
    std::size_t m_firstCanvasIndex = 0;
    std::size_t m_lastCanvasIndex = 0;
};

} // namespace CorvaneHelper
