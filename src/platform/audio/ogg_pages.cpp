/*
 * Walks a file page by page, taking each size from the page's header and comparing the stored
 * checksum with one worked out afresh. The walk ends where no whole page starts, and the file
 * passes only if nothing is left there. An empty file therefore passes.
 */
#include "platform/audio/ogg_pages.h"

#include <array>
#include <cstdint>

namespace Platform {
namespace {

constexpr std::size_t checksumOffset = 22;
/// The header's last byte counts the segments, and a byte with the size of each follows it.
constexpr std::size_t headerSize = 27;

constexpr auto checksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit) remainder = (remainder << 1) ^ (remainder >> 31 ? 0x04c11db7 : 0);
        table[byte] = remainder;
    }
    return table;
}();

/// 0 when `bytes` does not start with a whole page.
std::size_t FirstPageSize(std::string_view bytes) {
    if (bytes.size() < headerSize || !bytes.starts_with("OggS")) return 0;
    const std::uint8_t segments = bytes[headerSize - 1];
    std::size_t size = headerSize + segments;
    // Segments of 255 and 10 bytes give 27 + 2 + 265 = 294. If the table of sizes is itself cut
    // short, size already exceeds the file, and the result is 0.
    for (const std::uint8_t segmentSize : bytes.substr(headerSize, segments)) size += segmentSize;
    return size <= bytes.size() ? size : 0;
}

bool ChecksumHolds(std::string_view page) {
    std::uint32_t sum = 0;
    const auto add = [&sum](std::string_view bytes) {
        for (const std::uint8_t byte : bytes) sum = (sum << 8) ^ checksumTable[(sum >> 24) ^ byte];
    };
    // The sum is taken as if its own four bytes in the page were zero.
    add(page.substr(0, checksumOffset));
    add({"\0\0\0\0", sizeof sum});
    add(page.substr(checksumOffset + sizeof sum));

    std::uint32_t stored = 0;
    // The lowest byte is stored first, so this reads from the last one back.
    for (std::size_t i = sizeof stored; i-- > 0;)
        stored = (stored << 8) | static_cast<std::uint8_t>(page[checksumOffset + i]);
    return sum == stored;
}

}  // namespace

bool HasIntactOggPages(std::string_view file) {
    while (const std::size_t size = FirstPageSize(file)) {
        if (!ChecksumHolds(file.substr(0, size))) return false;
        file.remove_prefix(size);
    }
    return file.empty();
}

}  // namespace Platform
