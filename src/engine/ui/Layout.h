#pragma once

#include "engine/ui/RectNode.h"

namespace engine {

/// Places the children of its node, skipping the hidden, the doomed and those that ignore layouts. It runs in the
/// frame's layout phase, and only after something that it depends on has changed.
class Layout : public Widget {
public:
    /// Does now what is waiting for the layout phase.
    static void flush();
    /// To be called when what a rectangle holds may want another size.
    static void noteContentChange(RectNode& rect);

    void describe(Fields& fields) override;

    const Insets& padding() const { return m_padding; }
    void setPadding(const Insets& padding);
    Vec2 spacing() const { return m_spacing; }
    void setSpacing(Vec2 spacing);

protected:
    void onEnable() override;

    /// Places the children along one axis; x comes first.
    virtual void arrange(int axis) = 0;

    std::vector<RectNode*> items() const;
    /// The room inside the padding.
    float room(int axis) const;
    /// How far in a block starts that leaves `spare` of its room.
    float alignedStart(int axis, float spare) const;
    /// Puts a child `start` in from the left or top padding.
    void put(RectNode& item, int axis, float start, float size) const;
    /// The size of an item's content, where that decides its size in a layout.
    static std::optional<float> contentSize(const RectNode& item, int axis);

    Alignment m_align;

private:
    friend class RectNode;

    static Layout* on(const RectNode& rect);
    static Layout* placing(const RectNode& rect);
    static void schedule(RectNode& rect);
    static void solve(RectNode& rect, int axis);

    Insets m_padding;
    Vec2 m_spacing{0};
};

/// Children one after another. Each keeps its own size, or else takes that of its content, or else shares the spare
/// room; across the line, one without a size stretches.
class LineLayout : public Layout {
public:
    std::optional<float> preferredSize(int axis) const override;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

    void arrange(int axis) override;

private:
    void arrangeAlong();
    void arrangeAcross();

    int m_axis;
};

/// Children from left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Children from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { m_align.fraction.y = 1; }
};

/// Children in equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    GridLayout() { m_align.fraction.y = 1; }

    void describe(Fields& fields) override;
    std::optional<float> preferredSize(int axis) const override;

    /// A cell width of 0 in the template shares the grid's width between its columns.
    Vec2 cellSize() const;
    /// As the template says, or else as many as fit.
    int columnCount() const;

protected:
    void arrange(int axis) override;

private:
    float blockSize(int axis, int itemCount) const;

    Vec2 m_cell{100};
    int m_columns = 0;
};

} // namespace engine
