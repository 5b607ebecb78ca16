/*
 * Parses JSON text into a Value by listening to the events of nlohmann's SAX parser. Containers
 * under construction wait on a stack; a finished value goes into the innermost one, or becomes the
 * root when the stack is empty. Syntax errors and excessive nesting leave as ContentError, thrown
 * straight through the parser.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/reflect/value.h"

namespace Platform {
namespace {

/// Everything that walks a value recurses, so the depth is bounded here, once.
constexpr std::size_t deepestNesting = 200;

/// Builds a Value from the parser's events.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // The parser reports non-negative whole numbers here. Those above 9223372036854775807 do not
    // fit the signed type and become doubles, at the cost of precision.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool key(std::string& name) override {
        // The null is a placeholder: the next value to be completed replaces it through Put, which
        // relies on the newest member being last.
        open.back().Members().emplace_back(std::move(name), Value());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library starts its messages with an error code in brackets.
        const std::string_view message = error.what();
        // Skips the bracketed code and limits the message to 300 characters.
        throw ContentError(std::string(message.substr(message.find("] ") + 2, 300)));
    }

private:
    bool Put(Value value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsList()) {
            open.back().Items().push_back(std::move(value));
        } else {
            open.back().Members().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        // The container at depth 200 is still accepted; the next one inside it throws.
        if (open.size() == deepestNesting) throw ContentError(fmt::format("nested more than {} deep", deepestNesting));
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // A container joins its parent only when complete. Until then it lives on the stack, so no
        // pointer into a growing parent is needed.
        Value container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Value> open;
};

}  // namespace

Value Value::Parse(std::string_view json) {
    ValueBuilder builder;
    // The result can be ignored because parse_error throws instead of returning false.
    nlohmann::json::sax_parse(json, &builder);
    return std::move(builder.root);
}

}  // namespace Platform
