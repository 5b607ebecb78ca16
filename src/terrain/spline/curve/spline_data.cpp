/*
 * Edits the control points of a spline and converts them to and from content. Inserting and moving
 * points go through IsPositionValid, which treats the list as a ring and keeps a point away from
 * both its neighbours. The codecs at the end accept a short list or a record for a point, and
 * write back just what differs from a default point.
 */
#include "terrain/spline/curve/spline_data.h"

#include <bit>

namespace Zephrin2d {

DESCRIBE(SplineControlPoint, Record,
         FIELDS(height, corner, bevelCutoff, bevelSize, leftTangent, rightTangent, position, mode, spriteIndex,
                subdivisionsOverride));
DESCRIBE(SplineData, Record, FIELDS(m_IsOpenEnded, m_ControlPoints));

// Each position is the last one when it goes in, so it is checked against the one before it and
// against the first. A path that comes back to its start therefore throws, even if more positions
// follow.
SplineData SplineData::Through(std::span<const Vector3> positions, bool isOpenEnded) {
    SplineData data{.m_IsOpenEnded = isOpenEnded};
    for (const Vector3 position : positions) data.InsertPointAt(data.GetPointCount(), position);
    return data;
}

void SplineData::InsertPointAt(int index, Vector3 point) {
    if (index < 0 || index > GetPointCount()) throw std::out_of_range("there is no such place in the spline");
    // The point now at `index` will become the next neighbour, so it is passed as `next`. In a
    // list of 4, inserting at 2 checks points 1 and 2, and inserting at 4 checks 3 and 0.
    RequireValid(index, index, point);
    m_ControlPoints.insert(m_ControlPoints.begin() + index, {.position = point});
}

void SplineData::RemovePointAt(int index) {
    if (index < 0 || index >= GetPointCount()) throw std::out_of_range("there is no such point in the spline");
    if (GetPointCount() > 2) m_ControlPoints.erase(m_ControlPoints.begin() + index);
}

void SplineData::SetPosition(int index, Vector3 point) {
    RequireValid(index, index + 1, point);
    m_ControlPoints.at(index).position = point;
}

// Moves everything in a copy before checking, so that points are measured against new positions.
// Points at 0 and 1 can move to 1 and 2, though the first alone would land on the second. A throw
// leaves this spline unchanged.
void SplineData::SetPositions(const std::map<int, Vector3>& positionsByIndex) {
    SplineData moved = *this;
    for (const auto& [index, position] : positionsByIndex) moved.m_ControlPoints.at(index).position = position;
    for (const auto& [index, position] : positionsByIndex) moved.RequireValid(index, index + 1, position);
    *this = std::move(moved);
}

bool SplineData::IsPositionValid(int index, int next, Vector3 point) const {
    if (!point.IsFinite()) return false;
    const int count = GetPointCount();
    if (count == 0) return true;
    // Both neighbours wrap around the ends. A distance of exactly KEpsilon is still allowed.
    return Distance(GetPosition(index == 0 ? count - 1 : index - 1), point) >= KEpsilon &&
           Distance(GetPosition(next >= count ? 0 : next), point) >= KEpsilon;
}

void SplineData::RequireValid(int index, int next, Vector3 point) const {
    if (!IsPositionValid(index, next, point))
        throw std::invalid_argument("Internal error: Point too close to neighbor");
}

// The stored tangent survives while the point is Linear and shows again once the mode changes.
// IsLinear also checks the index, which the plain access after it relies on.
Vector3 SplineData::GetLeftTangent(int index) const {
    return IsLinear(index) ? Vector3() : m_ControlPoints[index].leftTangent;
}

Vector3 SplineData::GetRightTangent(int index) const {
    return IsLinear(index) ? Vector3() : m_ControlPoints[index].rightTangent;
}

void SplineData::SetLeftTangent(int index, Vector3 tangent) {
    if (!IsLinear(index)) m_ControlPoints[index].leftTangent = tangent;
}

void SplineData::SetRightTangent(int index, Vector3 tangent) {
    if (!IsLinear(index)) m_ControlPoints[index].rightTangent = tangent;
}

std::uint32_t SplineData::GetHashCode() const {
    constexpr std::uint32_t fnvOffsetBasis = 2166136261, fnvPrime = 16777619;
    std::uint32_t hash = fnvOffsetBasis;
    // Multiplies before mixing in the next word, so the order of the points counts.
    const auto mix = [&hash](std::uint32_t bits) { hash = bits ^ (hash * fnvPrime); };
    for (const SplineControlPoint& point : m_ControlPoints) {
        for (const Vector3 vector : {point.position, point.leftTangent, point.rightTangent}) {
            // Hashes the bits, so 0 and -0 differ although they compare equal. Stored tangents
            // count even for Linear points.
            for (const float number : {vector.x, vector.y, vector.z}) mix(std::bit_cast<std::uint32_t>(number));
        }
        mix(static_cast<std::uint32_t>(point.mode));
    }
    return hash;
}

}  // namespace Zephrin2d

namespace Platform {

using Zephrin2d::ShapeTangentMode, Zephrin2d::SplineControlPoint, Zephrin2d::SplineData;

namespace {

// Takes the style off the end first, so that only the coordinates are left for the vector. `[3, 4,
// "level"]` gives a Broken point at (3, 4) that awaits its tangents.
void ReadShortPoint(SplineControlPoint& point, Value::List items, Reader& reader) {
    if (!items.empty() && items.back().IsText()) {
        const std::string& style = items.back().Text();
        if (style != "smooth" && style != "level") throw ContentError("a point may be \"smooth\" or \"level\"");
        point.awaitsLevelTangents = style == "level";
        point.mode = point.awaitsLevelTangents ? ShapeTangentMode::Broken : ShapeTangentMode::Automatic;
        items.pop_back();
    }
    Codec<Vector3>::Read(point.position, std::move(items), reader);
}

}  // namespace

void Codec<SplineControlPoint>::Read(SplineControlPoint& point, const Value& value, Reader& reader) {
    if (value.IsList()) {
        ReadShortPoint(point, value.Items(), reader);
    } else {
        ReadFields(SplineControlPoint::StaticType(), &point, value, reader);
    }
    // One check covers all three vectors, since an infinity or NaN in any of them carries into the
    // sum.
    if (!(point.position + point.leftTangent + point.rightTangent).IsFinite()) throw ContentError("expected numbers");
}

Value Codec<SplineControlPoint>::Write(const SplineControlPoint& point, Writer& writer) {
    const SplineControlPoint plain;
    const Value defaults = WriteFields(SplineControlPoint::StaticType(), &plain, writer);
    Value written = WriteFields(SplineControlPoint::StaticType(), &point, writer);
    // Both records come from the same described fields, so each member has a default to compare
    // with.
    std::erase_if(written.Members(), [&](const auto& member) { return member.second == *defaults.Find(member.first); });
    const Value* position = written.Find("position");
    // A Linear point at (3, 4) shrinks to its bare position, but with a height of 2 it stays a
    // record. A point with nothing but defaults becomes an empty record.
    return position && written.Members().size() == 1 ? *position : written;
}

void Codec<SplineData>::Read(SplineData& data, const Value& value, Reader& reader) {
    if (value.IsList()) return Codec<decltype(data.m_ControlPoints)>::Read(data.m_ControlPoints, value, reader);
    ReadFields(SplineData::StaticType(), &data, value, reader);
}

Value Codec<SplineData>::Write(const SplineData& data, Writer& writer) {
    return WriteFields(SplineData::StaticType(), &data, writer);
}

}  // namespace Platform
