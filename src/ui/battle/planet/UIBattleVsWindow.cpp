/*
 * Fills the window that opens a battle with each team's power and the model of its strongest
 * fighter. initialize() handles the teams one by one: the entity manager gives the total and the
 * highest power, and the highest one picks the fighter whose model is taken from the pool. An
 * event in the window's animation then drops the models and posts the next planet state, while the
 * end of the opening starts the delayed close. Models are held in the teams until that event or
 * the window's disposal, whichever comes first.
 */
#include "app/services/GamePoolHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/UnitTables.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/TextSelector.h"
#include "model/battle/AlienSpawnDatas.h"
#include "model/records/GameRecords.h"
#include "ui/battle/BattleWindowData.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/Character.h"
#include "world/planet/entities/FighterModels.h"

namespace orefall {

/// Sets both sides' power and strongest fighter against each other. Its opening clip moves the battle on.
class UIBattleVsWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_teams", m_teams)("m_closeDelayTime", m_closeDelayTime);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onAnimationPlayOutroEvent", &UIBattleVsWindow::onAnimationPlayOutroEvent);
        methods("onNextNormalPlanetStateAnimationEvent", &UIBattleVsWindow::onNextNormalPlanetStateAnimationEvent);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        for (Team& team : m_teams)
            setTeam(team, *dataAs<UIBattleVsWindowData>());
    }

    void onAnimationOpenEndEvent() override
    {
        UIGameWindow::onAnimationOpenEndEvent();
        onCloseAfter(m_closeDelayTime);
    }

    void onAnimationPlayOutroEvent() { GameSoundHelper::instance()->playShare(eSfx::BattleVsOutro); }

    void onNextNormalPlanetStateAnimationEvent()
    {
        // The models are given up before the message for the next state is posted. The later call
        // from onDispose() then finds nothing to do.
        disposeCharacterModels();
        postMsg<SetNormalPlanetStateMsg>(dataAs<UIBattleVsWindowData>()->nextNormalPlanetState);
    }

protected:
    void onDispose() override
    {
        disposeCharacterModels();
        UIGameWindow::onDispose();
    }

private:
    struct Team {
        eTeam teamType = eTeam::None;
        Ref<Node> entityParent;
        TextSelector totalBattlePower;
        // Filled at run time by the pool's callback and null until then, so it is left out of
        // describe().
        Ref<CharacterModel> characterModel;

        void describe(Fields& fields)
        {
            fields("teamType", teamType)("entityParent", entityParent)("totalBattlePower", totalBattlePower);
        }
    };

    void setTeam(Team& team, const UIBattleVsWindowData& battle);
    static Ref<Character> findStrongest(eTeam team, std::int64_t maxBattlePower);
    void loadMaxBattlePowerEntity(Team& team, std::int64_t maxBattlePower);
    void disposeCharacterModels();

    std::vector<Team> m_teams;
    float m_closeDelayTime = 1;
};

REGISTER_COMPONENT(UIBattleVsWindow);

void UIBattleVsWindow::setTeam(Team& team, const UIBattleVsWindowData& battle)
{
    const auto power = NormalPlanetEntityManager::instance()->getTotalBattlePower(team.teamType);
    std::int64_t shown = power.total;
    // Team 2 shows the power recommended by its spawn plan instead of the sum of its fighters:
    // with a sum of 800 and a recommendation of 1000 the text says 1000. A wormhole finds its plan
    // by stage, the other modes by colony, planet and mode.
    if (team.teamType == eTeam::_2) {
        const auto plan =
            battle.normalPlanetMode == eNormalPlanetMode::WormHole
                ? GameRecords::getAlienSpawnDatasInSatgeDungeon(battle.stageId)
                : GameRecords::getAlienSpawnDatas(battle.colonyId, battle.normalPlanetId, battle.normalPlanetMode);
        shown = plan->recommendedBattlePower;
    }
    team.totalBattlePower.setText(StringHelper::toStr(shown, true));
    // Takes the fighters' own highest power for both teams, since the recommended number belongs
    // to no single fighter.
    loadMaxBattlePowerEntity(team, power.max);
}

Ref<Character> UIBattleVsWindow::findStrongest(eTeam team, std::int64_t maxBattlePower)
{
    for (const Ref<Character>& fighter : NormalPlanetEntityManager::instance()->getAllEntities<Character>(team)) {
        const bool isChampion = fighter->type() == eEntity::Mercenary || fighter->type() == eEntity::BossAlien;
        // With a highest power of 0 the first normal alien stands for the team. Otherwise it is
        // the first mercenary or boss that reaches the value: for 500, a mercenary of 300 is
        // passed over and one of 500 is taken. A normal alien is not taken then, whatever its
        // power.
        if (maxBattlePower == 0 ? fighter->type() == eEntity::NormalAlien
                                : isChampion && fighter->battlePower() >= maxBattlePower)
            return fighter;
    }
    return nullptr;
}

void UIBattleVsWindow::loadMaxBattlePowerEntity(Team& team, std::int64_t maxBattlePower)
{
    constexpr int uiObjectLayer = 12;
    const Ref<Character> fighter = findStrongest(team.teamType, maxBattlePower);
    // The power text is already set, so a team without a match just shows no model.
    if (!fighter) {
        Logx::warn("Failed loadMaxBattlePowerEntity, failed entities find index team {0}, maxBattlePower {1}",
                   enumName(team.teamType), maxBattlePower);
        return;
    }
    // The callback keeps a reference into m_teams, so that vector must not change its size while a
    // model is awaited. The id is copied, which spares the callback the fighter itself.
    const auto show = [&team, id = fighter->id()](Ref<CharacterModel> model) {
        if (!model)
            return;
        team.characterModel = model;
        model->setTempLayer(uiObjectLayer);
        if (const Ref<MercenaryModel> mercenary = model.as<MercenaryModel>())
            mercenary->setGrade(getRow<MercenaryRow>(id)->m_grade);
        // The pose is put on the parent, not on the model. A model without one leaves the parent's
        // placing as it is.
        if (const Ref<Node> pose = model->battleVsWindowPosition()) {
            team.entityParent->setLocalPosition(pose->localPosition());
            team.entityParent->setLocalRotation(pose->localRotation());
            team.entityParent->setLocalScale(pose->localScale());
        }
    };
    GamePoolHelper::instance()->pop<CharacterModel>(fighter->modelId(), team.entityParent, bound(show));
}

void UIBattleVsWindow::disposeCharacterModels()
{
    for (Team& team : m_teams) {
        // The exchange empties the slot before the disposal, so a repeated call cannot dispose a
        // model twice.
        if (const Ref<CharacterModel> model = std::exchange(team.characterModel, nullptr))
            model->Dispose();
    }
}

} // namespace orefall
