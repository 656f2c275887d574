#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {

/// Writes its hooks and the calls it receives into a journal, and runs what a test tells it to in them.
class Probe : public Component {
public:
    /// "Node.hook" entries since the last call, separated by blanks.
    static std::string takeJournal();

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void note(std::string what);

    std::map<std::string, std::function<void()>> actions;
    int number = 0;
    Ref<Node> other;
    Event<std::string> onSignal;

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onUpdate() override { act("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onAppPause(bool isPaused) override { note(isPaused ? "pause" : "resume"); }
    void onScreenResize() override { note("resize"); }
    int firstFrameOrder() const override { return number; }

private:
    void act(const std::string& what);
};

/// A subclass for templates to put in a probe's place.
class FineProbe final : public Probe {};

} // namespace engine
