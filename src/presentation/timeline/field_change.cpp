/*
 * Finds a component's member by name and writes a ChronoValue to it. CaptureStart reads the
 * present value, and Write visits the new one with MemberWriter, which refuses a value whose type
 * does not match the member's. A refusal costs a log line, not an exception.
 */
#include "presentation/timeline/field_change.h"

namespace Corvane::TaldorEngine::Timeline {
namespace {

using Platform::Member;

/// Each form returns whether the member could take the value.
struct MemberWriter {
    const Member& member;
    Component& component;

    template <class T>
    bool operator()(const T& value) const {
        if (member.Is<T>()) member.Set(component, value);
        return member.Is<T>();
    }
    bool operator()(std::monostate) const { return member.type->reference && ReadFrom({}); }
    // Enumerations are compared by the address of their type, so an equal number from another
    // enumeration is refused.
    bool operator()(EnumValue value) const {
        return member.type->enumeration && &member.type->enumeration() == value.type && ReadFrom(value.number);
    }

    bool ReadFrom(const Platform::Value& json) const {
        Platform::Reader reader;
        member.Read(component, json, reader);
        return true;
    }
};

}  // namespace

DESCRIBE(FieldChange, Record, FIELDS(dataType, component, fieldName, valueString, recorded, extraType));

const Member* FieldChange::FindMember() {
    // Callers check component first, as Action::ApplyChange does. The member found is kept, so a
    // later change of fieldName has no effect.
    const Platform::TypeInfo& type = component->GetType();
    // Through its accessors if it has any, even when it is asked for as a field: they keep the component consistent.
    if (!member && (dataType == FieldDataType::Property || type.FindField(fieldName)))
        member = type.FindValue(fieldName);
    return member;
}

void FieldChange::CaptureStart() {
    startValue = {};
    if (!FindMember()) return;
    // Only the type of value matters here. If the member has another type, startValue stays empty
    // and Interpolate goes straight to the end value.
    const auto capture = [&]<class T>(const T&) {
        if (member->Is<T>()) startValue = member->Get<T>(*component);
    };
    std::visit(capture, value);
}

void FieldChange::Write(const ChronoValue& newValue) {
    if (!FindMember() || isUnreadable) return;
    const bool isWritable = member->kind == Member::Kind::Field || member->call;
    if (isWritable && std::visit(MemberWriter{*member, *component}, newValue)) return;
    // An interpolation writes every frame, so without this flag one bad member would fill the log.
    if (std::exchange(hasComplained, true)) return;
    Log::Warning("{}: a timeline cannot give {} the value \"{}\"", component->Label(), fieldName, valueString);
}

}  // namespace Corvane::TaldorEngine::Timeline
