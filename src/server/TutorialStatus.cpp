/*
 * Keeps one borrowed pointer to the tutorial in a singleton; isRunning asks it afresh on every
 * call and gives false while the pointer is null.
 */
#include "server/TutorialStatus.h"

#include "framework/Framework.h"
#include "framework/core/NonMonoSingleton.h"

namespace orefall {

namespace {

struct Tutorials : NonMonoSingleton<Tutorials> {
    const TutorialStatus* current = nullptr;
};

} // namespace

bool TutorialStatus::isRunning()
{
    const TutorialStatus* tutorial = Tutorials::instance()->current;
    return tutorial && tutorial->isTutorialRunning();
}

void TutorialStatus::setCurrent(const TutorialStatus* tutorial)
{
    Tutorials::instance()->current = tutorial;
}

} // namespace orefall
