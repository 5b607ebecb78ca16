#pragma once

#include <map>

#include "platform/reflect/value.h"
#include "platform/scene/object.h"

namespace Platform {

/// What a Ref<T> accepts.
struct ReferenceKind {
    void* (*cast)(Object*);  ///< The object as a T, or null.
    TypeGetter type;         ///< Object's for an interface.
};

/// The two dialects of JSON.
enum class Dialect {
    Content,  ///< Enumerations by name, vectors as lists; an unknown member is an error.
    Save,     ///< Enumerations as numbers, vectors as {"x":..}; unknown members and references are passed over.
};

/// The context in which values are read. Problems are thrown as ContentError.
class Reader {
public:
    explicit Reader(Dialect dialect = Dialect::Content) : dialect(dialect) {}
    virtual ~Reader() = default;

    /// The object that a reference names. This base knows no objects, and throws.
    virtual Object& Resolve(const Value& reference, const ReferenceKind& kind);

    /// Runs `read` one member or index further down. When it throws, Place() says where.
    template <class Step, class Read>
    void Within(Step step, Read&& read) {
        trail.emplace_back(step);
        read();
        trail.pop_back();
    }

    /// Such as "steps[2].time".
    std::string Place() const;
    /// Forgets the place of a failure, to read on after it.
    void ForgetPlace() { trail.clear(); }

    const Dialect dialect;

private:
    std::vector<std::variant<std::string_view, std::size_t>> trail;
};

/// The context in which values are written.
class Writer {
public:
    explicit Writer(Dialect dialect = Dialect::Content) : dialect(dialect) {}
    virtual ~Writer() = default;

    /// How to name an object. This base gives its label.
    virtual Value Refer(Object& target);

    const Dialect dialect;
};

/// Which copy stands for which original, while a tree is cloned.
class Remap {
public:
    void Add(const Object& original, Object& copy) { copies[original.GetHandle()] = &copy; }

    /// The copy, or the object itself when it lies outside the tree.
    Object* operator()(Object* original) const {
        const auto found = original ? copies.find(original->GetHandle()) : copies.end();
        return found == copies.end() ? original : found->second;
    }

private:
    std::map<Detail::Handle, Object*> copies;
};

}  // namespace Platform
