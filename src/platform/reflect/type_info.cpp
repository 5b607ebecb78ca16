/*
 * Builds the runtime descriptions of types and finds types and members by name. Registration only
 * stores a getter; All() calls the getters on first use, and MakeType then assembles a description
 * from a copy of the base's plus the type's own entries. Named() picks a creatable type from an
 * index over All(). Member reads and writes a field in place through its address, but a property
 * through its getter and setter, with type tags guarding the untyped pointers.
 */
#include "platform/reflect/type_info.h"

#include <deque>
#include <map>

#include "platform/base/spelling.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

// A function-local static is built on first use, so a Registration constructed during static
// initialisation finds the list ready, whatever the order of the source files.
std::vector<TypeGetter>& Registered() {
    static std::vector<TypeGetter> getters;
    return getters;
}

/// Searches from the back, so that a derived type's member hides its base's.
const Member* FindIn(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& each) { return each.name == name; });
    // Null stands for "not found"; otherwise the pointer leads into the type's own vector.
    return found == members.rend() ? nullptr : &*found;
}

// Adds one entry to a type that already holds what it inherited. A priority replaces the base's,
// whereas requirements and members add to them, and runsInEditMode can be switched on but not off
// again.
void Apply(const Detail::Entry& entry, TypeInfo& type) {
    if (entry.priority) type.priority = *entry.priority;
    if (entry.requirement) type.requirements.push_back(entry.requirement);
    if (entry.runsInEditMode) type.runsInEditMode = true;

    const Member& member = entry.member;
    // An entry without a member name carries only settings for the type as a whole.
    if (member.name.empty()) return;
    switch (member.kind) {
        case Member::Kind::Field: type.fields.push_back(member); break;
        case Member::Kind::Property: type.properties.push_back(member); break;
        case Member::Kind::Method: type.methods.push_back(member); break;
    }
    if (!entry.setterName.empty()) {
        // The setter is also listed as a method of its own, sharing the property's call, so it can
        // be found by name and invoked with the value as its argument.
        type.methods.push_back(
            {Member::Kind::Method, entry.setterName, member.type, member.typeTag, {}, {}, member.call});
    }
}

// Suggests only types that Named() could have accepted: creatable ones derived from the base.
[[noreturn]] void ThrowUnknownType(std::string_view tail, const TypeInfo& base) {
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->CanCreate() && type->IsA(base)) names.push_back(NameLike(type->name, tail));
    }
    throw ContentError(
        fmt::format("unknown {} type \"{}\"{}", base.ShortName(), Shortened(tail), DidYouMean(tail, names)));
}

}  // namespace

std::string Detail::DottedName(std::string_view spelledType) {
    constexpr std::string_view lead = "T = ";
    if (const std::size_t start = spelledType.find(lead); start != std::string::npos) {
        // For "[T = Outer::Inner]" this keeps "Outer::Inner": the extra 1 drops the closing
        // bracket. Text without the lead is taken as the name itself.
        spelledType = spelledType.substr(start + lead.size(), spelledType.size() - start - lead.size() - 1);
    }
    std::string name(spelledType);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

Detail::Registration::Registration(TypeGetter getter) { Registered().push_back(getter); }

const TypeInfo& Detail::MakeType(const char* spelledType, const TypeInfo* base, Object* (*construct)(), HookSet hooks,
                                 std::initializer_list<Entry> entries) {
    static auto& types = *new std::deque<TypeInfo>;  // Never destroyed: objects may outlive any static.

    // Copying the base brings along its lineage, members, requirements and priority. The deque
    // matters as well: lineage and callers hold addresses of these elements, and emplace_back on a
    // deque leaves existing elements where they are.
    TypeInfo& type = types.emplace_back(base ? *base : TypeInfo());
    type.name = DottedName(spelledType);
    type.lineage.push_back(&type);
    // The constructor and hooks are replaced, not inherited, so an abstract type derived from a
    // creatable one cannot be created.
    type.construct = construct;
    type.hooks = hooks;
    for (const Entry& entry : entries) Apply(entry, type);
    return type;
}

std::string TypeInfo::ShortName() const { return name.substr(name.rfind('.') + 1); }

bool TypeInfo::IsCalled(std::string_view tail) const {
    // "Game.Door" is called "Door" and "Game.Door", but not "oor", because the character before
    // the tail must be a dot.
    return name.ends_with(tail) && (name.size() == tail.size() || name[name.size() - tail.size() - 1] == '.');
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!construct) throw std::logic_error(name + " cannot be created");
    return std::unique_ptr<Object>(construct());
}

