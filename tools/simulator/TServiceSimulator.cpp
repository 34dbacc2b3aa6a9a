// The simulator itself: listening, the requests handed to what serves them, the faults injected,
// the home site (version and news).
#include "tools/simulator/TServiceSimulator.h"

#include "tools/simulator/SimulatorText.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tallvik::tools {

using namespace sim;

void TServiceSimulator::InjectFault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void TServiceSimulator::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void TServiceSimulator::SetPublishedVersion(const std::string& version) {
    std::lock_guard lock(mutex_);
    publishedVersion_ = version;
}

std::string TServiceSimulator::PublishedVersion() const {
    std::lock_guard lock(mutex_);
    return publishedVersion_;
}

std::string TServiceSimulator::NewsText() {
    return "Nyheter=Tallvik 1.1\n"
           "Spillerne vises med flagg, gradsmerke og favoritter.\n"
           "Venner som spiller akkurat n\xE5 f\xE5r en gr\xF8nn prikk.\n"
           "Trykk Let's play for \xE5 bli med p\xE5 serveren deres.\n"
           "</>\n";
}

std::string TServiceSimulator::LastBrowserHeaders() const {
    std::lock_guard lock(mutex_);
    return browserHeaders_;
}

std::string TServiceSimulator::LastStatsHeaders() const {
    std::lock_guard lock(mutex_);
    return statsHeaders_;
}

std::string TServiceSimulator::LastArgument() const {
    std::lock_guard lock(mutex_);
    return lastArgument_;
}

bool TServiceSimulator::ApplyFault(const std::string& path, httplib::Response& response) {
    Fault fault{};
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(faults_.begin(), faults_.end(),
                               [&](const Fault& f) { return path.rfind(f.path, 0) == 0; });
        if (it == faults_.end()) {
            return false;
        }
        fault = *it;
        if (--it->count <= 0) {
            faults_.erase(it);
        }
    }
    switch (fault.kind) {
    case FaultKind::Delay: {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(fault.value);
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false; // then answer as usual
    }
    case FaultKind::HttpError:
        response.status = fault.value;
        response.set_content("Simulated error", "text/plain");
        return true;
    case FaultKind::Oversize: {
        // A well-formed reply that never seems to end: data lines up to the size asked for.
        auto size = static_cast<std::size_t>(fault.value > 0 ? fault.value : 64 << 20);
        response.set_content_provider(
            size, "text/plain", [size](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                static const std::string chunk = [] {
                    std::string line = "O\nH\tasof\nD\t1\nH\tpid\n";
                    while (line.size() < 65536) {
                        line += "D\t1\n";
                    }
                    return line;
                }();
                sink.write(chunk.data(), std::min(chunk.size(), size - offset));
                return true;
            });
        return true;
    }
    case FaultKind::Truncate:
    case FaultKind::Close: {
        // Promise more than is sent, then drop the connection.
        bool truncate = fault.kind == FaultKind::Truncate;
        response.set_content_provider(
            1000, "text/plain", [truncate](std::size_t, std::size_t, httplib::DataSink& sink) {
                if (truncate) {
                    sink.write("O\nH\tasof\nD\t1\nH\tpid\tnick\nD\t4", 26);
                }
                return false;
            });
        return true;
    }
    }
    return false;
}

