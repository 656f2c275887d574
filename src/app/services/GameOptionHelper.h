#pragma once

#include "framework/core/NonMonoSingleton.h"

namespace orefall {

class LocalGameOption;

/// A copy of the two saved options that a battle asks about at every hit.
class GameOptionHelper : public NonMonoSingleton<GameOptionHelper> {
public:
    void initialize();
    void setGameOption(const LocalGameOption& gameOption);

    bool isDamageTextOn() const { return m_isDamageTextOn; }
    bool isBattleEffectOn() const { return m_isBattleEffectOn; }

private:
    bool m_isDamageTextOn = true;
    bool m_isBattleEffectOn = true;
};

} // namespace orefall
