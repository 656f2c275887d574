/*
 * Moves between two colonies and checks the current colony, the furthest one reached and the clear
 * mark, which belongs to a colony that was left for the next.
 */
#include "server/protocols/ColonyProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

using ColonyHandlersTest = ServerTest;

TEST_F(ColonyHandlersTest, MovingOnCreatesTheNextColonyAndIsSaved)
{
    EXPECT_EQ(errorOf(Req_EnterColony{.colonyId = 2}), eError::FailedFindColony);

    EXPECT_EQ(succeed(Req_MoveNextColony{})->colonyId, 2);
    EXPECT_EQ(stored("Game").at("m_colonyId").asInt(), 2);
    const auto colonies = succeed(Req_GetColonies{})->colonies;
    ASSERT_EQ(colonies.size(), 2u);
    EXPECT_TRUE(colonies[0]->isClear());

    // Refusing to move on from the last colony must also leave it without the clear mark.
    EXPECT_EQ(errorOf(Req_MoveNextColony{}), eError::LastColony);
    EXPECT_FALSE(colonies[1]->isClear());
}

TEST_F(ColonyHandlersTest, GoingBackKeepsTheFurthestColony)
{
    succeed(Req_MoveNextColony{});
    succeed(Req_EnterColony{.colonyId = 1});
    EXPECT_EQ(succeed(Req_GetColony{})->colony->id(), 1);
    EXPECT_EQ(succeed(Req_GetLastColony{})->lastColonyId, 2);

    // This move leads from colony 1 to 2. The furthest colony is already 3 and must not drop to 2.
    GameLocalProtocol::getGameData()->setLastColonyId(3);
    succeed(Req_MoveNextColony{});
    EXPECT_EQ(succeed(Req_GetLastColony{})->lastColonyId, 3);
}

} // namespace
} // namespace orefall
