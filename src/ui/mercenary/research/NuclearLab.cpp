// The nuclear lab, where bombs are built one at a time.

#include "app/services/GameSoundHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ResearchTables.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/colony/TransportHubs.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "ui/common/GameUINotificationHelper.h"
#include "ui/mercenary/research/ActiveSkillLab.h"

namespace orefall {

namespace {

/// The nuclear skill as it stands.
struct Arsenal {
    /// The live record, which also keeps the manufacture.
    Ptr<LocalActiveSkillAbility> openLock;
    // Bombs in stock.
    int count = 0;
    // The most bombs the stock can hold at the present level of MaxCount.
    int maxCount = 0;
    // Seconds that one bomb takes at the present level of BuildTime.
    float buildTime = 0;
};

// Each call makes a new request, so the numbers reflect upgrades and bombs collected since the
// last one. An empty result means that the request failed, and callers then leave the display as
// it is.
std::optional<Arsenal> requestArsenal()
{
    const auto res = tryRequest(Req_GetActiveSkills{});
    if (!res)
        return {};
    const auto skill = res->activeSkills->findLocalActiveSkill(eActiveSkill::Nuclear);
    const auto valueOf = [&](eActiveSkillAbility type) {
        const auto row = getTable<ActiveSkillTable>().findAbilityRow(eActiveSkill::Nuclear, type);
        // The row comes from the table and the level from the player's record, both for the same
        // type.
        return row->getAbilityValue(skill->getdAbilityLevel(type));
    };
    // Without an item record the stock counts as 0.
    return Arsenal{.openLock = skill->findAbility(eActiveSkillAbility::OpenLock),
                   .count = res->item ? static_cast<int>(res->item->count()) : 0,
                   .maxCount = static_cast<int>(valueOf(eActiveSkillAbility::MaxCount)),
                   .buildTime = valueOf(eActiveSkillAbility::BuildTime)};
}

void refreshBadges()
{
    GameUINotificationHelper::instance()->refresh(eNotification::NuclearSkill);
}

} // namespace

/// The nuclear skill's nodes, with the stock of bombs.
class UIActiveSkillWindowNuclearScrollItem : public UIActiveSkillWindowScrollItem {
public:
    void describe(Fields& fields) override
    {
        UIActiveSkillWindowScrollItem::describe(fields);
        fields("m_itemCount", m_itemCount);
    }

    void initialize(const LocalActiveSkills& skills) override
    {
        // Filling the nodes can unlock saved abilities, so the stock, which shows only for an open
        // skill, is read afterwards.
        UIActiveSkillWindowScrollItem::initialize(skills);
        setNuclearAbility();
    }

private:
    void onCreate() override
    {
        // Registers the handler for purchases, which in the end calls onUpgraded below.
        UIActiveSkillWindowScrollItem::onCreate();
        registMessage(eUIMessage::GetManufactureActiveSkillItem,
                      &UIActiveSkillWindowNuclearScrollItem::getManufactureActiveSkillItemCallback);
    }

    // Collecting a bomb changes the stock, so it needs the same refresh as a purchase.
    void getManufactureActiveSkillItemCallback() { onUpgraded(); }

    // Unlocking the skill brings up the stock, and a higher MaxCount changes its second number, so
    // both the text and the badge are refreshed.
    void onUpgraded() override
    {
        setNuclearAbility();
        refreshBadges();
    }

    void setNuclearAbility()
    {
        const auto arsenal = requestArsenal();
        if (!arsenal)
            return;
        const auto& colors = GameSettings::instance()->ui.nuclear;
        m_itemCount.gameObject->setActive(!arsenal->openLock->isLock);
        // With 2 bombs and room for 5, the ratio is made from 2 and 5 and takes the colour for a
        // stock that is not empty.
        m_itemCount.itemCount.setText(StringHelper::toRatio(arsenal->count, arsenal->maxCount));
        m_itemCount.itemCount.setColor(arsenal->count > 0 ? colors.notEmptyCountColor : colors.emptyCountColor);
    }

    /// The stock of bombs, shown once the skill is unlocked.
    struct ItemCount {
        Ref<Node> gameObject;
        TextSelector itemCount;

        void describe(Fields& fields) { fields("gameObject", gameObject)("itemCount", itemCount); }
    };

