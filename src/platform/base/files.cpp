#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <system_error>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor >= 0) close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

constexpr std::string_view temporaryEnding = ".writing";
static_assert(leastTemporaryExtraBytes == std::string_view(".1-1").size() + temporaryEnding.size());

[[noreturn]] void Fail(int error, const char* action, const fs::path& file) {
    throw std::system_error(error, std::generic_category(), action + file.string());
}

[[noreturn]] void FailAsNotPlain(const char* action, const fs::path& file) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            action + file.string() + ": it is not a plain file");
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// The temporary file is made afresh, so that nothing a hand put at its name, a pipe or a link, is opened.
bool WriteToDisk(const std::string& file, std::string_view bytes) {
    unlink(file.c_str());
    const Descriptor stream(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    return stream && WriteAll(stream.Get(), bytes) && fsync(stream.Get()) == 0;
}

/// Each write has a name of its own, so that no other write, in this process or another, removes or renames it.
std::string TemporaryName(const fs::path& file) {
    static unsigned long writes = 0;
    return file.string() + '.' + std::to_string(getpid()) + '-' + std::to_string(++writes) +
           std::string(temporaryEnding);
}

/// A count as `TemporaryName` writes it: no sign, no leading zero, at most `most`.
bool IsCount(std::string_view text, unsigned long most) {
    constexpr std::size_t mostDigits = 19;
    if (text.empty() || text.size() > mostDigits || text.front() == '0') return false;
    if (!std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; })) return false;
    return std::stoull(std::string(text)) <= most;
}

/// The file that a name given by `TemporaryName`, "<file>.<process>-<write>.writing", was written for; empty for any
/// other name. No process number is above the kernel's bound.
std::string_view WrittenFor(std::string_view name) {
    constexpr unsigned long mostProcess = 1UL << 22;
    if (!name.ends_with(temporaryEnding)) return {};
    name.remove_suffix(temporaryEnding.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    const std::string_view counts = name.substr(dot + 1);
    const std::size_t dash = counts.find('-');
    if (dash == std::string_view::npos || !IsCount(counts.substr(0, dash), mostProcess) ||
        !IsCount(counts.substr(dash + 1), std::numeric_limits<unsigned long>::max())) {
        return {};
    }
    return name.substr(0, dot);
}

void RemoveIfLeftover(const fs::directory_entry& entry,
                      const std::function<bool(const fs::path&, const fs::path&)>& isOwn) {
    std::error_code error;
    const std::string name = entry.path().filename().string();
    const std::string_view file = WrittenFor(name);
    if (!file.empty() && entry.is_regular_file(error) && !entry.is_symlink(error) &&
        isOwn(entry.path().parent_path() / file, entry.path())) {
        fs::remove(entry.path(), error);
    }
}

void Replace(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());

    const std::string temporary = TemporaryName(file);
    if (WriteToDisk(temporary, bytes) && std::rename(temporary.c_str(), file.c_str()) == 0) return;
    const int error = errno;
    unlink(temporary.c_str());
    Fail(error, "cannot write ", file);
}

}  // namespace

std::string Read(const fs::path& file) {
    // Opening a pipe for reading waits for a writer, so nothing is waited for until the file is known to be plain.
    const Descriptor stream(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!stream) Fail(errno, "cannot open ", file);
    struct stat status {};
    if (fstat(stream.Get(), &status) != 0) Fail(errno, "cannot read ", file);
    if (!S_ISREG(status.st_mode)) FailAsNotPlain("cannot read ", file);

    std::string bytes;
    char block[16384];
    for (;;) {
        const ssize_t count = read(stream.Get(), block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail(errno, "cannot read ", file);
        if (count == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(count));
    }
}

void Write(const fs::path& file, std::string_view bytes) { Replace(file, bytes); }

void WritePlain(const fs::path& file, std::string_view bytes) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) FailAsNotPlain("cannot write ", file);
    Replace(file, bytes);
}

void RemoveLeftovers(const fs::path& folder, Depth depth,
                     const std::function<bool(const fs::path&, const fs::path&)>& isOwn) {
    std::error_code error;
    // Neither the folder nor anything in it is followed through a link, so nothing outside it is touched.
    if (!fs::is_directory(fs::symlink_status(folder, error))) return;
    if (depth == Depth::ThisFolder) {
        for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::end(entry);
             entry.increment(error)) {
            RemoveIfLeftover(*entry, isOwn);
        }
        return;
    }
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        RemoveIfLeftover(*entry, isOwn);
    }
}

bool StaysInside(std::string_view relativePath) {
    if (relativePath.find('\0') != std::string_view::npos) return false;
    const fs::path path(relativePath);
    return !path.is_absolute() && std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace Platform::Files
