#pragma once

#include "core/maths/easing.h"
#include "platform/prelude.h"
#include "platform/render/sprite.h"
#include "platform/ui/controls/selectable.h"

namespace Corvane::TaldorEngine::Timeline {

struct EnumValue {
    const Platform::EnumInfo* type = nullptr;
    int number = 0;
};

/// A value of any type that a timeline can write; the first alternative is "no value".
using ChronoValue = std::variant<std::monostate, int, float, bool, EnumValue, Color, Color32, Platform::ColorBlock,
                                 Vector2, Vector3, Matrix, Ref<Transform>, Quaternion, Ref<Platform::Sprite>>;

/// The references that a value's text cannot carry.
struct ExtraSerializeTypes {
    DESCRIBED(ExtraSerializeTypes);

    Ref<Transform> transform;
    Ref<Platform::Sprite> sprite;
};

/// Values as text: a tag of five characters, then the payload, such as "float2.5" or `vect2{"x":1,"y":0}`.
namespace ChronoTypes {

std::string Serialize(ExtraSerializeTypes& extraType, const ChronoValue& data);
/// Empty text leaves `data` as it is. So do text that cannot be read, with one log line, and an enumeration whose type
/// is not known or is no enumeration, without one; both return false, and the text is then the only record of the
/// value.
bool Deserialize(const ExtraSerializeTypes& extraType, ChronoValue& data, std::string_view stringData);

/// One row of a matrix: four numbers between bars.
std::string SerializeVector4(Platform::Vector4 row);
/// Throws ContentError.
Platform::Vector4 DeserializeVector4(std::string_view text);

}  // namespace ChronoTypes

namespace ChronoInterpolate {

/// Floats, vectors and colours are blended, without overshoot; any other value is `dataEnd` at once.
ChronoValue Run(const ChronoValue& dataStart, const ChronoValue& dataEnd, float time, float duration, Tween tween);

}  // namespace ChronoInterpolate
}  // namespace Corvane::TaldorEngine::Timeline
