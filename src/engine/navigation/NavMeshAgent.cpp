#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr float arrivalDistance = 0.02f;
/// How far ahead a walker looks for others to step round.
constexpr float foresightSeconds = 0.6f;
/// The share of an overlap that is undone in a second, so that crowds settle rather than jitter.
constexpr float separationRate = 15;
/// How readily a standing agent is shoved, against 1 for a walking one.
constexpr float standingGive = 0.1f;

Roster<NavMeshAgent> agents;

[[maybe_unused]] const bool isSystemAdded =
    Frame::addSystem(ePhase::Navigation, [] { guarded(NavMeshAgent::stepAll); });

} // namespace

/// One frame's walking. Agents are sorted by depth, and filed into columns across, so that each looks only at those
/// near it.
class NavMeshAgent::Crowd {
public:
    Crowd(NavMeshSurface& surface, float deltaTime)
        : m_mesh(surface.mesh())
        , m_height(surface.height())
        , m_deltaTime(deltaTime)
    {
        for (NavMeshAgent* agent : agents.members()) {
            if (agent->findPlace(m_mesh)) {
                const float give = agent->isWalking() ? 1 : agent->m_speed > 0 ? standingGive : 0;
                m_bodies.push_back({agent, agent->m_place->point, agent->m_place->point, agent->m_radius, give});
                m_widestRadius = std::max(m_widestRadius, agent->m_radius);
            }
        }
        std::ranges::stable_sort(m_bodies, {}, &Body::depth);
        fileIntoColumns();
    }

    void step()
    {
        for (Body& body : m_bodies)
            walk(body);
        // Two that only meet during this step are parted in the next.
        for (auto first = m_bodies.begin(); first != m_bodies.end(); ++first) {
            const float reach = first->depth() + first->radius + m_widestRadius;
            for (auto second = first + 1; second != m_bodies.end() && second->depth() < reach; ++second)
                separate(*first, *second);
        }
        for (const Body& body : m_bodies) {
            if (body.next != body.point)
                body.agent->m_place = m_mesh.slide(*body.agent->m_place, body.next);
            body.agent->moveNode(m_height, m_deltaTime);
        }
    }

private:
    struct Body {
        NavMeshAgent* agent = nullptr;
        Vec2 point, next;
        float radius = 0;
        float give = 0;

        float depth() const { return point.y; }
    };

    void walk(Body& body) const
    {
        NavMeshAgent& agent = *body.agent;
        const float stride = agent.m_speed * m_deltaTime;
        if (agent.isWalking())
            agent.dropPassedCorners(m_mesh, stride);
        if (!agent.isWalking()) {
            agent.m_velocity = Vec2(0);
            return;
        }

        const Vec2 corner = agent.m_corners.back();
        const float distance = glm::distance(body.point, corner);
        if (distance <= stride) {
            body.next = corner;
            return;
        }
        const Vec2 ahead = (corner - body.point) / distance;
        const Vec2 wanted = normalized(ahead + swerve(body, ahead, distance)) * agent.m_speed;
        const Vec2 change = wanted - agent.m_velocity;
        // Close to the corner there is no room for a wide turn, which would end in circling it.
        const bool isClose = distance < agent.m_speed * agent.m_speed / agent.m_acceleration;
        if (isClose || glm::length(change) <= agent.m_acceleration * m_deltaTime)
            agent.m_velocity = wanted;
        else
            agent.m_velocity += normalized(change) * agent.m_acceleration * m_deltaTime;
        body.next += agent.m_velocity * m_deltaTime;
    }

    void fileIntoColumns()
    {
        if (m_bodies.empty())
            return;
        const auto [leftmost, rightmost] =
            std::ranges::minmax(m_bodies, {}, [](const Body& body) { return body.point.x; });
        m_leftmost = leftmost.point.x;
        m_columnStarts.assign(static_cast<std::size_t>(columnOf(rightmost.point.x)) + 2, 0);
        for (const Body& body : m_bodies)
            ++m_columnStarts[columnOf(body.point.x) + 1];
        std::partial_sum(m_columnStarts.begin(), m_columnStarts.end(), m_columnStarts.begin());
        std::vector<std::uint32_t> ends(m_columnStarts.begin(), m_columnStarts.end() - 1);
        m_columnBodies.resize(m_bodies.size());
        for (std::uint32_t index = 0; index < m_bodies.size(); ++index)
            m_columnBodies[ends[columnOf(m_bodies[index].point.x)]++] = index;
    }

    int columnOf(float x) const { return static_cast<int>((x - m_leftmost) / columnWidth); }

    /// The bodies between two depths in one column, in order of depth.
    std::span<const std::uint32_t> between(int column, float leastDepth, float mostDepth) const
    {
        const std::span<const std::uint32_t> filed(m_columnBodies.begin() + m_columnStarts[column],
                                                   m_columnBodies.begin() + m_columnStarts[column + 1]);
        const auto depth = [this](std::uint32_t index) { return m_bodies[index].depth(); };
        return {std::ranges::lower_bound(filed, leastDepth, {}, depth),
                std::ranges::upper_bound(filed, mostDepth, {}, depth)};
    }

