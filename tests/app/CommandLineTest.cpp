// The program's command line, run as a script would: its output, exit statuses and saves,
// against the simulator on loopback.
#include "platform/TInstanceLock.h"
#include "storage/THistory.h"
#include "storage/TIniDocument.h"
#include "tools/simulator/TServiceSimulator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// status is -1 when the program could not be started or did not exit normally; out and err hold
// everything it wrote to each stream.
struct Result {
    int status = -1;
    std::string out, err;
};

// Reads until read returns 0 at end of file, once every writer has closed the pipe, or -1 on an
// error.
std::string Slurp(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Runs the program with the arguments and the statistics service at the address.
Result RunProgram(std::vector<std::string> arguments, const std::string& statsUrl,
                  std::vector<std::string> moreEnvironment = {}) {
    // argv[0] is the program's path; argv points into the strings of arguments, so arguments must
    // outlive the spawn.
    std::string program = std::string(TALLVIK_BIN_DIR) + "/tallvik";
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // The program's own language unless a test asks for another.
    std::vector<std::string> env = {"TALLVIK_STATS_URL=" + statsUrl, "PATH=/usr/bin:/bin",
                                    "LANG=C.UTF-8"};
    for (const std::string& more : moreEnvironment) {
        // A test's own LANG= removes the default at index 2, so the program sees a single LANG.
        // The environment otherwise holds only these entries, so none of the test runner's
        // variables reach the program.
        if (more.rfind("LANG=", 0) == 0) {
            env.erase(env.begin() + 2);
        }
    }
    env.insert(env.end(), moreEnvironment.begin(), moreEnvironment.end());
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    int out[2], err[2];
    // Each pipe's write end is duplicated onto the child's standard output or standard error by
    // the file actions below.
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    Result result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        return result;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its copies of the write ends; otherwise the pipes would keep a writer and
    // Slurp would never see end of file.
    close(out[1]);
    close(err[1]);
    result.out = Slurp(out[0]); // small outputs: stderr fits its pipe meanwhile
    result.err = Slurp(err[0]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    // waitpid runs only after both pipes are drained, so a child blocked on a full pipe cannot
    // stall the wait.
    waitpid(pid, &status, 0);
    // Ending by a signal counts as -1, which no test expects as a status.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The same as another user (uid -1: as this one), for what only root could read.
Result RunAs(int uid, std::vector<std::string> arguments, const std::string& statsUrl,
             std::vector<std::string> moreEnvironment = {}) {
    // A negative uid runs as the current user through RunProgram.
    if (uid < 0) {
        return RunProgram(std::move(arguments), statsUrl, std::move(moreEnvironment));
    }
    // setpriv drops to that user and runs the program as RunProgram would have.
    std::string program = std::string(TALLVIK_BIN_DIR) + "/tallvik";
    arguments.insert(arguments.begin(), program);
    // setpriv sets the real and effective user and group to uid and drops supplementary groups.
    // env -i starts from an empty environment, so only the stats URL and the test's variables
    // reach the program, with none of RunProgram's PATH or LANG defaults.
    std::string command = "exec setpriv --reuid=" + std::to_string(uid) +
                          " --regid=" + std::to_string(uid) + " --clear-groups env -i";
    moreEnvironment.insert(moreEnvironment.begin(), "TALLVIK_STATS_URL=" + statsUrl);
    for (const std::string& e : moreEnvironment) {
        // Single quotes keep each variable and argument one word for the shell, including paths
        // with spaces.
        command += " '" + e + "'";
    }
    for (const std::string& a : arguments) {
        command += " '" + a + "'";
    }
    // Standard error is merged into the pipe, so the whole output lands in err and out stays
    // empty.
    command += " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    result.err = Slurp(fileno(pipe));
    // pclose returns the shell's wait status, which is decoded as waitpid's would be.
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class CommandLineTest : public ::testing::Test {
protected:
    // Each test starts its own simulator and a CRLF Players.ini with three sections: the main
    // player with a stored accuracy, 110000001 on bf2hub without a name, and 45300002, whose name
    // holds a comma and quotes for the CSV checks.
    void SetUp() override {
        ASSERT_GT(simulator.Start(), 0);
        // The process id keeps folders apart when several test processes run at once.
        dir = std::filesystem::temp_directory_path() / ("tallvik_cli_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        ini = (dir / "Players.ini").string();
        std::ofstream(ini, std::ios::binary)
            << "[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n"
               "Accuracy=19.10\r\n[110000001]\r\nNetwork=bf2hub\r\n[45300002]\r\nName=Kar, "
               "\"Den\"\r\n";
    }
    // Removes the folder together with the settings file, any history and anything a run saved.
    void TearDown() override { std::filesystem::remove_all(dir); }
    tallvik::tools::TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    std::filesystem::path dir;
    std::string ini;
};

} // namespace

// The same file reported as text, CSV and JSON. The CSV run has no --refresh, so Kar's row carries
// the stored name followed by empty figures.
TEST_F(CommandLineTest, ReportsInEachFormat) {
    Result text = RunProgram({"--report", "--refresh", "--players", ini}, simulator.BaseUrl());
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Tallvik Veteran"), std::string::npos);
    EXPECT_NE(text.out.find("19.85 % +"), std::string::npos)
        << text.out;                                          // against the stored 19.10
    EXPECT_NE(text.out.find("110000001"), std::string::npos); // fetched from its network
    Result csv = RunProgram({"--report", "--format", "csv", "--sort", "pid", "--players", ini},
                            simulator.BaseUrl());
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(
        csv.out.rfind(
            "Navn,Grad,Global,SPH,Accuracy,K / D / R,Kills PR,Deaths PR,Time,Status,PID\r\n", 0),
        0u);
    EXPECT_NE(csv.out.find("\r\n\"Kar, \"\"Den\"\"\",,"), std::string::npos)
        << csv.out; // RFC 4180 quoting
    Result json = RunProgram({"--report", "--refresh", "--format", "json", "--players", ini},
                             simulator.BaseUrl());
    ASSERT_EQ(json.status, 0) << json.err;
    nlohmann::json players = nlohmann::json::parse(json.out);
    // Players come in file order: the main player first, then 110000001, then 45300002.
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[2]["nick"], "\xC3\x86rlig Kar"); // Latin-1 in the record, UTF-8 out
    EXPECT_EQ(players[0]["pid"], "45298761");
    EXPECT_EQ(players[0]["score"], "182345");
    EXPECT_EQ(players[0]["stored"]["accuracy"], "19.10");
    EXPECT_EQ(players[1]["network"], "bf2hub");
}

TEST_F(CommandLineTest, ExitStatusesAndSaving) {
    // Bad arguments: 2, and the reason on standard error.
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--report", "--format", "xml"},
          {"--report", "--sort", "Nope"},
          {"--frobnicate"},
          {"--players", ini},
          {"--report", "--players", (dir / "missing.ini").string()}}) {
        Result r = RunProgram(bad, simulator.BaseUrl());
        EXPECT_EQ(r.status, 2) << bad[0];
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(RunProgram({"--help"}, simulator.BaseUrl()).status, 0);
    Result version = RunProgram({"--version"}, simulator.BaseUrl());
    EXPECT_EQ(version.out, "tallvik " TALLVIK_VERSION "\n"); // the package's version
    // One player the service does not know: 1, named; the others are reported.
    std::ofstream(ini, std::ios::app | std::ios::binary) << "[45399999]\r\n";
    Result some =
        RunProgram({"--report", "--refresh", "--save", "--players", ini}, simulator.BaseUrl());
    EXPECT_EQ(some.status, 1);
    EXPECT_NE(some.err.find("45399999"), std::string::npos);
    // The save stored the refreshed figures as the exit save would.
    std::ifstream in(ini, std::ios::binary);
    // Parses what --save wrote: the main player's Accuracy and Name now hold the refreshed 19.85
    // and the service's nick instead of the stored values.
    auto saved = tallvik::TIniDocument::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(saved.ReadString("45298761", "Accuracy"), "19.85");
    EXPECT_EQ(saved.ReadString("45298761", "Name"), "Tallvik Veteran");
}

TEST_F(CommandLineTest, TheHistoryOfAPlayerFromTheRefreshesItRemembered) {
    // Nothing remembered yet: said, and no file made.
    Result none = RunProgram({"--history", "45298761", "--players", ini}, simulator.BaseUrl());
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "History.sqlite"));
    // A refresh remembers: the first snapshot from Players.ini (dated by the file, a day ago),
    // then the refreshed figures.
    std::filesystem::last_write_time(ini, std::filesystem::last_write_time(ini) -
                                              std::chrono::hours(24));
    ASSERT_EQ(RunProgram({"--report", "--refresh", "--players", ini}, simulator.BaseUrl()).status,
              0);
    Result csv = RunProgram({"--history", "45298761", "--players", ini}, simulator.BaseUrl());
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("time,pid,network,score,kills,deaths,secondsPlayed,accuracy,", 0), 0u);
    // Three newlines: the header plus two rows, one from the settings file and one from the
    // refresh.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 3) << csv.out;
    EXPECT_NE(csv.out.find(",45298761,playbf2,182345,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(",19.1,"), std::string::npos) << csv.out; // the stored accuracy
    // The single row for 110000001 carries the bf2hub network named in its section.
    Result json = RunProgram(
        {"--history", "110000001", "--since", "1d", "--format", "json", "--players", ini},
        simulator.BaseUrl());
    ASSERT_EQ(json.status, 0) << json.err;
    nlohmann::json rows = nlohmann::json::parse(json.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["network"], "bf2hub");
    // A --since that is not understood, a format --history does not offer, and --report alongside
    // it are argument errors.
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--history", "45298761", "--since", "soon"},
          {"--history", "45298761", "--format", "text"},
          {"--history", "45298761", "--report"}}) {
        // The same --players is appended to every case, so bad[2] stays the option under test for
        // the message.
        bad.insert(bad.end(), {"--players", ini});
        EXPECT_EQ(RunProgram(bad, simulator.BaseUrl()).status, 2) << bad[2];
    }
}

