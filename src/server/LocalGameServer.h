#pragma once

#include "model/records/GameRecords.h"

namespace orefall {

/// The game's records with the handlers of all its requests: the whole of the rules, and nothing that is seen.
/// The game places its subclass `GameLocalDataHelper`, which shows refusals; tests and tools use this class itself.
class LocalGameServer : public DerivedSingleton<LocalGameServer, GameRecords> {
protected:
    /// The protocol table, in ProtocolTable.cpp.
    void initProtocols() override;
    void onAnswered(const Res_LocalData& res) override;

    /// After the save of a request that moved the current quest, and before its caller goes on.
    virtual void onQuestUpdated() {}
};

} // namespace orefall
