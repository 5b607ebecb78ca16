#pragma once

#include "platform/scene/handlers.h"

namespace Platform {

class Reader;
class Remap;
class Value;
class Writer;

/// The calls that content wired to an event.
class WiredCalls {
public:
    int Count() const;
    void Run(void* payload) const;

    /// `payloadTag` says which methods can take the event's payload; null when it has none.
    void Read(const Value& calls, const void* payloadTag, Reader& reader);
    Value Write(Writer& writer) const;
    void CopyFrom(const WiredCalls& original, const Remap& remap);

private:
    struct Call;

    static Call ReadCall(const Value& description, const void* payloadTag, Reader& reader);

    std::shared_ptr<const std::vector<Call>> calls;
};

/// Something that designers react to in content: `[{"target": "Hero", "call": "Jump.SetAirJump", "with": 2}]`.
///
/// `Event<>` carries nothing, `Event<float>` a value, `Event<ImpactPacket&>` a record by reference and
/// `Event<Ref<T>>` an object. Code may subscribe too; its handlers run after the wired calls.
template <class... Payload>
class Event : public Handlers<Payload...> {
    static_assert(sizeof...(Payload) <= 1, "an event carries at most one value");

public:
    void Raise(Payload... payload) const {
        if (wired.Count() > 0) RunWired(&payload...);
        Handlers<Payload...>::Raise(payload...);
    }

    /// How many calls content wired to it.
    int WiredCount() const { return wired.Count(); }
    bool IsEmpty() const { return WiredCount() == 0 && Handlers<Payload...>::IsEmpty(); }

private:
    template <class>
    friend struct Codec;

    void RunWired(const void* payload = nullptr) const { wired.Run(const_cast<void*>(payload)); }

    WiredCalls wired;
};

}  // namespace Platform