void TServiceSimulator::Handle(const httplib::Request& request, httplib::Response& response) {
    ++requests_;
    if (request.path.rfind("/ASP/", 0) == 0) {
        ++statsRequests_;
    }
    // How many statistics requests are in here at once.
    struct AtOnce {
        std::atomic<int>& now;
        AtOnce(std::atomic<int>& now, std::atomic<int>& most) : now(now) {
            int n = ++now;
            for (int seen = most.load(); n > seen && !most.compare_exchange_weak(seen, n);) {
            }
        }
        ~AtOnce() { --now; }
    } atOnce(atOnce_, mostAtOnce_);
    if (int latency = latencyMs_.load(); latency > 0 && request.path.rfind("/ASP/", 0) == 0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(latency);
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::string argument = request.has_param("nick") ? request.get_param_value("nick")
                                                     : request.get_param_value("pid");
    {
        std::lock_guard lock(mutex_);
        lastArgument_ = argument;
    }
    if (ApplyFault(request.path, response)) {
        return;
    }
    // BF2Hub's requests name the game client's host; the real service answers only the game's
    // own client, so its user agent must come too.
    std::string host = request.get_header_value("Host");
    std::string agent = request.get_header_value("User-Agent");
    bool hub = EqualsNoCase(host, "BF2web.gamespy.com");
    if (request.path.rfind("/ASP/", 0) == 0) {
        std::lock_guard lock(mutex_);
        statsHeaders_ = host + "|" + agent;
    }
    std::string body;
    if (hub && request.path.rfind("/ASP/", 0) == 0 && agent != "GameSpyHTTP/1.0") {
        body = ErrorReply("Invalid client");
    } else if (EqualsNoCase(request.path, "/ASP/getplayerinfo.aspx")) {
        body = PlayerInfoReply(argument, request.get_param_value("info"), hub);
    } else if (EqualsNoCase(request.path, "/ASP/getleaderboard.aspx")) {
        body = LeaderboardReply(argument, hub);
    } else if (EqualsNoCase(request.path, "/ASP/searchforplayers.aspx")) {
        body = SearchReply(argument, hub);
    } else if (EqualsNoCase(request.path, "/ASP/getawardsinfo.aspx")) {
        body = AwardsReply(argument, hub);
    } else if (EqualsNoCase(request.path, "/ASP/getunlocksinfo.aspx")) {
        body = UnlocksReply(argument, hub);
    } else if (request.path == "/v2/bf2/servers") {
        int perPage = request.has_param("perPage")
                          ? std::atoi(request.get_param_value("perPage").c_str())
                          : 50;
        response.set_content(ServerListPage(perPage, request.get_param_value("after")),
                             "application/json");
        return;
    } else if (request.path == "/versjon/tallvik.html") {
        response.set_content("<html><body><h1>Tallvik</h1><p>Versjon=" + PublishedVersion() +
                                 "</p></body></html>\n",
                             "text/html");
        return;
    } else if (request.path == "/versjon/news.txt") {
        response.set_content(NewsText(), "text/plain");
        return;
    } else if (request.path == "/download/Tallvik_Setup.exe") {
        response.set_content("MZ installer of the simulator", "application/octet-stream");
        return;
    } else if (request.path == "/search.php") {
        {
            std::lock_guard lock(mutex_);
            lastArgument_ = request.get_param_value("player");
            browserHeaders_ = request.get_header_value("Accept") + "|" +
                              request.get_header_value("User-Agent") + "|" +
                              request.get_header_value("Cookie");
        }
        response.set_header("Set-Cookie", "session=tallvik; Path=/");
        response.set_content(ServerBrowserPage(request.get_param_value("player")), "text/html");
        return;
    } else {
        response.status = 404;
        response.set_content("Not found", "text/plain");
        return;
    }
    response.set_content(body, "text/plain");
}

int TServiceSimulator::Start(int port) {
    server_ = std::make_unique<httplib::Server>();
    // Enough workers that the client's own limit, not the simulator's, bounds what runs at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Connections stay open for many requests, as a real service's do.
    server_->set_keep_alive_max_count(1000);
    // Without it Nagle and delayed ACKs add some 40 ms to every reply on loopback.
    server_->set_tcp_nodelay(true);
    // Fault control for a simulator started on its own: /_sim/fault?kind=delay&value=3000
    // &path=/ASP/getleaderboard.aspx&count=1 and /_sim/reset.
    server_->Get("/_sim/fault", [this](const httplib::Request& req, httplib::Response& res) {
        static const std::map<std::string, FaultKind> kinds = {{"delay", FaultKind::Delay},
                                                               {"error", FaultKind::HttpError},
                                                               {"truncate", FaultKind::Truncate},
                                                               {"close", FaultKind::Close},
                                                               {"oversize", FaultKind::Oversize}};
        auto kind = kinds.find(req.get_param_value("kind"));
        if (kind == kinds.end()) {
            res.status = 400;
            return;
        }
        Fault fault{kind->second, 0, "", 1};
        fault.value = std::atoi(req.get_param_value("value").c_str());
        fault.path = req.get_param_value("path");
        fault.count = req.has_param("count") ? std::atoi(req.get_param_value("count").c_str()) : 1;
        InjectFault(fault);
        res.set_content("ok\n", "text/plain");
    });
    // "/_sim/serverlist?filler=N&endless=1&mixed=1": the live server list's filler servers,
    // whether its pages never end, and whether it is mixed like a real one.
    server_->Get("/_sim/serverlist", [this](const httplib::Request& req, httplib::Response& res) {
        SetServerList(std::atoi(req.get_param_value("filler").c_str()),
                      req.get_param_value("endless") == "1", req.get_param_value("mixed") == "1");
        res.set_content("ok\n", "text/plain");
    });
    // "/_sim/version?v=1.1": the home site publishes that version from now on.
    server_->Get("/_sim/version", [this](const httplib::Request& req, httplib::Response& res) {
        SetPublishedVersion(req.get_param_value("v"));
        res.set_content("ok\n", "text/plain");
    });
    // "/_sim/redirect?n=N": N redirects in a row, then "end"; with "to=URL" the last one goes
    // there instead.
    server_->Get("/_sim/redirect", [](const httplib::Request& req, httplib::Response& res) {
        int n = std::atoi(req.get_param_value("n").c_str());
        std::string to = req.get_param_value("to");
        if (n > 0) {
            res.set_redirect("/_sim/redirect?n=" + std::to_string(n - 1) +
                             (to.empty() ? "" : "&to=" + httplib::detail::encode_query_param(to)));
        } else if (!to.empty()) {
            res.set_redirect(to);
        } else {
            res.set_content("end", "text/plain");
        }
    });
    server_->Get("/_sim/reset", [this](const httplib::Request&, httplib::Response& res) {
        ClearFaults();
        res.set_content("ok\n", "text/plain");
    });
    server_->Get(".*",
                 [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    stopping_ = false;
    // Debian's cpp-httplib listens with a backlog of 5, built into its library: a concurrent
    // pass's connections then overflowed the queue now and then, and the dropped one waited a
    // second for its retransmit. The listening socket gets a deeper queue once it listens.
    int listening = -1;
    server_->set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    server_->set_socket_options(httplib::default_socket_options);
    if (listening >= 0) {
        ::listen(listening, 128);
    }
    if (port_ <= 0) {
        server_.reset();
        return -1;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be lost, so wait for it.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port_;
}

void TServiceSimulator::Stop() {
    stopping_ = true;
    if (server_) {
        server_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    server_.reset();
}

std::string TServiceSimulator::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

} // namespace tallvik::tools
