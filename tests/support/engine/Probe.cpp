/*
 * Keeps one journal for all probes, so the entries show the order of calls across nodes, and
 * clears it when the frame system is reset.
 */
#include "support/engine/Probe.h"

#include "engine/scene/Frame.h"

namespace engine {

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(FineProbe);

namespace {

std::string journal;
const bool isResetAdded = Frame::addResetHook([] { journal.clear(); });

} // namespace

std::string Probe::takeJournal()
{
    return std::exchange(journal, {});
}

void Probe::describe(Fields& fields)
{
    fields("number", number)("other", other)("onSignal", onSignal);
}

void Probe::expose(Methods& methods)
{
    methods("note", &Probe::note);
}

void Probe::note(std::string what)
{
    // The entry is written before the action runs, so entries that the action causes come after
    // it.
    journal += (journal.empty() ? "" : " ") + node().name() + '.' + what;
    act(what);
}

void Probe::act(const std::string& what)
{
    if (const auto found = actions.find(what); found != actions.end())
        found->second();
}

} // namespace engine
