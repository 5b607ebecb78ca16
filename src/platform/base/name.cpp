#include "platform/base/name.h"

#include <fmt/format.h>

#include <deque>
#include <unordered_map>

namespace Platform {
namespace {

struct NameTable {
    std::deque<std::string> texts{""};  ///< A deque, because the index below views its strings.
    std::unordered_map<std::string_view, std::uint32_t> indices{{"", 0}};
};

/// Never destroyed: names are made and read while other statics come and go.
NameTable& Table() {
    static NameTable& table = *new NameTable;
    return table;
}

}  // namespace

Name::Name(std::string_view text) {
    NameTable& table = Table();
    if (const auto found = table.indices.find(text); found != table.indices.end()) {
        index = found->second;
        return;
    }
    index = static_cast<std::uint32_t>(table.texts.size());
    table.indices.emplace(table.texts.emplace_back(text), index);
}

const std::string& Name::Text() const { return Table().texts[index]; }

}  // namespace Platform

// Formatting a Name needs this, and <fmt/core.h> only declares it.
template auto fmt::formatter<fmt::string_view>::format(const fmt::string_view&, fmt::format_context& context) const
    -> decltype(context.out());
