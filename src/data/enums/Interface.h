#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

/// The canvases of the two scenes that have several.
ENUM(eUIColonyLayer, Bottom = -2, InvasionAlarm = -1, ObjectMenu = 0, Medium = 1, Currency = 2, OverCurrency = 3);
ENUM(eUINormalPlanetLayer, SkillDropArea, Bottom, Medium, Top);

/// Which counter of a currency a gain flies to: the top bar's, or that of the bar over a window.
ENUM(eCurrencyValueId, None, Main, InSide);
/// The currencies that the bar over a window shows.
ENUM(eCurrencyFlag, None = 0, Gold = 1, Gem = 2, DNA = 4, EnergyCore = 8, UseDNA = 7, UseEnergyCore = 11);

} // namespace orefall
