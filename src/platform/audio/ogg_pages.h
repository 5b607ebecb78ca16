#pragma once

#include <string_view>

namespace Platform {

/// Whether the file is a run of whole Ogg pages whose checksums hold. The Vorbis decoder does not check, and trusts
/// the sizes it reads.
bool HasIntactOggPages(std::string_view file);

}  // namespace Platform
