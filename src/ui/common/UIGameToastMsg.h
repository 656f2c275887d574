#pragma once

#include "data/enums/Item.h"
#include "framework/numbers/BigInteger.h"
#include "framework/resources/Pool.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Animator;
class Image;
class RectNode;
} // namespace engine

namespace orefall {

/// A pooled message, with or without a title, that shows for a while over everything and lets touches through.
class UIGameToastMsg : public PoolObject {
public:
    NESTED_ENUM(eMotion, Open, Close);
    using Callback = std::function<void()>;
    /// Gets none when the pool had no toast to give.
    using CreateCallback = PoolHelper::Callback<UIGameToastMsg>;

    static constexpr float defaultShowTime = 1.5f;

    // Titles and messages are finished texts, and may be empty.
    /// On the highest canvas.
    static void create(std::string title, std::string msg, float showTime = defaultShowTime,
                       Callback disposeCallback = {}, CreateCallback callback = {});
    static void create(std::string title, std::string msg, int layer, float showTime, Callback disposeCallback = {},
                       CreateCallback callback = {});
    static void create(Ref<Node> parent, std::string title, std::string msg, float showTime,
                       Callback disposeCallback = {}, CreateCallback callback = {});
    static void createNotEnoughCurrency(eCurrency currencyType);
    /// Nothing unless it is gold or gems.
    static void createNotEnoughCurrency(eBuyType buyType);
    static void createClearQuest();
    static void createLockStage(int stageId);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(Ref<Node> parent, std::string_view title, std::string_view msg, float showTime,
                    Callback disposeCallback);
    /// Starts the show anew.
    void setMsg(std::string_view title, std::string_view msg, float showTime);
    void playMotion(eMotion motion);
    void onAnimationEventOpenEnd();
    void onAnimationEventCloseEnd() { Dispose(); }
    void Dispose() override;
    /// Where its plate stands on the screen, for what must keep off its text; none without one.
    std::optional<Rect> plateOnScreen() const;

private:
    /// Moves the message off the title bar of the window on top, which may open while the toast is up. The kit names
    /// the title bars of its frames `TitleBar`.
    Routine coStayClearOfTitle();

    TextSelector m_title, m_msg;
    Ref<Animator> m_animator;
    /// Fills the toast and holds the message; moving it leaves the message's own motion alone.
    Ref<RectNode> m_place;
    Callback m_disposeCallback;
    float m_showTime = 0;
};

/// The toast that tells how many energy cores a synthesis gave back.
class UISynthesisReturnCurrencyToastMsg : public UIGameToastMsg {
public:
    static void createSynthesisReturnToast(BigInteger returnCurrency, float showTime);

    void describe(Fields& fields) override;
    void setReturnCurrency(const BigInteger& returnCurrency);

private:
    struct ReturnCurrency {
        Ref<Node> gameObject;
        Ref<Image> icon;
        TextSelector count;

        void describe(Fields& fields);
    };

    ReturnCurrency m_returnCurrency;
};

} // namespace orefall
