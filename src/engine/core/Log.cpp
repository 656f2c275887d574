/*
 * Sends an entry to stderr if its type reaches the console threshold, then to each listener not
 * already busy with one. The list and any write in progress share the subscriptions, so a listener
 * may itself write, add or remove listeners.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {

struct Subscription {
    int token = 0;
    Log::Listener listener;
    bool isListening = true;
};

std::vector<std::shared_ptr<Subscription>> subscriptions;
int lastToken = 0;
eLogType consoleThreshold = eLogType::Info;

const char* label(eLogType type)
{
    switch (type) {
    case eLogType::Info: return "info";
    case eLogType::Warning: return "warning";
    case eLogType::Error: return "error";
    case eLogType::Exception: return "exception";
    }
    return "";
}

void print(const LogEntry& entry)
{
    // A console that cannot be written to is no reason to stop the game.
    std::fputs(fmt::format("{}: {}\n", label(entry.type), entry.text).c_str(), stderr);
}

} // namespace

void Log::write(const LogEntry& entry)
{
    if (entry.type >= consoleThreshold)
        print(entry);

    // Listeners may change the list while they run, which would upset a loop over it. One added
    // now first hears the next entry.
    const auto snapshot = subscriptions;
    for (const auto& subscription : snapshot) {
        if (!subscription->isListening)
            continue;
        // Also covers the entry `guarded` writes when this listener throws, which would otherwise
        // call it again without end.
        subscription->isListening = false;
        guarded([&] { subscription->listener(entry); });
        // A token of 0 means the listener was removed during its own call and must stay off.
        subscription->isListening = subscription->token != 0;
    }
}

int Log::addListener(Listener listener)
{
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{++lastToken, std::move(listener)}));
    return lastToken;
}

void Log::removeListener(int token)
{
    const auto found = std::ranges::find(subscriptions, token, &Subscription::token);
    if (found == subscriptions.end())
        return;
    // A write that is under way still holds it.
    (*found)->token = 0;
    (*found)->isListening = false;
    subscriptions.erase(found);
}

void Log::setConsoleThreshold(eLogType least)
{
    consoleThreshold = least;
}

} // namespace engine
