/*
 * Holds the one current battlefield behind a pointer that is never null: it starts at a plain base
 * object, and setCurrent turns null into that object.
 */
#include "model/Battlefield.h"

#include "framework/core/NonMonoSingleton.h"

namespace orefall {

namespace {

struct Battlefields : NonMonoSingleton<Battlefields> {
    Battlefield none;
    Battlefield* current = &none;
};

} // namespace

Battlefield& Battlefield::current()
{
    return *Battlefields::instance()->current;
}

void Battlefield::setCurrent(Battlefield* battlefield)
{
    Battlefields::instance()->current = battlefield ? battlefield : &Battlefields::instance()->none;
}

} // namespace orefall