TEST_F(CommandLineTest, SessionsAndTheWeekFromTheHistory) {
    std::string url = simulator.BaseUrl();
    // Under RunProgram's LANG=C.UTF-8 the program speaks its own language, hence the Norwegian
    // text checked here.
    Result none = RunProgram({"--sessions", "45300002", "--players", ini}, url);
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("ingen historikk"), std::string::npos) << none.err;
    std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // Two days back puts the evening inside the week but outside --since 1d.
    std::int64_t evening = now - 2 * 86400;
    {
        auto history = tallvik::THistory::Open((dir / "History.sqlite").string());
        auto at = [](const std::string& pid, std::int64_t time, double score, double kills,
                     double deaths, double played) {
            tallvik::THistory::Snapshot s;
            s.pid = pid;
            s.network = "playbf2";
            s.time = time;
            s.score = score;
            s.kills = kills;
            s.deaths = deaths;
            s.secondsPlayed = played;
            return s;
        };
        // Kar's snapshots ten minutes before and about an hour after the evening go from score
        // 1000 to 1300, kills 100 to 112, deaths 50 to 53 and 36000 to 38000 seconds played. The
        // main player gets one snapshot of its own.
        ASSERT_TRUE(history->AppendAll({at("45300002", evening - 600, 1000, 100, 50, 36000),
                                        at("45300002", evening + 3700, 1300, 112, 53, 38000),
                                        at("45298761", evening, 500, 10, 10, 900)}));
        // Seen at the evening, last seen 3480 s later and gone at 3600 s, with the previous check
        // 120 s before the sighting and a 120 s interval.
        tallvik::THistory::Presence spell;
        spell.seen = evening;
        spell.last = evening + 3480;
        spell.gone = evening + 3600;
        spell.before = evening - 120;
        spell.interval = 120;
        spell.address = "10.0.0.1:16567";
        spell.server = "Evil \x1B[31mred\x1B[0m server"; // a terminal's escape in a name
        spell.maps = "Strike at Karkand";
        ASSERT_TRUE(history->RecordPresence("45300002", "playbf2", spell));
    }
    Result text = RunProgram({"--sessions", "45300002", "--players", ini}, url);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("N\u00e5r", 0), 0u) << text.out;
    // "1 t" is the hour from seen to gone; +300 is the score gained, 1300 − 1000.
    EXPECT_NE(text.out.find("1 t"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("+300"), std::string::npos) << text.out;
    // No ESC byte may reach standard output; each one is printed as ?, as the next line checks.
    EXPECT_EQ(text.out.find('\x1B'), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Evil ?[31mred?[0m server"), std::string::npos) << text.out;
    Result csv = RunProgram({"--sessions", "45300002", "--format", "csv", "--players", ini}, url);
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("start,startKnown,end,endKnown,ongoing,betweenRefreshes,", 0), 0u);
    // The row carries the differences between the snapshots: 38000 − 36000 = 2000 seconds, 1300 −
    // 1000 = 300 score, 112 − 100 = 12 kills, 53 − 50 = 3 deaths, and 12 / 3 = 4.
    EXPECT_NE(csv.out.find(",2000,300,12,3,4,"), std::string::npos) << csv.out;
    EXPECT_EQ(csv.out.find('\x1B'), std::string::npos);
    Result json = RunProgram({"--sessions", "45300002", "--format", "json", "--players", ini}, url);
    ASSERT_EQ(json.status, 0) << json.err;
    nlohmann::json sessions = nlohmann::json::parse(json.out);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["score"], 300);
    // 3600 is gone minus seen.
    EXPECT_EQ(sessions[0]["secondsOnline"], 3600);
    EXPECT_EQ(sessions[0]["endKnown"], true);
    // From yesterday on: that evening is before it.
    Result since = RunProgram(
        {"--sessions", "45300002", "--since", "1d", "--format", "json", "--players", ini}, url);
    ASSERT_EQ(since.status, 0) << since.err;
    EXPECT_TRUE(nlohmann::json::parse(since.out).empty());
    // The week: the player who gained most starred first; what it is, said on top.
    Result week = RunProgram({"--week", "--players", ini}, url);
    ASSERT_EQ(week.status, 0) << week.err;
    EXPECT_EQ(week.out.rfind("Siste sju d\u00f8gn: fra", 0), 0u) << week.out;
    // The tag in parentheses follows each player's network, playbf2 for Kar and bf2hub for
    // 110000001.
    EXPECT_NE(week.out.find("\u2605 Kar, \"Den\" (PB)  +300"), std::string::npos) << week.out;
    EXPECT_NE(week.out.find("110000001 (HUB)"), std::string::npos) << week.out;
    Result weekJson = RunProgram({"--week", "--format", "json", "--players", ini}, url);
    ASSERT_EQ(weekJson.status, 0) << weekJson.err;
    nlohmann::json rows = nlohmann::json::parse(weekJson.out)["players"];
    // All three players of the file get a row, including 110000001, which has no snapshot in this
    // history.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["pid"], "45300002");
    EXPECT_EQ(rows[0]["leader"], true);
    EXPECT_EQ(rows[0]["sessions"], 1);
    // This LANG replaces RunProgram's default, which switches the headline to English.
    Result english = RunProgram({"--week", "--players", ini}, url, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(english.out.rfind("The last seven days: from", 0), 0u) << english.out;
    // Unknown players and wrong arguments.
    EXPECT_EQ(RunProgram({"--sessions", "999", "--players", ini}, url).status, 1);
    // --since with --week, an unknown format, two commands at once, an unreadable --since and
    // --refresh with --week all exit with 2.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--week", "--since", "1d"},
                                         {"--sessions", "45300002", "--format", "xml"},
                                         {"--sessions", "45300002", "--week"},
                                         {"--sessions", "45300002", "--since", "soon"},
                                         {"--week", "--refresh"}}) {
        bad.insert(bad.end(), {"--players", ini});
        EXPECT_EQ(RunProgram(bad, url).status, 2) << bad[0] << " " << bad[1];
    }
}

