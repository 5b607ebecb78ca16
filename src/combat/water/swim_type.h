#pragma once

namespace Corvane::TaldorEngine {

enum class SwimType { Float, Swim };
/// Whether a swimmer may change between floating and swimming.
enum class SwitchSwimTypes { No, Yes };

}  // namespace Corvane::TaldorEngine
