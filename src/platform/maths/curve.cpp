/*
 * Builds curves and samples them between the two keys around a time. Sampling relies on the keys
 * being in time order, which `WhenLoaded` restores; code that edits the keys must keep that order
 * itself.
 */
#include "platform/maths/curve.h"

#include "platform/maths/key_span.h"
#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(Curve::Key, Record, FIELDS(time, value, inTangent, outTangent));
DESCRIBE(Curve, Record, FIELDS(keys));

void Curve::WhenLoaded() { std::ranges::stable_sort(keys, {}, &Key::time); }

Curve Curve::Constant(float value) { return {{Key{0, value}}}; }

Curve Curve::Linear(float start, float end) {
    const float slope = end - start;
    return {{Key{0, start, slope, slope}, Key{1, end, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to, t] = FindKeySpan(keys, time);
    const float rest = 1 - t;
    const float eased = from.value + (to.value - from.value) * t * t * (3 - 2 * t);
    // Slopes are per unit of time, hence the factor of the span. `Linear(0, 10)` at 0.25 gives
    // 1.5625 eased plus 0.9375 here, which is 2.5.
    return eased + (from.outTangent * rest - to.inTangent * t) * t * rest * (to.time - from.time);
}

}  // namespace Platform
