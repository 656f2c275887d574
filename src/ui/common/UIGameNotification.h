#pragma once

#include "framework/numbers/BigMoney.h"
#include "ui/common/GameUINotificationHelper.h"

namespace orefall {

struct LocalActiveSkillAbility;
class LocalLaboratoryAbility;

/// The base of the game's badges. A new one only overrides `decide`; the game's own are in GameBadges.cpp.
class UIGameNotification : public UINotification<eNotification> {
public:
    /// Whether the dot shows. None, as after a failed request, leaves it as it is.
    using Verdict = std::optional<bool>;

    void refresh(const Args& args) override;

protected:
    virtual Verdict decide() = 0;
    void applyVerdict();
};

/// A badge that decides at an interval, the first time one interval after its first refresh. Hiding it ends the
/// polling for good: it is started once in the badge's life.
class UIPollingNotification : public UIGameNotification {
public:
    void describe(Fields& fields) override;
    void refresh(const Args& args) override;

protected:
    explicit UIPollingNotification(float updateTime) : m_updateTime(updateTime) {}
    /// Once, as the polling starts: what stays the same for all its requests.
    virtual void buildRequest() {}

private:
    Routine coUpdate();

    float m_updateTime;
    bool m_isUpdateStarted = false;
};

/// A badge about research, which also decides at every change of the DNA.
class UIStationBaseNotification : public UIGameNotification {
public:
    /// Whether its next level can be bought.
    static bool isAffordable(const LocalLaboratoryAbility& ability, const BigMoney& dna);
    /// Whether it can be unlocked, or its next level bought.
    static bool isAffordable(const LocalActiveSkillAbility& ability, const BigMoney& dna);
    static bool hasFinishedItem(const LocalActiveSkillAbility& ability);

protected:
    void onCreate() override;

    static Verdict checkLaboratoryActive();
    static Verdict checkActiveSkillActive();
    static Verdict checkWormHoleActive();
};

} // namespace orefall