const Member* TypeInfo::FindField(std::string_view fieldName) const { return FindIn(fields, fieldName); }

const Member* TypeInfo::FindValue(std::string_view memberName) const {
    const Member* property = FindIn(properties, memberName);
    return property ? property : FindField(memberName);
}

std::span<const TypeInfo* const> TypeInfo::All() {
    // The list is fixed at the first call; a getter registered later does not appear in it.
    static const std::vector<const TypeInfo*> all = [] {
        std::vector<const TypeInfo*> types;
        for (const TypeGetter getter : Registered()) types.push_back(&getter());
        std::ranges::sort(types, {}, &TypeInfo::name);
        return types;
    }();
    return all;
}

const TypeInfo& TypeInfo::Named(std::string_view tail, const TypeInfo& base) {
    static const auto byShortName = [] {
        std::multimap<std::string, const TypeInfo*, std::less<>> index;
        for (const TypeInfo* type : All()) index.emplace(type->ShortName(), type);
        return index;
    }();

    std::vector<const TypeInfo*> matches;
    // Only types with the same last part can match, so the index narrows the search before
    // IsCalled compares the full tail.
    for (auto [entry, end] = byShortName.equal_range(tail.substr(tail.rfind('.') + 1)); entry != end; ++entry) {
        const TypeInfo* type = entry->second;
        if (!type->CanCreate() || !type->IsA(base) || !type->IsCalled(tail)) continue;
        // A full name wins at once, even if it is also the tail of a longer one.
        if (type->name == tail) return *type;
        matches.push_back(type);
    }
    if (matches.empty()) ThrowUnknownType(tail, base);

    // A name that recurs only further inside a type's own namespace means that type.
    const TypeInfo* outermost = std::ranges::min(matches, {}, [](const TypeInfo* type) { return type->name.size(); });
    // With "UI.Button" and "UI.Parts.Button" the space is "UI.", both lie in it, and "UI.Button"
    // wins. A match named "Game.Button" lies outside it and makes the name ambiguous. For an
    // outermost name without a dot the space is empty, so there is no rival.
    const std::string_view space = std::string_view(outermost->name).substr(0, outermost->name.rfind('.') + 1);
    for (const TypeInfo* rival : matches) {
        if (rival->name.starts_with(space)) continue;
        throw ContentError(fmt::format("\"{}\" could be {} or {}", tail, outermost->name, rival->name));
    }
    return *outermost;
}

void Member::GetRaw(Object& object, void* result, const void* tag) const {
    // The tag is checked first because `result` is an untyped pointer: it must lead to a
    // constructed value of exactly the member's type.
    if (tag != typeTag || kind == Kind::Method) throw std::logic_error(fmt::format("{} has another type", name));
    if (kind == Kind::Property) return get(&object, result);
    // An empty Remap maps every object to itself, so this is a plain copy and not a clone.
    type->copy(result, locate(&object), Remap());
}

void Member::SetRaw(Object& object, void* value, const void* tag) const {
    if (tag != typeTag) throw std::logic_error(fmt::format("{} has another type", name));
    if (kind == Kind::Field) return type->copy(locate(&object), value, Remap());
    // A property without a setter has no call.
    if (!call) throw std::logic_error(fmt::format("{} cannot be set", name));
    call(&object, value);
}

Value Member::Write(Object& object, Writer& writer) const {
    if (kind == Kind::Field) return type->write(locate(&object), writer);
    // A property has no address to write from, so its getter fills a temporary first.
    const std::shared_ptr<void> value = type->Create();
    get(&object, value.get());
    return type->write(value.get(), writer);
}

void Member::Read(Object& object, const Value& value, Reader& reader) const {
    // Into a copy, so that a bad value changes nothing.
    const std::shared_ptr<void> result = type->Create();
    // The copy starts from the current value, so whatever the read leaves untouched stays as it
    // was. The object itself changes only in SetRaw, after the read has succeeded.
    GetRaw(object, result.get(), typeTag);
    type->read(result.get(), value, reader);
    SetRaw(object, result.get(), typeTag);
}

}  // namespace Platform
