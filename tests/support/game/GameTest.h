#pragma once

#include "data/enums/Resource.h"
#include "framework/Framework.h"
#include "support/engine/EngineTest.h"

namespace orefall {

/// The shipped services and tables, a new save that has logged in, and the colony's empty canvases.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Replaces a resource's template for this test.
    static void setTemplate(eResource resource, const std::string& yaml);
};

} // namespace orefall