TEST_F(CommandLineTest, TheCareerOfAPlayerInEachFormat) {
    // A friend with some awards, in text: the rank, the next and the points, then the awards.
    Result text = RunProgram({"--career", "45300003", "--players", ini}, simulator.BaseUrl());
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("SF_Operator (45300003)\n", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("Sergeant Major of the Corps"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Expert Spec Ops Specialist (SF)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("0 av 14 valgt"), std::string::npos) << text.out;
    // The veteran on its own network (bf2hub), every award, as JSON.
    Result json = RunProgram({"--career", "110000001", "--format", "json", "--players", ini},
                             simulator.BaseUrl());
    ASSERT_EQ(json.status, 0) << json.err;
    nlohmann::json career = nlohmann::json::parse(json.out);
    EXPECT_EQ(career["rank"]["name"], "General");
    EXPECT_TRUE(career["next"].is_null()); // the top
    EXPECT_EQ(career["awards"].size(), 31u + 28u + 28u);
    EXPECT_EQ(career["awards"][0]["level"], 3);
    EXPECT_EQ(career["unlocks"]["list"].size(), 14u);
    // CSV: the rank, the next rank with the points to go, then one row per award and unlock.
    Result csv = RunProgram({"--career", "45300001", "--format", "csv", "--players", ini},
                            simulator.BaseUrl());
    ASSERT_EQ(csv.status, 0) << csv.err;
    // For 45300001: the header, then rank 0 Private at 0 points, then the next rank, 1 Private
    // First Class, 150 points away, and then the unlock rows begin.
    EXPECT_EQ(csv.out.rfind("kind,id,name,level,points,when,first\r\nrank,0,Private,,0,,\r\n"
                            "next,1,Private First Class,,150,,\r\nunlock,",
                            0),
              0u)
        << csv.out;
    // A player the service does not know, and a career that cannot be fetched: status 1.
    EXPECT_EQ(RunProgram({"--career", "45399999", "--players", ini}, simulator.BaseUrl()).status,
              1);
    // A 404 from the unlocks page leaves the career incomplete. The run exits with 1, names the
    // player and prints nothing on standard output rather than a partial career.
    simulator.InjectFault({tallvik::tools::TServiceSimulator::FaultKind::HttpError, 404,
                           "/ASP/getunlocksinfo.aspx", 1});
    Result failed = RunProgram({"--career", "45300003", "--players", ini}, simulator.BaseUrl());
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("45300003"), std::string::npos) << failed.err;
    EXPECT_TRUE(failed.out.empty());
    // Bad arguments: 2.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--career", "abc"},
                                         {"--career", "45300003", "--format", "xml"},
                                         {"--career", "45300003", "--report"},
                                         {"--career", "45300003", "--refresh"}}) {
        // Same pattern as above: --players is appended so bad[2] names the option under test.
        bad.insert(bad.end(), {"--players", ini});
        EXPECT_EQ(RunProgram(bad, simulator.BaseUrl()).status, 2) << bad[2];
    }
}

