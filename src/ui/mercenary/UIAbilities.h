#pragma once

// The two lists of the upgrade windows: an object's abilities, and the research that acts on it.

#include "data/enums/Resource.h"
#include "data/values/LocalAbilities.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/widgets/UIScrollView.h"

namespace engine {
class Image;
}

namespace orefall {

/// One ability: its value, what the chosen upgrade adds, and whether research has improved it.
class UIAbilityItem : public UIComponent {
public:
    void describe(Fields& fields) override;

    virtual void initiaize(const LocalAbility& ability, bool isMaxLevel);
    void refresh(const LocalAbility& ability, bool isMaxLevel);
    /// Takes a value with its sign. Zero has none, and leaves the place empty.
    void setIncValue(const std::string& value);
    void setLaboratoryStatus(bool isLearn);

    eAbility abilityType() const { return m_abilityType; }
    eAbilityOwner owner() const { return m_owner; }

private:
    std::string getUIValue(const std::string& value) const;
    void setName(int nameId);

    Ref<Image> m_icon, m_mineralIcon;
    TextSelector m_name, m_curValue, m_incValue;
    Ref<Node> m_appliedByLabIcon, m_incValueParent;
    eAbility m_abilityType = eAbility::None;
    eAbilityOwner m_owner = eAbilityOwner::None;
};

/// An ability's row that can lead from its window to the laboratory.
class UIUpgradeAbilityItem : public UIAbilityItem {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onGoToLaboratory", &UIUpgradeAbilityItem::onGoToLaboratory); }

    void initiaize(const LocalAbility& ability, bool isMaxLevel) override;
    void showGotoLabButton() { m_gotoLabBtn->setActive(true); }
    void onGoToLaboratory();

protected:
    explicit UIUpgradeAbilityItem(eResource window) : m_window(window) {}

private:
    Ref<Node> m_gotoLabBtn;
    eResource m_window;
};

/// A row of the carriers' upgrade window.
class UIObjectUpgradeAbilityItem : public UIUpgradeAbilityItem {
public:
    UIObjectUpgradeAbilityItem() : UIUpgradeAbilityItem(eResource::UIObjectUpgradeWindow) {}
};

/// A row of the storage facility's upgrade window.
class UIStorageUpgradeAbilityItem : public UIUpgradeAbilityItem {
public:
    UIStorageUpgradeAbilityItem() : UIUpgradeAbilityItem(eResource::UIStorageUpgradeWindow) {}
};

/// A row for each ability that the tables show, of one or more owners.
class UIAbilities : public UIComponent {
public:
    using AbilitiesList = std::vector<LocalAbilities>;

    void describe(Fields& fields) override { fields("m_itemParent", m_itemParent); }

    /// Makes the rows anew.
    void initialize(const AbilitiesList& abilitiesList, bool isMaxLevel);
    /// For the same abilities with new values.
    void refresh(const AbilitiesList& abilitiesList, bool isMaxLevel);
    /// Only the rows of that list's owner change.
    void setIncAbilities(const LocalAbilities& incAbilities);
    /// Marks each row by the research for its owner.
    void setLaboratoryStatus();

    const std::vector<Ref<UIAbilityItem>>& abilityItems() const { return m_abilityItems; }
    Ref<Node> itemParent() const { return m_itemParent; }

protected:
    explicit UIAbilities(eResource itemResource) : m_itemResource(itemResource) {}

private:
    void loadAbilityItems(const AbilitiesList& abilitiesList, bool isMaxLevel);
    void loadAbilityItem(const LocalAbility& ability, bool isMaxLevel);
    void setLastAbilityItem();

    Ref<Node> m_itemParent;
    std::vector<Ref<UIAbilityItem>> m_abilityItems;
    eResource m_itemResource;
};

/// The abilities of a carrier.
class UIObjectUpgradeAbilities : public UIAbilities {
public:
    UIObjectUpgradeAbilities() : UIAbilities(eResource::UIObjectUpgradeAbilityItem) {}
};

/// The abilities of a storage facility and its drones.
class UIStorageUpgradeAbilities : public UIAbilities {
public:
    UIStorageUpgradeAbilities() : UIAbilities(eResource::UIStorageUpgradeAbilityItem) {}
};

/// One research in the strip: grey until it is learned, and then with its level.
class UIUpgradeLaboratoryAbilitiesScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        int laboratoryId = 0;
        int laboratoryLevel = 0;
    };

    void describe(Fields& fields) override;

    void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index) override;
    void setLevel(int level);
    int laboratoryId() const { return m_laboratoryId; }

private:
    Ref<Image> m_icon;
    TextSelector m_level;
    Color m_emptyIconColor{0.5f, 0.5f, 0.5f, 1};
    int m_laboratoryId = 0;
};

/// Every research for some kinds of object.
class UIUpgradeLaboratoryAbilitiesScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        std::vector<eLabAppliedEntityType> appliedEntityTypes;
    };

    void initialize(const Ptr<BaseData>& data) override;
    /// Updates the levels.
    void refresh() override;

private:
    void addItems(const std::vector<eLabAppliedEntityType>& appliedEntityTypes);
};

/// A window's strip of research. It does nothing where the template has no list.
class UIUpgradeLaboratoryAbilities : public Component {
public:
    void describe(Fields& fields) override { fields.optional("m_scrollView", m_scrollView); }

    void refresh() { refreshScrollView(); }

protected:
    void initScrollView(std::vector<eLabAppliedEntityType> appliedEntityTypes);
    void refreshScrollView();

private:
    Ref<UIUpgradeLaboratoryAbilitiesScrollView> m_scrollView;
};

/// The research for one of the three carriers.
class UIObjectUpgradeLaboratoryAbilities : public UIUpgradeLaboratoryAbilities {
public:
    void initialize(eLabAppliedEntityType appliedEntityType) { initScrollView({appliedEntityType}); }
};

/// The research for storage facilities and drones.
class UIStorageUpgradeLaboratoryAbilities : public UIUpgradeLaboratoryAbilities {
public:
    void initialize() { initScrollView({eLabAppliedEntityType::StorageFacility, eLabAppliedEntityType::Drone}); }
};

} // namespace orefall
