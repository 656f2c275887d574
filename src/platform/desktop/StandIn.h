#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What the local stand-ins for device services share: an outcome that can be set by name, a record of their calls,
/// and answers that take a moment of real time.
class StandIn {
public:
    /// `failures` are the outcomes besides "ok", which holds at first.
    StandIn(std::string name, std::vector<std::string> failures);
    virtual ~StandIn() = default;

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& calls() const { return m_calls; }
    /// Throws `std::invalid_argument` for an outcome that this service does not know.
    virtual void tell(std::string_view outcome);

protected:
    static constexpr float answerSeconds = 0.05f;

    bool isTold(std::string_view outcome) const { return m_outcome == outcome; }
    void record(std::string call) const;
    /// Dropped if this stand-in is gone by then.
    void later(std::function<void()> call, float realSeconds = answerSeconds);
    /// Stands for another app's screen: the game is paused and resumed, and the template covers it for a moment,
    /// with `detail` on its detail line when given.
    void showScreen(std::string_view panelPath, std::function<void()> onClosed, std::string detail = {});

private:
    std::string m_name;
    std::vector<std::string> m_outcomes;
    std::string m_outcome = "ok";
    mutable std::vector<std::string> m_calls;
    std::shared_ptr<bool> m_lifeline = std::make_shared<bool>();
};

} // namespace platform