TEST_F(CommandLineTest, TheServerListWithTheFriendsOnEachServer) {
    // The server list is fetched from the same simulator as the statistics.
    std::vector<std::string> list = {"TALLVIK_SERVERLIST_URL=" + simulator.BaseUrl()};
    Result text = RunProgram({"--servers", "--players", ini}, simulator.BaseUrl(), list);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Navn", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("=TV= Tallvik Vennlige 24/7"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Tom server"), std::string::npos);
    // Only the servers with followed players, as CSV: the veteran on PlayBF2 and on BF2Hub.
    Result csv = RunProgram({"--servers", "--friends", "--format", "csv", "--players", ini},
                            simulator.BaseUrl(), list);
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Three newlines: the header plus one row for each server with a followed player.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 3) << csv.out;
    // The name is quoted and a leading ' is added before the =, so a spreadsheet reads it as text
    // rather than a formula.
    EXPECT_NE(csv.out.find("\"'=TV= Tallvik Vennlige 24/7\",1,32,"), std::string::npos) << csv.out;
    Result json =
        RunProgram({"--servers", "--filter", "warlord", "--format", "json", "--players", ini},
                   simulator.BaseUrl(), list);
    ASSERT_EQ(json.status, 0) << json.err;
    nlohmann::json servers = nlohmann::json::parse(json.out);
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_EQ(servers[0]["name"], "SF Night Ops");
    EXPECT_TRUE(servers[0]["friends"].empty()); // SF_Operator is not followed in this file
    // A list that cannot be fetched: status 1, said; bad arguments: 2.
    simulator.InjectFault(
        {tallvik::tools::TServiceSimulator::FaultKind::HttpError, 500, "/v2/", 10});
    Result failed = RunProgram({"--servers", "--players", ini}, simulator.BaseUrl(), list);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("serverlisten"), std::string::npos) << failed.err;
    // --friends without --servers, and --servers with --refresh, --report or an unknown format,
    // exit with 2.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--friends"},
                                         {"--servers", "--refresh"},
                                         {"--servers", "--report"},
                                         {"--servers", "--format", "xml"}}) {
        bad.insert(bad.end(), {"--players", ini});
        EXPECT_EQ(RunProgram(bad, simulator.BaseUrl(), list).status, 2) << bad[1];
    }
}

