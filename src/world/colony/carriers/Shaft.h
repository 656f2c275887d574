#pragma once

#include "data/values/LocalAbilities.h"
#include "framework/numbers/BigMoney.h"
#include "world/colony/carriers/Carrier.h"

namespace orefall {

class LocalShaft;

/// The lift's car, which fills with pieces of mineral.
class ShaftModel : public PoolObject {
public:
    void describe(Fields& fields) override;
    void initialize(Ref<Node> uiShaftPanel);

    /// Any mineral at all shows as at least one piece.
    void setStoredMineral(const BigInteger& payLoad, const BigMoney& storedMineral, bool isFull);
    void setEmptyStoredMineral() { setActiveStoredMinerals(0); }

private:
    void setActiveStoredMinerals(int count);

    Ref<Node> m_uiShaftPanel;
    std::vector<Ref<Node>> m_storedMinerals;
};

/// The lift that collects the docks' mineral from the top down, and brings it to the station when it is full or has
/// been to the last one.
class Shaft : public Carrier<ShaftModel> {
public:
    NESTED_ENUM(eState, Idle, VisitToDock, LoadMineralFromDock, MoveToUpperDock, UnloadMineralToStation,
                FindVisitToNextDock);

    void initialize(int colonyId, const LocalShaft& localShaft, Ref<Node> uiShaftPanel);
    /// A ride under way keeps its speed.
    void setAbilities(const LocalAbilities& abilities);

private:
    static constexpr int noDock = -1;

    void setTransportHubIds(int colonyId);
    int getCurVisitTransportHubId() const { return m_transportHubIds.at(m_curVisitDockIndex); }
    void initStateFunction();
    void visitToFirstDock();

    void beginIdle();
    void beginFindVisitToNextDock() { startRoutine(coFindVisitToNextDock()); }
    void beginVisitToDock(int dockIndex);
    void beginLoadMineralFromDock() { requestGetLoadMineralTimeFromDockToShaft(); }
    void beginMoveToUpperDock();
    void beginUnloadMineralToStation() { requestGetUnloadMineralTimeFromShaftToStation(); }

    Routine coFindVisitToNextDock();
    void requestGetLoadMineralTimeFromDockToShaft();
    Routine coLoadMineralFromDock(float loadTime, int transportHubId);
    void requestLoadMineralFromDockToShaft();
    void requestGetUnloadMineralTimeFromShaftToStation();
    Routine coUnloadMineralToStation(float unloadTime);
    void requestUnloadMineralFromShaftToStation();

    int m_curVisitDockIndex = noDock;
    std::vector<int> m_transportHubIds; ///< In the order of the hub table; a dock's index is its place here.
};

} // namespace orefall
