/*
 * Turns the calls that content describes for an event into bound ones, runs them, and writes or
 * copies them. Read passes each description to ReadCall, which finds a receiver with the named
 * method and then picks an overload by the "with" value or by the payload's type. Run gives each
 * method its stored argument or else the payload. A list is never changed once it is in `calls`:
 * Read and CopyFrom build a new one and replace the shared pointer.
 */
#include "platform/scene/event.h"

#include "platform/base/spelling.h"
#include "platform/reflect/codec.h"
#include "platform/scene/cascade.h"
#include "platform/scene/object_path.h"

namespace Platform {

struct WiredCalls::Call {
    Ref<Object> target;
    // Not owned. ReadCall throws rather than return a call without a method, so Run and Write use
    // it unchecked.
    const Member* method = nullptr;
    std::shared_ptr<void> argument;  ///< Empty when the method takes the payload, or nothing.
    bool internsPayload = false;     ///< The payload is a text, and the method wants a Name.
};

namespace {

/// Derived types' methods first.
std::vector<const Member*> MethodsNamed(const Object& object, std::string_view name) {
    std::vector<const Member*> found;
    for (const Member& method : object.GetType().methods) {
        // Each match goes in front of the earlier ones, which reverses the type's own order.
        // Searches that stop at the first match rely on this.
        if (method.name == name) found.insert(found.begin(), &method);
    }
    return found;
}

/// What a call can be meant for: the named component, or else the target and then each of its components.
std::vector<Object*> Receivers(Object& target, std::string_view typeName) {
    auto* object = As<SceneObject>(&target);
    // A scene object's type name always means one of its components; any other target may be
    // called by its own type.
    if (typeName.empty() || (!object && target.GetType().IsCalled(typeName))) {
        std::vector<Object*> receivers{&target};
        if (object) receivers.insert(receivers.end(), object->Components().begin(), object->Components().end());
        return receivers;
    }
    if (Object* receiver = object ? FindByTypeName(*object, typeName) : nullptr) return {receiver};

    std::vector<std::string> names;
    // The empty type name takes the first branch above, so this call goes no deeper and cannot
    // throw the error being built.
    for (Object* receiver : Receivers(target, "")) names.push_back(NameLike(receiver->GetType().name, typeName));
    throw ContentError(fmt::format("\"{}\" has no {}{}", target.Label(), typeName, DidYouMean(typeName, names)));
}

Object& FindReceiver(Object& target, std::string_view typeName, std::string_view methodName) {
    std::vector<std::string> names;
    for (Object* receiver : Receivers(target, typeName)) {
        // The first receiver with the method wins, so a scene object's own method comes before one
        // of the same name on its components.
        if (!MethodsNamed(*receiver, methodName).empty()) return *receiver;
        for (const Member& method : receiver->GetType().methods) names.emplace_back(method.name);
    }
    throw ContentError(
        fmt::format("\"{}\" has no method \"{}\"{}", target.Label(), methodName, DidYouMean(methodName, names)));
}

/// The overload that takes `with`, and `with` as its parameter's type.
std::pair<const Member*, std::shared_ptr<void>> BindArgument(std::vector<const Member*> overloads, const Value& with,
                                                             Reader& reader) {
    std::erase_if(overloads, [](const Member* method) { return !method->type; });
    // The first overload that can read the value wins, so those taking int are tried first. Given
    // one for float and one for int, a value that the int one refuses goes on to the float one.
    std::ranges::stable_partition(overloads, &Member::Is<int>);
    for (const Member* method : overloads) {
        try {
            const std::shared_ptr<void> argument = method->type->Create();
            method->type->read(argument.get(), with, reader);
            return {method, argument};
        } catch (const ContentError&) {
            // Only the last overload's complaint gets out. If no overload has a parameter, the
            // loop never runs and the error below is thrown.
            if (method == overloads.back()) throw;
        }
    }
    throw ContentError("the method takes no \"with\"");
}

const Member* Taking(const std::vector<const Member*>& overloads, const void* typeTag) {
    const auto found = std::ranges::find(overloads, typeTag, &Member::typeTag);
    return found == overloads.end() ? nullptr : *found;
}

}  // namespace

int WiredCalls::Count() const { return calls ? static_cast<int>(calls->size()) : 0; }

void WiredCalls::Run(void* payload) const {
    // Shared by all events, so a loop that passes through several of them is counted too.
    static Cascade cascade("wired events keep raising each other");

    // Holds the list while it runs, since a call may rewire this event or destroy it. `calls` must
    // be set, which Event::Raise ensures by checking Count.
    const auto snapshot = calls;
    for (const Call& call : *snapshot) {
        Object* target = call.target;
        if (!target) continue;
        Name interned = call.internsPayload ? Name(*static_cast<const std::string*>(payload)) : Name();
        void* argument = call.argument ? call.argument.get() : call.internsPayload ? &interned : payload;
        // The guard encloses the depth check as well, so both a failing method and a cascade that
        // is too deep are reported against this target, and the loop goes on.
        Guarded(*target, [&] { cascade.Enter([&] { call.method->call(target, argument); }); });
    }
}

WiredCalls::Call WiredCalls::ReadCall(const Value& description, const void* payloadTag, Reader& reader) {
    static const std::vector<std::string> keys{"target", "call", "with"};
    for (const auto& [key, value] : description.Members()) {
        if (std::ranges::count(keys, key) > 0) continue;
        throw ContentError(fmt::format("a call has no member \"{}\"{}", key, DidYouMean(key, keys)));
    }
    const Value* target = description.Find("target");
    const Value* name = description.Find("call");
    if (!name) throw ContentError("\"call\" is missing");

    // "Jump.SetAirJump" splits into "Jump" and "SetAirJump". Without a dot the type is empty, and
    // npos + 1 wraps to 0, so the whole text is the method.
    const std::size_t dot = name->Text().rfind('.');
    const std::string typeName = dot == std::string::npos ? "" : name->Text().substr(0, dot);
    const std::string methodName = name->Text().substr(dot + 1);
    const Value self = ".";
    Call call{FindReceiver(reader.Resolve(target ? *target : self, Codec<Ref<Object>>::kind), typeName, methodName)};

    const std::vector<const Member*> overloads = MethodsNamed(*call.target, methodName);
    if (const Value* with = description.Find("with")) {
        std::tie(call.method, call.argument) = BindArgument(overloads, *with, reader);
        return call;
    }
    // An overload for the payload's exact type is preferred, then for a text payload one that
    // takes a Name, and last one that takes nothing.
    call.method = Taking(overloads, payloadTag);
    if (!call.method && payloadTag == &Detail::typeTag<std::string>) {
        call.method = Taking(overloads, &Detail::typeTag<Name>);
        call.internsPayload = call.method != nullptr;
    }
    if (!call.method) call.method = Taking(overloads, nullptr);
    if (!call.method) throw ContentError(fmt::format("{} needs a \"with\"", methodName));
    return call;
}

void WiredCalls::Read(const Value& descriptions, const void* payloadTag, Reader& reader) {
    // Filled apart from `calls`, so an error that escapes leaves the event's earlier calls in
    // place.
    std::vector<Call> read;
    for (const Value& description : descriptions.Items()) {
        reader.Within(read.size(), [&] { read.push_back(ReadCall(description, payloadTag, reader)); });
    }
    calls = std::make_shared<const std::vector<Call>>(std::move(read));
}

Value WiredCalls::Write(Writer& writer) const {
    Value::List descriptions;
    if (!calls || writer.dialect == Dialect::Save) return descriptions;
    for (const Call& call : *calls) {
        if (!call.target) continue;
        Value::Map description{{"target", writer.Refer(*call.target)}, {"call", std::string(call.method->name)}};
        if (call.argument) description.emplace_back("with", call.method->type->write(call.argument.get(), writer));
        descriptions.emplace_back(std::move(description));
    }
    return descriptions;
}

void WiredCalls::CopyFrom(const WiredCalls& original, const Remap& remap) {
    if (!original.calls) return calls.reset();
    std::vector<Call> copies = *original.calls;
    for (Call& call : copies) {
        call.target = remap(call.target);
        if (!call.argument) continue;
        // The copied list still shares its arguments with the original. Each is swapped for a new
        // object and then filled from the old one, so that the two events do not share a value.
        const std::shared_ptr<void> source = std::exchange(call.argument, call.method->type->Create());
        call.method->type->copy(call.argument.get(), source.get(), remap);
    }
    calls = std::make_shared<const std::vector<Call>>(std::move(copies));
}

}  // namespace Platform
