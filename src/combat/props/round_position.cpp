#include "core/maths/compute.h"

namespace Corvane::TaldorEngine {

/// A bake snaps its object to a grid.
class RoundPosition final : public Component {
    DESCRIBED(RoundPosition);

public:
    float round = 0.5f;

private:
    void WhenValidated() override { GetTransform().SetPosition(Compute::Round(GetTransform().Position(), round)); }
};

DESCRIBE(RoundPosition, Component, FIELDS(round));

}  // namespace Corvane::TaldorEngine
