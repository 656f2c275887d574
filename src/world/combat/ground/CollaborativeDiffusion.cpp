/*
 * Keeps a grid of integer weights for each of two teams and uses it to spread bodies out. An agent
 * stamps a disc on its team's grid, remembers the weights it added, and subtracts them before it
 * stamps elsewhere. findEnableMovePosition3 turns around a target and reads the same grid through
 * getAvgDiffusion to find a spot that is not crowded. Stamps and reads share forEachNodeInDisc, so
 * both map positions to nodes alike.
 */
#include "world/combat/ground/CollaborativeDiffusion.h"

#include "framework/numbers/MathHelper.h"

namespace orefall {

namespace {
/// A stamp's radius as a share of the body's; the disc that a search reads is that share smaller again.
constexpr float stampShare = 0.75f;
} // namespace

REGISTER_COMPONENT(CollaborativeDiffusionPathFinder);

void CollaborativeDiffusionPathFinder::describe(Fields& fields)
{
    MonoSingleton::describe(fields);
    fields("m_nodeWidth", m_nodeWidth)("m_nodeHeight", m_nodeHeight)("m_nodeSize", m_nodeSize);
    fields("m_defaultDiffusion", m_defaultDiffusion)("m_enableMoveMinDiffusion", m_enableMoveMinDiffusion);
    fields("m_diffusionCurve", m_diffusionCurve);
}

void CollaborativeDiffusionPathFinder::onCreate()
{
    MonoSingleton::onCreate();
    // One stamp at full weight has to block a node: 100 against a limit of 50 fails `diffusion <
    // 50`, and so does a weight equal to the limit.
    Logx::check(m_defaultDiffusion >= m_enableMoveMinDiffusion, "enableMoveMinDiffusion is less than defaultDiffusion");
    // The corner with the lowest x and z: 80 by 40 nodes of 0.25 start at (-10, 0, -5).
    m_startPosition = Vec3(m_nodeWidth, 0, m_nodeHeight) * m_nodeSize * -0.5f;
    // A size that is not positive leaves both grids empty, and forEachNodeInDisc then returns
    // before it divides by m_nodeSize.
    const bool hasNodes = m_nodeWidth > 0 && m_nodeHeight > 0 && m_nodeSize > 0;
    m_nodes.assign(hasNodes ? m_nodeWidth * m_nodeHeight : 0, 0);
    m_EnemyNodes = m_nodes;
}

void CollaborativeDiffusionPathFinder::clearDiffusions()
{
    std::ranges::fill(m_nodes, 0);
    std::ranges::fill(m_EnemyNodes, 0);
}

// With span 4, offset (2, 0) is in, as 16 <= 16, and (2, 1) is out, as 20 > 16. Span 0 leaves the
// centre node alone.
bool CollaborativeDiffusionPathFinder::isInnnerCircles(glm::ivec2 offset, int span)
{
    // In whole numbers: the squared distance against the squared half span, both times four.
    return 4LL * (offset.x * offset.x + offset.y * offset.y) <= static_cast<long long>(span) * span;
}

std::vector<int>* CollaborativeDiffusionPathFinder::nodesOf(eTeam team)
{
    // Another team has no grid: setDiffusion then still lists its weights but adds them nowhere.
    return team == eTeam::_1 ? &m_nodes : team == eTeam::_2 ? &m_EnemyNodes : nullptr;
}

template <class Visit>
void CollaborativeDiffusionPathFinder::forEachNodeInDisc(Vec3 position, float radius, Visit visit) const
{
    if (m_nodes.empty())
        return;
    const glm::ivec2 min(Vec2(position.x - radius - m_startPosition.x, position.z - radius - m_startPosition.z)
                         / m_nodeSize);
    const glm::ivec2 max(Vec2(position.x + radius - m_startPosition.x, position.z + radius - m_startPosition.z)
                         / m_nodeSize);
    // Centre and span come from the unclipped corners, so a disc across the border keeps its shape
    // and loses just the nodes outside. With a start of -10, nodes of 0.25, position 0 and radius
    // 0.5, the corners are 38 and 42, the centre 40 and the span 4.
    const glm::ivec2 center = (min + max) / 2;
    const int span = max.x - min.x;

    for (int x = std::max(min.x, 0); x <= std::min(max.x, m_nodeWidth - 1); ++x) {
        for (int z = std::max(min.y, 0); z <= std::min(max.y, m_nodeHeight - 1); ++z) {
            const glm::ivec2 offset = glm::ivec2(x, z) - center;
            if (!isInnnerCircles(offset, span))
                continue;
            // A span of 0 cannot be divided by, so a single node counts as the middle of the disc.
            const Vec2 across = span > 0 ? Vec2(x - min.x, z - min.y) / static_cast<float>(span) : Vec2(0.5f);
            visit(x + m_nodeWidth * z, across);
        }
    }
}

CollaborativeDiffusionPathFinder::Diffusions CollaborativeDiffusionPathFinder::setDiffusion(eTeam team, Vec3 position,
                                                                                            float radius)
{
    Diffusions diffusions;
    std::vector<int>* nodes = nodesOf(team);
    forEachNodeInDisc(position, radius, [&](int index, Vec2 across) {
        // Curve values of 1 and 0.5 on the two axes give a share of 0.75 and, out of 100, a weight
        // of 75.
        const float share = (m_diffusionCurve.evaluate(across.x) + m_diffusionCurve.evaluate(across.y)) * 0.5f;
        const int weight = static_cast<int>(share * static_cast<float>(m_defaultDiffusion));
        diffusions.push_back({index, weight});
        if (nodes)
            (*nodes)[index] += weight;
    });
    return diffusions;
}

void CollaborativeDiffusionPathFinder::releaseDiffusions(eTeam team, const Diffusions& diffusions)
{
    std::vector<int>* nodes = nodesOf(team);
    if (!nodes)
        return;
    // Stops at zero, because clearDiffusions may have emptied the grid while an agent still holds
    // its list.
    for (const auto [index, weight] : diffusions)
        nodes->at(index) = std::max(nodes->at(index) - weight, 0);
}

int CollaborativeDiffusionPathFinder::getAvgDiffusion(eTeam team, Vec3 position, float radius) const
{
    const std::vector<int>& nodes = team == eTeam::_1 ? m_nodes : m_EnemyNodes;
    int sum = 0;
    int count = 0;
    // Nodes of 100, 50 and 0 average 75, not 50, so empty nodes do not thin out a crowd.
    forEachNodeInDisc(position, radius, [&](int index, Vec2) {
        sum += nodes[index];
        count += nodes[index] > 0;
    });
    return count > 0 ? sum / count : 0;
}

Vec3 CollaborativeDiffusionPathFinder::findEnableMovePosition3(eTeam team, Vec3 target, Vec3 wanted,
                                                               float attackerRadius, float range) const
{
    if (attackerRadius > range)
        range += attackerRadius;
    // At a degree or more, so that a body without size has no endless search.
    const float step = glm::degrees(std::atan2(attackerRadius, range)) * 30;
    // Radius 0.5 at range 10 gives a step of about 86 degrees and so 4 tries. At range 2 the step
    // passes 360 degrees and there are none, which leaves `wanted` as the answer.
    const int tries = step >= 1 ? static_cast<int>(360 / step) : 0;
    const Quat turn = rotationAbout(axis::up, step);

    Vec3 direction = MathHelper::getDir(target, wanted);
    Vec3 emptiest = wanted;
    int least = std::numeric_limits<int>::max();
    for (int i = 0; i < tries; ++i) {
        // Turned before the first test, so the first candidate lies one step away from the
        // direction of `wanted`.
        direction = turn * direction;
        const Vec3 candidate = target + direction * range;
        const int diffusion = getAvgDiffusion(team, candidate, attackerRadius * stampShare * stampShare);
        if (isEnableMovePosition(diffusion))
            return candidate;
        // Strictly less, so the earliest of equally crowded spots stays.
        if (diffusion < least) {
            least = diffusion;
            emptiest = candidate;
        }
    }
    Logx::trace("not findEnableMovePosition3");
    return emptiest;
}

void CollaborativeDiffusionAgent::initialize(eTeam team, std::string name, Vec3 position, float radius)
{
    m_name = std::move(name);
    // A stamp left from an earlier scene went with that scene's grid, and must not be taken from this one's.
    m_diffusions.clear();
    setDiffusion3(team, position, radius);
}

void CollaborativeDiffusionAgent::setDiffusion3(eTeam team, Vec3 position, float radius)
{
    // Compares the place alone: another radius at the same spot leaves the old stamp as it is.
    const bool isStampedThere = !m_diffusions.empty() && MathHelper::isEqual(position.x, m_agentPosition.x)
                             && MathHelper::isEqual(position.z, m_agentPosition.z);
    if (isStampedThere || CollaborativeDiffusionPathFinder::isNullInstance())
        return;
    // Subtracts from the grid of the team given now, so a caller must pass the team of the old
    // stamp.
    releaseDiffusion(team);
    m_diffusions = CollaborativeDiffusionPathFinder::instance()->setDiffusion(team, position, radius * stampShare);
    m_agentPosition = position;
    Logx::trace("setDiffusion {0}, ({1}, {2}), {3}", m_name, position.x, position.z, radius);
}

void CollaborativeDiffusionAgent::releaseDiffusion(eTeam team)
{
    if (!CollaborativeDiffusionPathFinder::isNullInstance())
        CollaborativeDiffusionPathFinder::instance()->releaseDiffusions(team, m_diffusions);
    // Emptied even without a grid, so that a second release subtracts nothing.
    m_diffusions.clear();
}

} // namespace orefall
