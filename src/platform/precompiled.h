#pragma once

// What nearly every source file includes.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/log.h"
#include "platform/frame/time.h"
#include "platform/reflect/describe.h"
#include "platform/scene/asset.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
