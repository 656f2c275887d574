#pragma once

#include "data/enums/Ability.h"
#include "data/enums/Item.h"
#include "data/enums/Unit.h"
#include "framework/text/StringHelper.h"

namespace CorvaneHelper::StringHelper {

// The names of the game's own things. A value without a name gives the empty text.
std::string get(orefall::eGrade grade);
std::string getCatalogTitle(orefall::eCatalog catalog);
std::string get(orefall::eAttackType attackType);
std::string get(orefall::eMercenarySort sort);
std::string get(orefall::eAttackRangeType rangeType);
std::string get(orefall::eCurrency currency);
std::string get(orefall::eAbilityOwner owner);
Color getCatalogTitleColor(orefall::eCatalog catalog);

std::string toNotEnoughCurrency(orefall::eCurrency currency);
/// With a second line that offers the shop.
std::string toNotEnoughCurrencyDesc(orefall::eCurrency currency);

std::string getNormalPlanetName(int transportHubId);
std::string getCorePlanetName(int colonyId);

} // namespace CorvaneHelper::StringHelper