TEST_F(CommandLineTest, PathsThatCannotBeReadAreSaidNotThrown) {
    // A 300-character file name is longer than a Linux file name may be, and a folder is not a
    // file. Each must give status 2 with "kan ikke lese" on standard error, not an uncaught
    // exception.
    std::string longName = (dir / std::string(300, 'p')).string();
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--report", "--players", longName},
          {"--history", "45298761", "--players", longName},
          {"--report", "--players", dir.string()}}) {
        Result r = RunProgram(args, simulator.BaseUrl());
        EXPECT_EQ(r.status, 2) << args[0] << ": " << r.err;
        EXPECT_NE(r.err.find("kan ikke lese"), std::string::npos) << r.err;
    }
    // A file there that cannot be opened is a path that cannot be read too (status 2), said in
    // the session's language. As root every file opens: the program then runs as nobody.
    std::string locked = (dir / "Locked.ini").string();
    std::ofstream(locked) << "[settings]\n";
    // Mode 0 removes every permission from the file, and 0755 on the folder lets the other user
    // reach it.
    chmod(locked.c_str(), 0);
    chmod(dir.c_str(), 0755);
    Result unreadable = RunAs(geteuid() == 0 ? 65534 : -1, {"--report", "--players", locked},
                              simulator.BaseUrl(), {"LANG=nb_NO.UTF-8"});
    EXPECT_EQ(unreadable.status, 2) << unreadable.err;
    EXPECT_NE(unreadable.err.find("kan ikke lese " + locked), std::string::npos) << unreadable.err;
    // A device that never ends is no settings file.
    Result zero = RunProgram({"--report", "--players", "/dev/zero"}, simulator.BaseUrl());
    EXPECT_EQ(zero.status, 1) << zero.err;
    EXPECT_NE(zero.err.find("/dev/zero"), std::string::npos) << zero.err;
}

