/*
 * Drives one curl easy handle through a multi handle of its own, so the transfer advances only
 * while `Poll` runs. The constructor sets the options and sends nothing yet. During a poll curl
 * passes received bytes to `Append`, which fills `body`; once no transfer is running, `Poll` turns
 * the result into `error` and frees both handles.
 */
#include "platform/services/http_request.h"

#include <curl/curl.h>

#include "platform/maths/scalar.h"

namespace Platform {

namespace {

constexpr long maxRedirects = 3;

/// Taking less than was offered ends the transfer.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > HttpRequest::maxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

std::string Describe(CURLcode result) {
    if (result == CURLE_OK) return {};
    // `Append` refusing bytes is what ends a transfer with a write error here, hence the fixed
    // text.
    return result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
}

}  // namespace

struct HttpRequest::Transfer {
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();

    // The easy handle has to leave the multi handle before either is cleaned up.
    ~Transfer() {
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
    }
};

HttpRequest::HttpRequest(const std::string& url, float timeoutSeconds) : transfer(std::make_unique<Transfer>()) {
    CURL* request = transfer->request;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    // To curl a timeout of 0 means none at all, so the least is 1 ms; 5 seconds gives 5000.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, Maths::ToInt(timeoutSeconds * 1000))));
    // Otherwise giving up waits for a name look-up that hangs.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    // curl keeps this address, so the object must stay where it is while the transfer lasts.
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(transfer->driver, request);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (!transfer) return true;
    int count = 0;
    curl_multi_perform(transfer->driver, &count);
    if (count > 0) return false;

    const CURLMsg* outcome = curl_multi_info_read(transfer->driver, &count);
    // `outcome` points into memory of the multi handle, so it is read before `reset` frees that.
    // No message at all counts as a failure too.
    error = Describe(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    transfer.reset();
    return true;
}

}  // namespace Platform
