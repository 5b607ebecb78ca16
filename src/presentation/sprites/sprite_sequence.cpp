/*
 * Expands the short forms that content may use for a sprite list into one plain list.
 * SpellOutSequence treats a single entry as a list of one, then replaces each entry by its images,
 * or by one record for each image, in order.
 */
#include "presentation/sprites/sprite_sequence.h"

namespace Corvane::CorvaneSprite {
namespace {

using Platform::Value;

constexpr std::string_view digits = "0123456789";
// Four digits keep std::stoi from overflowing and limit a run to 10000 images.
constexpr std::size_t mostDigits = 4;

bool IsFrameNumber(std::string_view text) {
    return !text.empty() && text.size() <= mostDigits && text.find_first_not_of(digits) == std::string_view::npos;
}

/// "run_2..0" gives "run_2", "run_1" and "run_0"; anything that is no run gives itself.
Value::List ImagesOf(const Value& image) {
    const std::size_t dots = image.IsText() ? image.Text().rfind("..") : std::string::npos;
    if (dots == std::string::npos) return {image};

    const std::string start = image.Text().substr(0, dots);
    // "run_12" splits into the stem "run_" and the number "12". If the text is all digits, npos +
    // 1 wraps to 0 and the stem is empty.
    const std::string stem = start.substr(0, start.find_last_not_of(digits) + 1);
    const std::string first = start.substr(stem.size());
    const std::string last = image.Text().substr(dots + 2);
    if (!IsFrameNumber(first) || !IsFrameNumber(last)) return {image};

    const int from = std::stoi(first);
    const int to = std::stoi(last);
    const int step = from <= to ? 1 : -1;
    Value::List images;
    // Stopping one step past `to` takes in both ends in either direction: 2 to 0 ends at -1.
    for (int number = from; number != to + step; number += step) images.emplace_back(stem + std::to_string(number));
    return images;
}

/// A copy of the record for each image that its `sprite` names.
Value::List RecordsOf(const Value& entry) {
    Value record = entry.IsMap() ? entry : Value(Value::Map{{"sprite", entry}});
    const auto sprite = std::ranges::find(record.Members(), "sprite", &Value::Map::value_type::first);
    if (sprite == record.Members().end()) return {record};

    Value::List records;
    // ImagesOf returns a list of its own, so the record's sprite can be overwritten on each pass.
    // Its other members, such as a rate, are repeated in every copy.
    for (const Value& image : ImagesOf(sprite->second)) {
        sprite->second = image;
        records.push_back(record);
    }
    return records;
}

}  // namespace

Value SpellOutSequence(const Value& shorthand, bool holdsRecords) {
    Value::List entries;
    for (const Value& entry : shorthand.IsList() ? shorthand.Items() : Value::List(1, shorthand)) {
        std::ranges::move(holdsRecords ? RecordsOf(entry) : ImagesOf(entry), std::back_inserter(entries));
    }
    return entries;
}

}  // namespace Corvane::CorvaneSprite