TEST_F(CommandLineTest, AFileThatIsNoSettingsFileIsSaidAndNeverWritten) {
    // Twenty binary bytes that include NUL bytes; the explicit length keeps the string from ending
    // at the first NUL.
    std::string garbage("\x7F"
                        "ELF\x02\x01\x01\0\0\0garbage\n\xFF\xFE",
                        20);
    std::string broken = "[settings]\r\nMainID=45298761\r\n[45300002\r\nName=Kar\r\n";
    // For each case, a --save run must exit with 1, say why, and leave the file byte for byte as
    // it was.
    for (const std::string& bytes : {garbage, broken}) {
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << bytes;
        Result r =
            RunProgram({"--report", "--refresh", "--save", "--players", ini}, simulator.BaseUrl());
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.err.find("innstillingsfil"), std::string::npos) << r.err;
        std::ifstream in(ini, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    }
    // The broken header is named by its line.
    Result r = RunProgram({"--report", "--players", ini}, simulator.BaseUrl());
    // Only the broken text is left in the file after the loop, so 3 is the line of the unclosed
    // header.
    EXPECT_NE(r.err.find("3"), std::string::npos) << r.err;
}

TEST_F(CommandLineTest, HistoryProblemsAreSaidWithStatusOne) {
    // A history that cannot be used is said by the refresh that could not remember.
    std::ofstream(dir / "History.sqlite", std::ios::binary)
        << std::string("SQLite format 3\0", 16) << std::string(4080, '\x55');
    // The report itself still prints; the refresh that could not store its snapshot sets status 1
    // and names the file.
    Result damaged = RunProgram({"--report", "--refresh", "--players", ini}, simulator.BaseUrl());
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("History.sqlite"), std::string::npos) << damaged.err;
    // With the file removed, the next refresh creates a new history and succeeds.
    std::filesystem::remove(dir / "History.sqlite");
    ASSERT_EQ(RunProgram({"--report", "--refresh", "--players", ini}, simulator.BaseUrl()).status,
              0);
    // A player the history does not know, or no player id at all.
    for (const char* pid : {"45399999", "abc"}) {
        Result r = RunProgram({"--history", pid, "--players", ini}, simulator.BaseUrl());
        EXPECT_EQ(r.status, 1) << pid;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find("er ikke i historikken"), std::string::npos) << r.err;
    }
    // A day past the month's end, and two commands at once.
    Result february = RunProgram(
        {"--history", "45298761", "--since", "2026-02-31", "--players", ini}, simulator.BaseUrl());
    EXPECT_EQ(february.status, 2);
    Result both =
        RunProgram({"--report", "--history", "45298761", "--players", ini}, simulator.BaseUrl());
    EXPECT_EQ(both.status, 2);
    // The message names the option that conflicts.
    EXPECT_NE(both.err.find("--history"), std::string::npos) << both.err;
}

