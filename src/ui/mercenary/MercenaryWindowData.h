#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Unit.h"
#include "data/save/LocalItem.h"
#include "framework/core/Uuid.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

class LocalMercenary;

/// Where a mercenary's information was asked for.
ENUM(eMercenaryInfoLocation, Common, Catalog);

/// What the barracks are opened with.
struct UIBarracksWindowData : UIGameWindowData {};

/// What a mercenary's information is opened with.
struct UIMercenaryInfoWindowData : UIGameWindowData {
    int mercenaryId = 0;
    Uuid mercenaryUuid;
    eMercenaryInfoLocation location = eMercenaryInfoLocation::Common;
};

/// What the choice of a mercenary for one deployment slot is opened with.
struct UIMercenarySelectWindowData : UIGameWindowData {
    using SelectCallback = std::function<void(const Ptr<LocalMercenary>&)>;

    int deploySlotIndex = 0;
    int transportHubId = 0;
    int stageId = 0;
    SelectCallback selectCallback;
};

/// What the result of a synthesis is opened with.
struct UIMercenarySynthesisResultWindowData : UIGameWindowData {
    Ptr<LocalMercenary> mercenary;
    Ptr<LocalBigMoneyItem> energyCore;
    BigInteger returnEnergyCore;
    /// Shown at a later start than the synthesis, with no synthesis window beneath to show the refund.
    bool isShownAgain = false;
};

/// What a catalog entry's information is opened with.
struct UICatalogInfoWindowData : UIGameWindowData {
    int objectId = 0;
    eCatalog catalog = eCatalog::None;
};

/// What the upgrade window of the carriers is opened with.
struct UIObjectUpgradeWindowData : UIGameWindowData {
    eObjectUpgradeType type = eObjectUpgradeType::None;
    int colonyId = 0;
    int transportHubId = 0; ///< 0 for the shaft and the cargo ships.
};

/// What the storage facility's upgrade window is opened with.
struct UIStorageUpgradeWindowData : UIGameWindowData {
    int transportHubId = 0;
};

/// What a planet's turrets are opened with.
struct UITurretBuyWindowBuyData : UIGameWindowData {
    int transportHubId = 0;
};

/// What the list of turrets for sale is opened with.
struct UITurretBuyWindowData : UIGameWindowData {
    int transportHubId = 0;
    int turretSlotIndex = 0; ///< From 0.
};

/// What the choice of a turret for one pad is opened with.
struct UITurretSelectWindowData : UIGameWindowData {
    int transportHubId = 0;
    int turretLayoutIndex = 0;
    int selectSlotNum = 0;
};

} // namespace orefall
