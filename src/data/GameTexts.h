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

/// A name as the texts that speak of something of it or of a lack of it decline it ("Здоровье склада",
/// "Не хватает энергоядер"): the text of its code followed by "_of", which is given the name itself. A name without
/// such a text stands as it is.
std::string getOf(std::string_view code);
std::string getOf(int id);
std::string getOf(orefall::eCurrency currency);
std::string getOf(orefall::eAbilityOwner owner);

/// An ability's value as the lists show it: a fraction as a percent with two decimals, a signed gain with its sign.
std::string toAbilityValue(orefall::eAbility type, const std::string& value);

// Each text of a lack names what lacks in its declined form.
std::string toNotEnoughCurrency(orefall::eCurrency currency);
/// With a second line that offers the shop.
std::string toNotEnoughCurrencyDesc(orefall::eCurrency currency);
std::string toNotEnoughTicketDesc(int nameId);

std::string getNormalPlanetName(int transportHubId);
std::string getCorePlanetName(int colonyId);

} // namespace CorvaneHelper::StringHelper
