#pragma once

#include "framework/resources/Pool.h"

namespace orefall {

/// The pooled particles of a skill. It gives itself back when it has played, or else fades out when it is disposed.
class SkillEffect : public PoolObject {
public:
    void describe(Fields& fields) override;
    void Dispose() override;
    /// Gives it back without the fade.
    void disposeAtOnce() { PoolObject::Dispose(); }
    void pushRestore() override;

    void play();
    void stop();
    /// Calls back after `getMinPlayTime`, unless the effect is given back before.
    void waitNextAction(std::function<void()> callback);

    /// Seconds until the last particle is gone.
    float getPlayTime() const;
    /// The shortest emission of its systems, in seconds.
    float getMinPlayTime() const;
    void setStartColor(float alpha);

    bool isAutoDestroy() const { return m_isAutoDestroy; }
    /// Whether it follows the node at which it is shown.
    bool isChild() const { return m_isChild; }

protected:
    void onDestroy() override { m_coEnding.stop(); }

    bool m_isAutoDestroy = false;
    bool m_isChild = true;
    float m_fadeOutTime = 0.5f;
    std::vector<Ref<ParticleSystem>> m_particleSystems;

private:
    void startEnding(Routine ending);
    Routine coFadeOut();

    RoutineHandle m_coEnding;
    bool m_isFaded = false;
};

} // namespace orefall
