#include "platform/base/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Platform::Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

[[noreturn]] void Fail(int error, const char* action, const std::filesystem::path& file) {
    throw std::system_error(error, std::generic_category(), action + file.string());
}

bool WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
    const File stream(std::fopen(file.c_str(), "wb"));
    if (!stream) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) return false;
    return std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
    const File stream(std::fopen(file.c_str(), "rb"));
    if (!stream) Fail(errno, "cannot open ", file);

    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
    if (std::ferror(stream.get())) Fail(errno, "cannot read ", file);
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    const std::string temporary = file.string() + ".writing";
    if (WriteToDisk(temporary, bytes) && std::rename(temporary.c_str(), file.c_str()) == 0) return;
    const int error = errno;
    unlink(temporary.c_str());
    Fail(error, "cannot write ", file);
}

bool StaysInside(std::string_view relativePath) {
    if (relativePath.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(relativePath);
    return !path.is_absolute() && std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace Platform::Files
