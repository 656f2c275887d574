#pragma once

#include "support/data/TableTest.h"

namespace orefall {

/// The tables of a small game that the rules can play from start to end: two colonies of three hubs, three kinds of
/// mercenary, eight research nodes, three quests and a shop with every kind of offer. It has no art and no texts.
class SmallGame : public TestTables {
public:
    SmallGame();
};

} // namespace orefall
