#include "platform/base/spelling.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>
#include <vector>

namespace Platform {
namespace {

/// Keeps the search cheap whatever a file holds.
constexpr std::size_t longestCompared = 100;

bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (SameLetter(letter, b[i - 1]) ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

std::size_t CommonStart(std::string_view a, std::string_view b) {
    std::size_t length = 0;
    while (length < a.size() && length < b.size() && SameLetter(a[length], b[length])) ++length;
    return length;
}

/// Whether `name` is near enough to `wrong` to be what was meant: a few letters off, or the same with an end added or
/// cut ("onEnter" for "OnEnterEvent"). Anything further is a guess that misleads more than it helps. The letters are
/// counted after what both start with, so that a long folder or namespace in common makes no other name close
/// ("Interactables.Lava" is not "Interactables.Water").
bool IsClose(std::string_view wrong, std::string_view name, std::size_t distance) {
    const std::size_t shorter = std::min(wrong.size(), name.size());
    const std::size_t common = CommonStart(wrong, name);
    return distance <= std::max<std::size_t>(2, (wrong.size() - common) / 3) || (shorter >= 3 && common == shorter);
}

}  // namespace

std::string DidYouMean(std::string_view wrong, std::span<const std::string> valid) {
    if (valid.empty()) return "";
    wrong = wrong.substr(0, longestCompared);
    // Of names as far apart, the one that starts the same: "onEnter" is "OnEnterEvent" rather than "enabled".
    const auto distance = [&](std::string_view name) {
        name = name.substr(0, longestCompared);
        return std::pair(EditDistance(wrong, name), wrong.size() - CommonStart(wrong, name));
    };
    const std::string& nearest = *std::ranges::min_element(valid, {}, distance);
    const std::string_view compared = std::string_view(nearest).substr(0, longestCompared);
    if (!IsClose(wrong, compared, distance(nearest).first)) return "";
    return fmt::format("; did you mean \"{}\"?", nearest);
}

std::string NameLike(std::string_view name, std::string_view written) {
    std::size_t start = name.size();
    for (auto dots = std::ranges::count(written, '.'); dots >= 0; --dots) {
        start = start == 0 ? std::string_view::npos : name.rfind('.', start - 1);
        if (start == std::string_view::npos) return std::string(name);
    }
    return std::string(name.substr(start + 1));
}

std::string Shortened(std::string_view text) {
    constexpr std::size_t longestQuoted = 80;
    if (text.size() <= longestQuoted) return std::string(text);
    return fmt::format("{}... ({} letters)", text.substr(0, longestQuoted - 20), text.size());
}

}  // namespace Platform
