/*
 * Runs plain GET requests through libcurl on the client's worker thread and hands each result back
 * through a future. Get gives every request a ticket number. CancelPending marks every ticket
 * issued so far as cancelled; Fetch checks this before starting and the progress callback during
 * the transfer. The cookie-and-connection share is made at the first fetch and freed by the
 * destructor through the worker's Invoke.
 */
#include "platform/THttpClient.h"

#include "model/Latin1.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace tallvik::platform {

const char* RedirectProtocols(const std::string& url) {
    return EqualsNoCase(std::string_view(url).substr(0, 6), "https:") ? "https" : "http,https";
}

namespace {

struct Transfer {
    std::string* body;
    std::size_t max;
    bool oversized = false;
    const std::atomic<std::uint64_t>* cancelledUpTo;
    std::uint64_t ticket;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t length = size * count;
    // Written as a subtraction so it cannot overflow, since the body never exceeds max. With max
    // 100, a body of 95 and a 10-byte chunk, 10 > 5 marks the reply oversized; returning 0 makes
    // libcurl end the transfer.
    if (length > t->max - t->body->size()) {
        t->oversized = true;
        return 0;
    }
    t->body->append(data, length);
    return length;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // Non-zero aborts the transfer. Example: three Gets take tickets 1 to 3 and CancelPending sets
    // the mark to 3, so all three stop, while a later ticket 4 runs.
    return t->ticket <= t->cancelledUpTo->load() ? 1 : 0;
}

} // namespace

THttpClient::THttpClient(const Options& options) : options_(options) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

THttpClient::~THttpClient() {
    // Every ticket issued so far is marked, so requests still waiting on the worker end as
    // cancelled when they run instead of fetching while the client is torn down.
    CancelPending();
    thread_.Invoke([this] {
        if (share_ != nullptr) {
            curl_share_cleanup(static_cast<CURLSH*>(share_));
            share_ = nullptr;
        }
    });
}

std::future<THttpClient::Response> THttpClient::Get(std::string url, long totalTimeoutMs) {
    std::uint64_t ticket = ++submitted_;
    return thread_.Submit([this, url = std::move(url), ticket, totalTimeoutMs] {
        return Fetch(url, ticket, totalTimeoutMs);
    });
}

THttpClient::Response THttpClient::Fetch(const std::string& url, std::uint64_t ticket,
                                         long totalTimeoutMs) {
    Response response;
    // Checked before any work, so a request queued before CancelPending never connects.
    if (ticket <= cancelledUpTo_.load()) {
        response.error = "cancelled";
        return response;
    }
    if (share_ == nullptr) {
        // The cookies of the run live in a share that every request's handle joins.
        share_ = curl_share_init();
        if (share_ != nullptr) {
            curl_share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
            // Open connections too, so a server is not connected to anew for every page.
            curl_share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE,
                              CURL_LOCK_DATA_CONNECT);
        }
    }
    // A fresh handle per request: nothing of one server answer (a redirect, a header) can stay
    // behind in the handle for the next one.
    std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    if (handle == nullptr || share_ == nullptr) {
        response.error = "HTTP client unavailable";
        return response;
    }
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_SHARE, static_cast<CURLSH*>(share_));
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, ""); // the cookie engine on
    char detail[CURL_ERROR_SIZE] = "";
    Transfer transfer{&response.body, options_.maxBytes, false, &cancelledUpTo_, ticket};
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, (std::string("Accept: ") + kAccept).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_PROXY, ""); // no proxy, whatever the environment says
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    // The tighter of the two bounds: a request for 20000 ms under options of 60000 gets 20000; 0
    // or less means the options alone.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     totalTimeoutMs > 0 ? std::min(totalTimeoutMs, options_.totalTimeoutMs)
                                        : options_.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options_.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // The handle goes before the header list, since the handle refers to that list until it is
    // cleaned up.
    handle.reset();
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        // Oversized comes first because a refused chunk shows up as a write error, whose own text
        // would not say why.
        response.error = transfer.oversized                  ? "reply too large"
                         : code == CURLE_ABORTED_BY_CALLBACK ? "cancelled"
                         : detail[0] != '\0'                 ? std::string(detail)
                                                             : curl_easy_strerror(code);
        response.body.clear();
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

} // namespace tallvik::platform
