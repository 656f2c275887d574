#pragma once

#include "framework/ui/UIComponent.h"

namespace engine {
class Animator;
}

namespace CorvaneHelper {

/// What an element is opened with. Subclasses add the element's own parameters.
struct UIWidgetData {
    /// Its node takes this name, and it is found by it.
    std::string name;
    /// Negative for the layer of the current element of its kind.
    int layer = -1;
    /// Empty for the safe area of the layer's canvas.
    Ref<Node> parent;
    std::string resPath;
    std::function<void()> destroyCallback;
    SetParentOption setParentOption = SetParentOption::fullAndReset();

    virtual ~UIWidgetData() = default;
};

/// An element that opens and closes with the motions of its node's animator, and can block input meanwhile.
/// Templates may call `onClose` and the three animation events.
class UIWidget : public UIComponent {
public:
    /// The values of the animator's parameter "motion".
    NESTED_ENUM(eMotion, Idle, Open, Close, FoldOut, FoldIn);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    /// Once, before `open`. An override calls its base first.
    virtual void initialize(const Ptr<UIWidgetData>& data);
    virtual void open() { node().setActive(true); }
    virtual void onClose() {}
    /// `onClose` after `delay` scaled seconds with input blocked, or at once for 0 or less.
    void onCloseAfter(float delay);
    virtual void refresh() {}

    virtual void onAnimationOpenEndEvent() {}
    virtual void onAnimationActiveContentEvent() {}
    virtual void onAnimationCloseEndEvent() {}
    virtual void setActiveBlock(bool isBlock, bool isApplyAndroidBackButton = true);

    /// The record that it was initialized with; throws when that is no `T`.
    template <class T>
    Ptr<T> dataAs() const
    {
        return m_data.cast<T>();
    }
    int layer() const { return m_layer; }
    void setDestroyCallback(std::function<void()> callback) { m_destroyCallback = std::move(callback); }

    virtual int openMotion() const { return toInt(eMotion::Open); }
    virtual int closeMotion() const { return toInt(eMotion::Close); }
    bool isAnimator() const { return static_cast<bool>(m_animator); }
    int getMotion() const;
    bool isMotion(EnumKey motion) const { return isAnimator() && getMotion() == motion.value; }
    void setMotion(EnumKey motion);
    /// Starts `state` at a fraction of its length; without `isForce`, only if that changes the motion.
    void playMotion(std::string_view state, EnumKey motion, float normalizedTime, bool isForce);

protected:
    /// Runs the destroy callback and destroys the node.
    void onDispose() override;

    /// Lifts the block of a delayed close that was ended by hiding the node.
    void forgetDelayedClose();

    Ref<Node> m_block;
    Ref<Animator> m_animator;

private:
    Routine coClose(float delay);

    Ptr<UIWidgetData> m_data;
    std::function<void()> m_destroyCallback;
    int m_layer = -1;
    bool m_isCloseDelayed = false;
};

/// What a panel is opened with.
struct UIPanelData : UIWidgetData {};

/// A free-standing element that is kept by name, outside the window stack. It never blocks input.
class UIPanel : public UIWidget {
public:
    void open() override;
    void onClose() override;
    void onAnimationCloseEndEvent() override;
};

} // namespace CorvaneHelper
