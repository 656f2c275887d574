#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

/// Collects what the checks find, each message once.
class Findings {
public:
    void fault(std::string message) { m_faults.insert(std::move(message)); }
    /// An asset that something names but nobody has made. It is a fault only when a complete game is asked for.
    void missing(std::string message) { m_missing.insert(std::move(message)); }
    /// Runs one step of a check. What it throws is a fault, and the check goes on.
    void attempt(const std::function<void()>& step);

    const std::set<std::string>& faults() const { return m_faults; }
    const std::set<std::string>& missing() const { return m_missing; }

private:
    std::set<std::string> m_faults;
    std::set<std::string> m_missing;
};

/// One check of the shipped assets. Defining a constant of this type adds it; each starts on an empty tree.
struct AssetCheck {
    AssetCheck(std::string name, void (*run)(Findings&));

    static std::vector<const AssetCheck*>& all();

    std::string name;
    void (*run)(Findings&);
};