    ItemCount m_itemCount;
};
REGISTER_COMPONENT(UIActiveSkillWindowNuclearScrollItem);

/// Unlocks the nuclear skill, and then starts, hastens and collects its bombs.
class UIActiveSkillNuclearInfo : public UIActiveSkillWindowSelectInfo {
public:
    void describe(Fields& fields) override
    {
        UIActiveSkillWindowSelectInfo::describe(fields);
        fields("m_coolTimeParent", m_coolTimeParent)("m_coolTime", m_coolTime);
        fields("m_manufactureDefault", m_manufactureDefault)("m_manufactureRun", m_manufactureRun);
        fields("m_manufactureButton", m_manufactureButton);
    }
    void expose(Methods& methods) override
    {
        UIActiveSkillWindowSelectInfo::expose(methods);
        methods("onShowAd", &UIActiveSkillNuclearInfo::onShowAd);
        methods("onAddActiveSkillItem", &UIActiveSkillNuclearInfo::onAddActiveSkillItem);
    }

private:
    void selectAbilityWindowDataCallback(int abilityId, eContent content) override
    {
        // Fills the panel first, price included. The dock check has to follow, because it may put
        // a plain lock in place of that price.
        UIActiveSkillWindowSelectInfo::selectAbilityWindowDataCallback(abilityId, content);
        if (content == eContent::Nulcear)
            requestCheckFirstColonyDockCount();
    }

    struct NuclearManufactureButton {
        Ref<Node> gameObject;
        Ref<UIInteractableButton> showAdBtn, manufactureBtn, completeBtn;
        TextSelector adInfo;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("showAdBtn", showAdBtn)("manufactureBtn", manufactureBtn);
            fields("completeBtn", completeBtn)("adInfo", adInfo);
        }
    };

    void setActiveSkillAbility(const ActiveSkillRow& row, const LocalActiveSkills& skills, const BigMoney& dna) override
    {
        // The base hides the level and the price of an open skill, so the stock and the
        // manufacture are set after it.
        UIActiveSkillWindowSelectInfo::setActiveSkillAbility(row, skills, dna);
        const auto arsenal = requestArsenal();
        if (!arsenal)
            return;
        const bool isOpen = !arsenal->openLock->isLock;
        m_coolTimeParent->setActive(isOpen);
        m_manufactureButton.gameObject->setActive(isOpen);
        // While the skill is locked, only the offer that the base has shown remains.
        if (!isOpen)
            return;
        // Replaces the description that setHeader has just set, now that the skill is open.
        setDescription(row.m_infoScriptId);
        // The level label carries the stock here: 2 bombs with room for 5 go in as level 2 of 5.
        setLevel(arsenal->count, arsenal->maxCount);
        checkItemManufactureCondition(*arsenal);
    }

    /// The skill is not for sale before a certain dock stands.
    void requestCheckFirstColonyDockCount()
    {
        const auto res = tryRequest(Req_GetTransportHubs{.colonyId = getTable<ColonyTable>().firstRowId()});
        if (!res)
            return;
        const int savedSeconds = tables().getGameSettingValueInt(GameSettingRow::eType::AdMaufactureSaveCoolTime);
        // Whole hours only: 7200 seconds give 2, and 5400 give 1.
        m_manufactureButton.adInfo.setText(StringHelper::get("Product_Time_Decrease", savedSeconds / 3600));
        const int hubId = tables().getGameSettingValueInt(GameSettingRow::eType::NuclearOpenConditionTransportHubId);
        const auto hub = res->transportHubs->findMember(hubId);
        // A hub without a record counts as not built, and any status after BuildCompleted is good
        // enough.
        if (hub && hub->status() >= eTransportHubStatus::BuildCompleted)
            return setUnlockCondition("");
        setUnlockCondition(StringHelper::get("need_to_open_dock_for_nulcear_unlock", hubId));
        setLock();
    }

    void checkItemManufactureCondition(const Arsenal& arsenal)
    {
        using enum eActiveSkillItemStatus;
        // A reference to the live record, so the status changes below are saved state, not only
        // display.
        LocalActiveSkillAbility& work = *arsenal.openLock;
        // The build has run out, perhaps while the panel was closed, and is closed here before
        // anything is drawn.
        if (work.itemBuildStatus == Building && !work.isManufactureCoolTime()) {
            endManufactureActiveSkillItem(work);
        } else if (work.itemBuildStatus == Available) {
            // The build time is set only while no bomb is under way, so a better BuildTime counts
            // from the next bomb on.
            work.setManufacture(arsenal.buildTime);
        }
        // Has to come after the branches above, which can change the status that it reads.
        setManufactureButtons(work, arsenal.count >= arsenal.maxCount);

        // Drops the previous countdown in every case. For a finished bomb nothing is started in
        // its place.
        m_coolTime->clear();
        if (work.itemBuildStatus == Building) {
            // When the countdown ends, the panel is requested again and comes back to this method,
            // which then finds the build over and closes it.
            m_coolTime->start(work.coolTime, bound([this] { requestGetAbility(); }));
        } else if (work.itemBuildStatus == Available) {
            // Shows how long the next bomb will take, without starting to count. 5400 seconds
            // split into 0 days, 1 hour, 30 minutes and 0 seconds.
            const auto [d, h, m, s] = TimeHelper::secondToTime(static_cast<int>(work.coolTime));
            m_coolTime->setDefaultCoolTimeText(d, h, m, s);
        }
    }

