#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// Text or data that cannot be used. The message says where and why.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. The members of a map keep their order.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    /// Keeps the shortest decimal that reads back as the same float.
    Value(float value);
    Value(const char* text);
    Value(std::string text);
    Value(List items);
    Value(Map members);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Throws ContentError, with the line and column, for text that is not JSON or nests absurdly deep.
    static Value Parse(std::string_view json);
    /// Compact, and the same in every locale. Numbers that JSON lacks become "NaN", "Infinity" and "-Infinity".
    std::string ToJson() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    // Each throws ContentError when the value is of another kind.
    bool Bool() const;
    double Number() const;
    std::int64_t Integer() const;
    const std::string& Text() const;
    const List& Items() const;
    const Map& Members() const;
    List& Items();
    Map& Members();

    /// Null when there is no such member, or this is no map.
    const Value* Find(std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& Get(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> data;
};

}  // namespace Platform
