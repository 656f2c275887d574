#include "platform/desktop/StandIn.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"

#include <fmt/ranges.h>

namespace platform {

using namespace engine;

namespace {

constexpr float screenSeconds = 1.2f;
constexpr std::size_t mostCalls = 10'000;

/// The panel's words in the app's language, and what it is about on its detail line.
void fillPanel(const Node& panel, const std::string& detail)
{
    const auto labelOf = [&](std::string_view path) {
        const Ref<Node> line = panel.findChild(path);
        return line ? line->find<Label>() : nullptr;
    };
    for (const std::string_view path : {"Card/Title", "Card/Text"}) {
        if (const Ref<Label> label = labelOf(path))
            label->setText(Device::word(label->text()));
    }
    // The detail line is switched on only when there is a detail; otherwise it stays as the
    // template has it.
    if (const Ref<Label> label = labelOf("Card/Detail"); label && !detail.empty()) {
        label->setText(detail);
        label->node().setActive(true);
    }
}

} // namespace

StandIn::StandIn(std::string name, std::vector<std::string> failures)
    : m_name(std::move(name))
    , m_outcomes(std::move(failures))
{
    // Adds the initial "ok" to the known outcomes, so that `tell` can return to it after a
    // failure.
    m_outcomes.insert(m_outcomes.begin(), m_outcome);
}

void StandIn::tell(std::string_view outcome)
{
    if (std::ranges::find(m_outcomes, outcome) == m_outcomes.end()) {
        throw std::invalid_argument(
            fmt::format("{} has no outcome '{}'; it knows {}", m_name, outcome, fmt::join(m_outcomes, ", ")));
    }
    m_outcome = outcome;
}

void StandIn::record(std::string call) const
{
    // At 10,000 calls the oldest 5,000 go, so positions in the record shift then. Dropping half at
    // once keeps this rare.
    if (m_calls.size() == mostCalls)
        m_calls.erase(m_calls.begin(), m_calls.begin() + mostCalls / 2);
    m_calls.push_back(std::move(call));
}

void StandIn::later(std::function<void()> call, float realSeconds)
{
    Frame::post(
        [lifeline = std::weak_ptr(m_lifeline), call = std::move(call)] {
            if (!lifeline.expired())
                call();
        },
        realSeconds);
}

void StandIn::showScreen(std::string_view panelPath, std::function<void()> onClosed, std::string detail)
{
    later(
        [this, panelTemplate = Template::find(panelPath), onClosed = std::move(onClosed), detail = std::move(detail)] {
            // Back to back, because no frame runs during a pause and the panel needs frames to be seen.
            Frame::setAppPaused(true);
            Frame::setAppPaused(false);

            // Without a template there is no panel, but `onClosed` still comes after the same
            // wait.
            const Ref<Node> panel = panelTemplate ? panelTemplate->instantiate() : nullptr;
            if (panel) {
                panel->keepAcrossScenes();
                fillPanel(*panel, detail);
            }
            later(
                [panel, onClosed] {
                    if (panel)
                        panel->destroy();
                    onClosed();
                },
                screenSeconds);
        });
}

} // namespace platform
