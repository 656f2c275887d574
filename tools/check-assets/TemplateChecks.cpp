/*
 * Loads every template and scene and looks for fields left unbound, animation events without a
 * receiver and text codes unknown to the string table. Templates meant as ingredients are only
 * read, while the others are instantiated hidden and searched. The copies are not removed here;
 * runChecks resets the frame after the check.
 */
#include "check-assets/AssetCheck.h"
#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "ui/common/TextWidgets.h"

using namespace orefall;

namespace {

/// Templates in these folders are only ever used by others, which supply what they leave open.
bool isIngredient(const std::string& path)
{
    // The slash in front counts: "Colony/Parts/Row" is an ingredient, but "Parts/Row" is not.
    return path.starts_with("Kit/") || path.starts_with("Models/") || path.find("/Parts/") != std::string::npos;
}

void checkWhole(const Template& whole, const std::string& file, Findings& findings)
{
    // Done before instantiating, so these faults are kept even if the next step throws.
    for (std::string& unbound : whole.findUnboundFields())
        findings.fault(std::move(unbound));

    const Ref<Node> copy = whole.instantiateHidden();
    // The copy is hidden, so the search has to include hidden nodes.
    for (const Ref<Animator>& animator : copy->findAllInChildren<Animator>(Node::eSearch::HiddenToo)) {
        for (const std::string& method : animator->findMissingHandlers())
            findings.fault(
                fmt::format("{}: nothing receives the event '{}' of {}", file, method, animator->node().path()));
    }
    for (const Ref<UIApplyDBString>& text : copy->findAllInChildren<UIApplyDBString>(Node::eSearch::HiddenToo)) {
        const std::string& code = text->stringCode();
        // An empty code is accepted; only a code that is given must exist.
        if (!code.empty() && !getTable<StringTable>().findRowByCode(code))
            findings.fault(fmt::format("{}: {} names the unknown string '{}'", file, text->node().path(), code));
    }
}

void checkTemplates(Findings& findings)
{
    // The string table is needed below, and this check may run alone, so it cannot count on the
    // tables check having loaded it.
    tables().initialize(AESSettings::instance()->table);
    for (const std::string& path : Assets::list("templates", ".yaml")) {
        const std::string file = "assets/templates/" + path + ".yaml";
        if (isIngredient(path))
            findings.attempt([&] { Assets::readYaml("templates/" + path + ".yaml"); });
        else
            findings.attempt([&] { checkWhole(*Template::find(path), file, findings); });
    }
    for (const std::string& name : Assets::list("scenes", ".yaml"))
        findings.attempt([&] { checkWhole(*Scenes::find(name), "assets/scenes/" + name + ".yaml", findings); });
}

const AssetCheck templates("templates", checkTemplates);

} // namespace