TEST_F(CommandLineTest, SavingHoldsTheFolderFromReadingToWriting) {
    // The window has the folder: said before anything is fetched.
    {
        // Holds the data folder's instance lock as the window does; a --save run must then refuse
        // before any request, in the session's language.
        tallvik::platform::TInstanceLock window(dir.string());
        ASSERT_TRUE(window.Held());
        int before = simulator.RequestCount();
        Result r =
            RunProgram({"--report", "--refresh", "--save", "--players", ini}, simulator.BaseUrl());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Tallvik kjører med"), std::string::npos) << r.err;
        // In an English session, in English.
        Result english = RunProgram({"--report", "--save", "--players", ini}, simulator.BaseUrl(),
                                    {"LANG=en_GB.UTF-8"});
        EXPECT_NE(english.err.find("Tallvik is running with"), std::string::npos) << english.err;
        // An unchanged request count shows both refusals came before anything was fetched.
        EXPECT_EQ(simulator.RequestCount(), before);
        // Reading needs no lock: the report and the history work beside the window.
        EXPECT_EQ(
            RunProgram({"--report", "--refresh", "--players", ini}, simulator.BaseUrl()).status, 0);
        EXPECT_EQ(
            RunProgram({"--history", "45298761", "--players", ini}, simulator.BaseUrl()).status, 0);
    }
    // While a slow refresh runs, nobody else can take the folder (and change the file).
    simulator.InjectFault({tallvik::tools::TServiceSimulator::FaultKind::Delay, 1500, "/ASP/", 3});
    int started = simulator.RequestCount();
    auto run = std::async(std::launch::async, [&] {
        return RunProgram({"--report", "--refresh", "--save", "--players", ini},
                          simulator.BaseUrl());
    });
    // Polls for up to 100 × 20 ms = 2 s until the run's first request arrives, which shows it is
    // already holding the folder.
    for (int i = 0; i < 100 && simulator.RequestCount() == started; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A second lock on the same folder fails while the running save holds it.
    EXPECT_FALSE(tallvik::platform::TInstanceLock(dir.string()).Held());
    EXPECT_EQ(run.get().status, 0);
    // A new account: the folder is made, with the owner's rights alone, and the file saved.
    std::filesystem::path fresh = dir / "config" / "Tallvik";
    // With TALLVIK_DATA_DIR and no --players, the program creates the missing folders and saves
    // Players.ini inside them.
    Result first = RunProgram({"--report", "--refresh", "--save"}, simulator.BaseUrl(),
                              {"TALLVIK_DATA_DIR=" + fresh.string()});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(std::filesystem::exists(fresh / "Players.ini"));
    // Masking with perms::all keeps the nine permission bits, which must equal owner_all: no
    // rights for the group or others.
    EXPECT_EQ(std::filesystem::status(fresh).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(CommandLineTest, ServiceTextCannotActOnTheTerminal) {
    // A second simulator reads its players from this folder, with one record changed.
    std::filesystem::path players = dir / "players";
    std::filesystem::create_directories(players);
    std::ifstream source(std::string(TALLVIK_SIMULATOR_PLAYERS) + "/45300002.txt",
                         std::ios::binary);
    std::string fixture(std::istreambuf_iterator<char>(source), {});
    std::size_t nick = fixture.find("nick=");
    // Replaces the nick with one holding terminal control bytes: ESC, BEL and a single 0x9B byte.
    fixture.replace(nick, fixture.find('\n', nick) - nick,
                    "nick=Kar\x1B]0;owned\x07\x9B"
                    "2J");
    std::ofstream(players / "45300002.txt", std::ios::binary) << fixture;
    tallvik::tools::TServiceSimulator hostile{players.string()};
    ASSERT_GT(hostile.Start(), 0);
    // Only the changed player is followed, so the report shows its nick.
    std::ofstream(ini, std::ios::binary | std::ios::trunc)
        << "[settings]\r\nMainID=45300002\r\n[45300002]\r\n";
    for (const char* format : {"text", "csv"}) {
        Result r = RunProgram({"--report", "--refresh", "--format", format, "--players", ini},
                              hostile.BaseUrl());
        EXPECT_EQ(r.status, 0) << r.err;
        // Each control byte is printed as ? while the printable text stays, which turns ESC, BEL
        // and 0x9B into the three ? shown here.
        EXPECT_NE(r.out.find("Kar?]0;owned??2J"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
        // \xC2\x9B is the UTF-8 form of the 0x9B control, so converting Latin-1 to UTF-8 must not
        // let it through either.
        EXPECT_EQ(r.out.find("\xC2\x9B"), std::string::npos);
    }
}