    /// The sideways pull that takes a walker past the nearest agent in its way.
    Vec2 swerve(const Body& body, Vec2 ahead, float cornerDistance) const
    {
        const Vec2 left(-ahead.y, ahead.x);
        const float foresight = body.agent->m_speed * foresightSeconds;
        const float widestRoom = body.radius + m_widestRadius;
        // Whoever is in the way stands in this box round the path ahead; across, it has room for rounding too.
        const Vec2 far = body.point + ahead * std::min(foresight + widestRoom, cornerDistance);
        const Vec2 margin = widestRoom * glm::abs(Vec2(ahead.y, ahead.x)) + Vec2(roundingRoom, 0);
        const Vec2 least = glm::min(body.point, far) - margin;
        const Vec2 most = glm::max(body.point, far) + margin;
        const int lastColumn = static_cast<int>(m_columnStarts.size()) - 2;

        // The one that most needs clearing, the first in depth order among equals.
        float strongest = 0;
        std::uint32_t strongestIndex = 0;
        for (int column = std::max(columnOf(least.x), 0); column <= std::min(columnOf(most.x), lastColumn); ++column) {
            for (const std::uint32_t index : between(column, least.y, most.y)) {
                const Body& other = m_bodies[index];
                const Vec2 offset = other.point - body.point;
                const float room = body.radius + other.radius;
                const float along = glm::dot(offset, ahead);
                const float aside = glm::dot(offset, left);
                // One test in place of three: in a crowd the processor cannot foresee them singly.
                const float sight = std::min(foresight + room, cornerDistance);
                if (std::min(std::min(along, sight - along), room - std::abs(aside)) <= 0)
                    continue;
                const float clearing = (room - std::abs(aside)) / std::max(along - room * 0.5f, room * 0.25f);
                if (clearing > std::abs(strongest) || (clearing == std::abs(strongest) && index < strongestIndex)) {
                    // Dead ahead counts as on the left, so that two who meet head-on both keep right.
                    strongest = aside >= -0.01f ? -clearing : clearing;
                    strongestIndex = index;
                }
            }
        }
        return left * strongest * 1.5f;
    }

    void separate(Body& first, Body& second) const
    {
        const Vec2 offset = second.next - first.next;
        const float room = first.radius + second.radius;
        const float give = first.give + second.give;
        if (glm::dot(offset, offset) >= room * room || give == 0)
            return;
        const float distance = glm::length(offset);
        const float overlap = room - distance;
        if (overlap < arrivalDistance)
            return;
        // Agents on the very same spot part in a direction that differs from pair to pair.
        const float angle = static_cast<float>(&second - m_bodies.data());
        const Vec2 apart = distance > 1e-4f ? offset / distance : Vec2(std::cos(angle), std::sin(angle));
        const Vec2 push = apart * overlap * std::min(separationRate * m_deltaTime, 1.0f) / std::max(give, 1.0f);
        first.next -= push * first.give;
        second.next += push * second.give;
    }

    /// Wide enough that a walker's look ahead spans a few columns.
    static constexpr float columnWidth = 2;
    /// Far more than the rounding of a look ahead across the ground.
    static constexpr float roundingRoom = 0.01f;

    const NavMesh& m_mesh;
    float m_height;
    float m_deltaTime;
    std::vector<Body> m_bodies; ///< By depth, so that each looks only at a strip of the ground.
    float m_widestRadius = 0;
    /// Indexes into `m_bodies`, column by column from the left, each column's in order of depth.
    std::vector<std::uint32_t> m_columnBodies;
    /// Where each column starts in `m_columnBodies`, and after the last, where it ends.
    std::vector<std::uint32_t> m_columnStarts;
    float m_leftmost = 0;
};

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::stepAll()
{
    NavMeshSurface* surface = NavMeshSurface::current();
    if (surface && !agents.members().empty() && Time::delta() > 0)
        Crowd(*surface, Time::delta()).step();
}

void NavMeshAgent::describe(Fields& fields)
{
    fields("radius", m_radius)("speed", m_speed)("acceleration", m_acceleration)("turnSpeed", m_turnSpeed);
}

bool NavMeshAgent::warp(Vec3 position)
{
    resetPath();
    node().setPosition(position);
    NavMeshSurface* surface = NavMeshSurface::current();
    if (!surface || !findPlace(surface->mesh()))
        return false;
    moveNode(surface->height(), 0);
    return true;
}

NavMeshPath NavMeshAgent::calculatePath(Vec3 destination)
{
    NavMeshSurface* surface = NavMeshSurface::current();
    if (!surface || !findPlace(surface->mesh()))
        return {};
    return surface->mesh().findPath(*m_place, groundPoint(destination));
}

void NavMeshAgent::setPath(const NavMeshPath& path)
{
    m_corners.assign(path.corners.rbegin(), path.corners.rend());
}

void NavMeshAgent::resetPath()
{
    m_corners.clear();
    m_velocity = Vec2(0);
}

void NavMeshAgent::onEnable()
{
    agents.add(*this);
}

void NavMeshAgent::onDisable()
{
    agents.remove(*this);
    resetPath();
}

bool NavMeshAgent::findPlace(const NavMesh& mesh)
{
    if (const Vec3 position = node().position(); m_meshId != mesh.id() || position != m_nodePosition) {
        m_meshId = mesh.id();
        m_nodePosition = position;
        m_place = mesh.locate(groundPoint(position));
    }
    return m_place.has_value();
}

void NavMeshAgent::dropPassedCorners(const NavMesh& mesh, float stride)
{
    const auto isWithin = [this](float reach) { return glm::distance(m_place->point, m_corners.back()) <= reach; };
    while (m_corners.size() > 1 && (isWithin(stride) || mesh.hasStraightWay(*m_place, m_corners.end()[-2])))
        m_corners.pop_back();
    if (m_corners.size() == 1 && isWithin(arrivalDistance))
        m_corners.clear();
}

void NavMeshAgent::moveNode(float groundHeight, float deltaTime)
{
    if (const Vec3 position(m_place->point.x, groundHeight, m_place->point.y); position != m_nodePosition) {
        node().setPosition(position);
        m_nodePosition = node().position();
    }
    if (m_turnSpeed > 0 && m_velocity != Vec2(0))
        node().setRotation(rotateTowards(node().rotation(), lookRotation(velocity()), m_turnSpeed * deltaTime));
}

} // namespace engine
