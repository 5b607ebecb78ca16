#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// The animation signals of one frame: a bit for each Name. A signal that nobody has set is false.
class SignalTable {
public:
    void Set(Name signal, bool value) {
        if (WordOf(signal) >= words.size()) words.resize(WordOf(signal) + 1);
        std::uint64_t& word = words[WordOf(signal)];
        word = value ? word | BitOf(signal) : word & ~BitOf(signal);
    }
    bool IsSet(Name signal) const { return WordOf(signal) < words.size() && (words[WordOf(signal)] & BitOf(signal)); }
    void Clear() { std::ranges::fill(words, 0); }

private:
    static std::size_t WordOf(Name signal) { return signal.Index() / 64; }
    static std::uint64_t BitOf(Name signal) { return std::uint64_t{1} << signal.Index() % 64; }

    std::vector<std::uint64_t> words;
};

/// A component that chooses animations from signals, such as a sprite engine.
class SignalPlayer {
public:
    /// From now on it reads this table, and clears it after each frame that it plays.
    virtual void SetSignals(std::shared_ptr<SignalTable> table) = 0;
    virtual void SetSignal(Name signal) = 0;
    virtual void SetSignalFalse(Name signal) = 0;

protected:
    ~SignalPlayer() = default;
};

}  // namespace Corvane
