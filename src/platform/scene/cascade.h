#pragma once

#include <stdexcept>

namespace Platform {

/// Bounds calls that content can make feed on themselves, such as an event wired to the method that raises it.
class Cascade {
public:
    /// `complaint` is what the error says.
    explicit constexpr Cascade(const char* complaint) : complaint(complaint) {}

    /// Runs `work` one level down, or throws. Once too deep, it refuses until the outermost call has returned: a
    /// cascade that branches would otherwise climb back to the limit along every branch.
    template <class Work>
    decltype(auto) Enter(Work&& work) {
        hasOverflowed = depth == deepest || (depth > 0 && hasOverflowed);
        if (hasOverflowed) throw std::runtime_error(complaint);
        const Level level(depth);
        return work();
    }

private:
    static constexpr int deepest = 200;

    struct Level {
        explicit Level(int& depth) : depth(++depth) {}
        Level(const Level&) = delete;
        ~Level() { --depth; }

        int& depth;
    };

    const char* complaint;
    int depth = 0;
    bool hasOverflowed = false;
};

}  // namespace Platform
