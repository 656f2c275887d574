#pragma once

#include "framework/time/TimeHelper.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace CorvaneHelper {

/// A slot reel: a column of images that runs downwards and stops with a chosen picture in its centre.
class UIVerticalDrawSpriteSelector : public UIComponent {
public:
    NESTED_ENUM(eStep, None, Acceleration, Constant, Deceleration, Select);

    /// The pictures that go by, in turn and over again.
    struct Items {
        std::vector<Ptr<Sprite>> m_sprites;
        std::size_t m_popIndex = 0;

        Ptr<Sprite> peek() { return m_sprites.empty() ? nullptr : m_sprites[m_popIndex++ % m_sprites.size()]; }
    };

    void describe(Fields& fields) override;

    /// Lays the slots out, the last of the template on top.
    void initialize(std::vector<Ptr<Sprite>> sprites);
    void run(Ptr<Sprite> selectSprite, std::function<void()> selectCallback);
    bool isRunning() const { return m_step != eStep::None; }

protected:
    void onUpdate() override;

private:
    void accelerate(float dt);
    void decelerate(float dt);
    void chooseStopSlot();
    void creepToStop(float dt);
    void move(float offset, bool isRenewing);

    std::vector<Ref<Image>> m_scrollNodes;
    float m_initA = 2000;
    float m_maxV = 2000;
    float m_constantStepTime = 1;
    /// The speed at which it creeps to its stop.
    float m_decelerationThrashHold = 200;

    /// From the top.
    std::vector<Ref<Image>> m_scrollLinkedNodes;
    Ref<Image> m_selectScrollLinkedNode;
    Vec2 m_scrollNodeSize{0};
    Vec3 m_lastScrollNodePos{0};
    eStep m_step = eStep::None;
    float m_v = 0;
    UpdateTimer m_constantTimer;
    Items m_items;
    Ptr<Sprite> m_selectSprite;
    std::function<void()> m_selectCallback;
};

} // namespace CorvaneHelper
