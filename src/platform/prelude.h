#pragma once

// The platform's everyday names, unqualified, for the game's layers. The platform itself never includes this.

#include "platform/base/log.h"
#include "platform/frame/time.h"
#include "platform/input/input.h"
#include "platform/maths/color.h"
#include "platform/maths/curve.h"
#include "platform/maths/gradient.h"
#include "platform/maths/random.h"
#include "platform/maths/rect.h"
#include "platform/reflect/describe.h"
#include "platform/scene/asset.h"
#include "platform/scene/event.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace Log = Platform::Log;
namespace Maths = Platform::Maths;
namespace Scene = Platform::Scene;
namespace Layers = Platform::Layers;
namespace Random = Platform::Random;
namespace Input = Platform::Input;

using Platform::Bounds, Platform::Color, Platform::Color32, Platform::Matrix, Platform::Quaternion, Platform::Rect;
using Platform::Curve, Platform::Gradient, Platform::KeyCode;
using Platform::Vector2, Platform::Vector2Int, Platform::Vector3, Platform::Vector4;

using Platform::As, Platform::Asset, Platform::Component, Platform::NewAsset, Platform::Object, Platform::Record;
using Platform::Event, Platform::Guarded, Platform::Handlers, Platform::Ref, Platform::Registry;
using Platform::Inactive, Platform::Keep, Platform::LayerMask, Platform::Name, Platform::SceneObject,
    Platform::Transform;

using Platform::EndOfFrame, Platform::NextFrame, Platform::RealSeconds, Platform::Seconds, Platform::Until;
using Platform::Routine, Platform::RoutineHandle, Platform::Time;
