#pragma once

// Each namespace sees the ones it stands on: game code names engine and framework types without a prefix.

namespace engine {
}

namespace CorvaneHelper {
using namespace engine;
}

namespace orefall {
using namespace CorvaneHelper;
}
