#pragma once

#include <memory>
#include <string>

namespace Platform {

/// One HTTP GET that never blocks: it moves on whenever it is polled. Destroying it abandons the transfer.
class HttpRequest {
public:
    /// A longer answer is a failure.
    static constexpr std::size_t maxBodyBytes = 64 * 1024;

    HttpRequest(const std::string& url, float timeoutSeconds);
    ~HttpRequest();

    /// True once it has succeeded or failed.
    bool Poll();
    /// Empty unless it failed.
    const std::string& Error() const { return error; }
    const std::string& Body() const { return body; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;  ///< Null once it is over.
    std::string body;
    std::string error;
};

}  // namespace Platform
