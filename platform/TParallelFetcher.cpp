#include "platform/TParallelFetcher.h"

#include "platform/THttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace tallvik::platform {

namespace {

struct Transfer {
    std::size_t index = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t max = 0;
    bool oversized = false;
    char error[CURL_ERROR_SIZE] = "";
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t length = size * count;
    if (length > t->max - t->body.size()) {
        t->oversized = true;
        return 0;
    }
    t->body.append(data, length);
    return length;
}

// "scheme://host:port" of an address: requests to it share the per-host limit.
std::string HostOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    return url.substr(0, url.find_first_of("/?#", start));
}

// Worth a second try: the server could not be reached, or it failed on its side.
bool Retryable(CURLcode code, long status) {
    return code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
           code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR ||
           (code == CURLE_HTTP_RETURNED_ERROR && status >= 500);
}

} // namespace

std::vector<TParallelFetcher::Result>
TParallelFetcher::FetchAll(const std::vector<Request>& requests) {
    std::vector<Result> results(requests.size());
    CURLM* multi = curl_multi_init();
    CURLSH* share = curl_share_init();
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, options_.maxPerHost);
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, options_.maxPerHost * 4);
    using Clock = std::chrono::steady_clock;
    // Requests to start: at once, or (a retry) not before their time.
    std::deque<std::pair<std::size_t, Clock::time_point>> waiting;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        waiting.emplace_back(i, Clock::now());
    }
    std::vector<std::unique_ptr<Transfer>> running;
    // Requests in flight per host. A request is handed to libcurl only when its host has room:
    // libcurl's own queue would start each request's time-out while it waits its turn, and on a
    // slow service the end of a long list would time out before it ever started.
    std::map<std::string, long> inFlight;
    auto start = [&](std::size_t index) {
        auto t = std::make_unique<Transfer>();
        t->index = index;
        t->max = options_.maxBytes;
        t->easy = curl_easy_init();
        for (const std::string& header : requests[index].headers) {
            t->headers = curl_slist_append(t->headers, header.c_str());
        }
        const std::string& url = requests[index].url;
        curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(t->easy, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(t->easy, CURLOPT_USERAGENT, "Tallvik");
        curl_easy_setopt(t->easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t->easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
        curl_easy_setopt(t->easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(t->easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(t->easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t->easy, CURLOPT_PROXY, "");
        curl_easy_setopt(t->easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
        curl_easy_setopt(t->easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
        curl_easy_setopt(t->easy, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, Write);
        curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(t->easy, CURLOPT_SHARE, share);
        curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(multi, t->easy);
        ++inFlight[HostOf(url)];
        ++results[index].attempts;
        running.push_back(std::move(t));
    };
    auto finish = [&](Transfer* t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        Result& result = results[t->index];
        if (code == CURLE_OK) {
            result.body = std::move(t->body);
            result.error.clear();
        } else if (result.attempts < 2 && Retryable(code, status)) {
            waiting.emplace_back(t->index,
                                 Clock::now() + std::chrono::milliseconds(options_.retryDelayMs));
        } else {
            result.body.clear();
            result.error = t->oversized
                               ? "reply larger than " + std::to_string(options_.maxBytes) + " bytes"
                           : t->error[0] != '\0' ? std::string(t->error)
                                                 : std::string(curl_easy_strerror(code));
        }
        --inFlight[HostOf(requests[t->index].url)];
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->get() == t) {
                running.erase(it);
                break;
            }
        }
    };
    // What is due and has room on its host starts now, in the order given; the time until the
    // earliest request that waits only for its time (a retry), if any.
    auto startDue = [&]() -> std::optional<Clock::duration> {
        std::optional<Clock::duration> untilDue;
        Clock::time_point now = Clock::now();
        for (std::size_t n = waiting.size(); n > 0; --n) {
            auto [index, due] = waiting.front();
            waiting.pop_front();
            bool room = inFlight[HostOf(requests[index].url)] < options_.maxPerHost;
            if (due <= now && room) {
                start(index);
                continue;
            }
            if (due > now && (!untilDue || due - now < *untilDue)) {
                untilDue = due - now;
            }
            waiting.emplace_back(index, due);
        }
        return untilDue;
    };
    while (!cancelled_ && (!waiting.empty() || !running.empty())) {
        std::optional<Clock::duration> untilDue = startDue();
        int active = 0;
        curl_multi_perform(multi, &active);
        bool ended = false;
        for (CURLMsg* message; (message = curl_multi_info_read(multi, &active)) != nullptr;) {
            if (message->msg == CURLMSG_DONE) {
                Transfer* t = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
                finish(t, message->data.result);
                ended = true;
            }
        }
        if (running.empty() && waiting.empty()) {
            break; // all done: no wait for sockets that no longer exist
        }
        if (ended && !waiting.empty()) {
            continue; // room on a host: the next request starts now, not after a wait
        }
        // Until a socket has something, a retry is due, or at most 20 ms (cancelling stays
        // prompt).
        long waitMs = 20;
        if (untilDue) {
            auto due = std::chrono::ceil<std::chrono::milliseconds>(*untilDue).count();
            waitMs = std::min<long>(waitMs, std::max<long>(due, 0));
        }
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(waitMs), nullptr);
    }
    for (auto& t : running) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        results[t->index].error = "cancelled";
    }
    if (cancelled_) {
        for (auto& [index, due] : waiting) {
            results[index].error = "cancelled";
        }
    }
    curl_multi_cleanup(multi);
    curl_share_cleanup(share);
    return results;
}

} // namespace tallvik::platform