    /// Marks the bomb as built in the saved ability itself; no request does.
    static void endManufactureActiveSkillItem(LocalActiveSkillAbility& work)
    {
        work.endCoolTime();
        // Comes after the record has changed, so that the badge is worked out from the new status.
        refreshBadges();
    }

    void setManufactureButtons(const LocalActiveSkillAbility& work, bool isFull)
    {
        using enum eActiveSkillItemStatus;
        const eActiveSkillItemStatus status = work.itemBuildStatus;
        const NuclearManufactureButton& buttons = m_manufactureButton;
        // With a full stock the build button stays in sight but cannot be pressed.
        buttons.manufactureBtn->setInteractable(!isFull);
        buttons.manufactureBtn->setActive(status == Available);
        // The ad button stays visible through the whole build. When no ad is possible it is only
        // disabled, and its text is hidden below.
        buttons.showAdBtn->setInteractable(work.isPossibleShowAd());
        buttons.showAdBtn->setActive(status == Building);
        buttons.completeBtn->setActive(status == Complete);
        buttons.adInfo.setActive(status == Building && work.isPossibleShowAd());
        m_manufactureDefault->setActive(status != Building);
        m_manufactureRun->setActive(status == Building);
        // The price stays hidden in every status. The flag stands for a full stock here, such as 5
        // of 5, not for a highest level.
        hideUpgrade(isFull);
    }

    bool requestUpgrade() override
    {
        const auto arsenal = requestArsenal();
        if (!arsenal)
            return false;
        // The lock is read once, before the purchase, so the press that unlocks the skill does not
        // also start a bomb.
        const bool isDone = arsenal->openLock->isLock ? doUpgrade() : startManufactureCoolTime();
        // Sent after a refusal as well, once the request for the arsenal has succeeded.
        sendMessage(eUIMessage::UpdateManufactureActiveSkillItem);
        return isDone;
    }

    bool startManufactureCoolTime()
    {
        // A running countdown refuses at once, and the request is then not made.
        if (m_coolTime->isCoolTime()
            || !tryRequest(Req_ManufactureActiveSkillItem{.activeSkillType = eActiveSkill::Nuclear}))
            return false;
        GameSoundHelper::instance()->playShare(eSfx::ClickMainButton);
        // The refill reads the record again, which sets the buttons and starts the countdown for a
        // build under way.
        requestGetAbility();
        return true;
    }

    void onShowAd()
    {
        // There is no time to save unless a countdown is running.
        if (!m_coolTime->isCoolTime())
            return;
        GameAdHelper::instance()->showReward(bound([this](bool isWatched) {
            // The request is made only if the ad was watched. The refill then restarts the
            // countdown from the record's remaining time.
            if (isWatched && tryRequest(Req_SaveManufacturingTime{.activeSkillType = eActiveSkill::Nuclear}))
                requestGetAbility();
        }));
    }

    void onAddActiveSkillItem() { requestAddActiveSkillItem(); }

    void requestAddActiveSkillItem()
    {
        // When this fails, nothing is redrawn and no message goes out.
        if (!tryRequest(Req_AddActiveSkillItem{.skillType = eActiveSkill::Nuclear}))
            return;
        requestGetAbility();
        // The nuclear nodes listen for this and redraw their stock and the badge; the panel has
        // already refilled itself above.
        sendMessage(eUIMessage::GetManufactureActiveSkillItem);
    }

    Ref<Node> m_coolTimeParent, m_manufactureDefault, m_manufactureRun;
    /// Its template turns `m_isCheckOnEnable` off: an old end must not be heard again.
    Ref<UICoolTime> m_coolTime;
    NuclearManufactureButton m_manufactureButton;
};
REGISTER_COMPONENT(UIActiveSkillNuclearInfo);

/// The lab of the nuclear bomb.
class UIActiveSkilllNuclearLabWindow : public UIActiveSkillLabWindow {
    // This lab has a single skill, so the records are not consulted, and it is selected whether
    // locked or not.
    eActiveSkill getFirstSkill(const LocalActiveSkills&) const override { return eActiveSkill::Nuclear; }
};
REGISTER_COMPONENT(UIActiveSkilllNuclearLabWindow);

} // namespace orefall
