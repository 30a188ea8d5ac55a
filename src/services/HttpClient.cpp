/*
 * Runs blocking web requests over one libcurl handle that lives as long as its client. Each send
 * resets the handle, sets the options anew from the request and performs the transfer, during
 * which libcurl calls back to hand over the body and to ask whether to stop. A failed transfer
 * comes back as status 0 with a reason; an HTTP error status counts as a reply like any other.
 */
#include "services/HttpClient.h"

#include <curl/curl.h>

namespace services {
namespace {

struct Download {
    std::string body;
    std::size_t maxBytes;
};

std::size_t Append(char* data, std::size_t, std::size_t size, void* target) {
    auto& download = *static_cast<Download*>(target);
    // Taking fewer bytes than offered makes libcurl fail the transfer, so a reply over the limit
    // is an error and not a shortened body. With a limit of 10 and 8 bytes held, 2 more fit and 3
    // do not.
    if (download.body.size() + size > download.maxBytes) return 0;
    download.body.append(data, size);
    return size;
}

int ShouldStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

CURL* OpenCurl() {
    // Runs once for the process, also when several threads get here together. A failure is
    // remembered, so later clients get no handle either.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised ? curl_easy_init() : nullptr;
}

}  // namespace

HttpClient::HttpClient() : curl_(OpenCurl(), &curl_easy_cleanup) {}

WebResponse HttpClient::Send(const HttpRequest& request, std::stop_token stop) {
    CURL* curl = curl_.get();
    if (!curl) return {0, {}, "the web client could not be started"};

    // An empty "Expect" saves the round trip that would ask for leave to send a large body.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, "Expect:"),
                                                                              &curl_slist_free_all);
    for (const std::string& header : request.headers) curl_slist_append(headers.get(), header.c_str());
    Download download{{}, request.maxResponseBytes};

    // Clears what the last request set, such as its body or proxy choice, but keeps the open
    // connections.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this, a time-out waits for a name look-up that is stuck.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // Progress calls are off by default, and without them `ShouldStop` would not be asked.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &ShouldStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    if (request.direct) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    const std::string local = "host!" + request.localAddress;
    if (!request.localAddress.empty()) curl_easy_setopt(curl, CURLOPT_INTERFACE, local.c_str());
    if (!request.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (request.body) {
        // libcurl does not copy this body; it reads from `request`, which outlives the blocking
        // call. The size is given apart, so the body may hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    }

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) return {0, {}, curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(download.body), {}};
}

}  // namespace services
