/*
 * Runs the program without its window. Run parses the arguments with QCommandLineParser, refuses
 * options that do not go together, and hands off to one command: History, Career or Servers here,
 * Sessions or Week in TSessionCommands, or else the followed-players report, which it builds
 * itself. Each command resolves its Players.ini (the --players file, or the user's own), reads
 * what it needs, prints to standard output and says problems on standard error. Status 2 is given
 * for bad arguments or a --players file that cannot be read, and 1 for a failing file, history,
 * network request or save. The report may first refresh the players from the stats services,
 * recording each in the history, and with --save it locks the folder before reading and writes the
 * file back after printing.
 */
#include "app/TCommandLine.h"

#include "app/CommandLineSupport.h"
#include "app/TSessionCommands.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"
#include "platform/DataFolder.h"
#include "platform/SystemLocale.h"
#include "platform/THttpClient.h"
#include "platform/TInstanceLock.h"
#include "platform/TSystemCollator.h"
#include "presentation/CareerReport.h"
#include "presentation/HistoryFigures.h"
#include "presentation/Language.h"
#include "presentation/PlayerActions.h"
#include "presentation/PlayerReport.h"
#include "presentation/ServerReport.h"
#include "presentation/TServerTable.h"
#include "presentation/TSession.h"
#include "service/Endpoints.h"
#include "service/TCareerFetch.h"
#include "service/TPlayerPrefetch.h"
#include "service/TServerList.h"
#include "service/TStatsClients.h"
#include "storage/THistory.h"
#include "storage/TSettingsFile.h"
#include "ui/TLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace tallvik {

namespace {

// The folder that holds the file, also for a relative path.
std::string FolderOf(const std::string& path) {
    // std::filesystem::absolute can fail; the error_code form reports that instead of throwing,
    // and then the path is used as given. So "Players.ini" run from /home/u/x gives "/home/u/x",
    // but if it cannot be made absolute it gives "", the parent of a bare name.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).parent_path().string();
}

// "[#####     ] 5/10" on one line of standard error, when that is a terminal.
void Progress(int done, int total) {
    // Only a terminal gets the bar, so standard error that is piped or redirected carries no
    // carriage returns. A total of 0 returns here, before it could be divided by.
    if (isatty(STDERR_FILENO) == 0 || total <= 0) {
        return;
    }
    const int width = 30;
    // Integer scaling: 5 of 10 gives 5 * 30 / 10 = 15 '#' and 15 spaces. The leading "\r" makes
    // each call overwrite the line the last one drew.
    int filled = done * width / total;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), done, total);
    // Ends the bar's line once it is full, so that later messages start on a line of their own.
    if (done == total) {
        std::fprintf(stderr, "\n");
    }
}

} // namespace

int TCommandLine::History(const std::string& pid, const std::string& since,
                          const std::string& format, std::string path) {
    // The format is checked first, so a mistyped value gives 2 before the time or the file is
    // looked at. History has only csv and json, not text.
    if (format != "csv" && format != "json") {
        Error(Fill(Tr("TCommandLine", "ukjent format «%1» for historikken; csv eller json"),
                   {format}));
        return 2;
    }
    std::optional<std::int64_t> from = SinceOrSay(since);
    if (!from) {
        return 2;
    }
    if (!SettingsPathOf(path)) {
        return 2;
    }
    std::string network;
    try {
        // The network the player is filed under in that Players.ini. The history keys its
        // snapshots by both pid and network.
        network = TSettingsFile(path).NetworkOf(pid);
    } catch (const std::exception& e) {
        Error(e.what());
        return 1;
    }
    // The history file is found from the settings path. When none is there, the status is 1, not
    // 2, because the arguments themselves were fine. The error_code form of exists gives false on
    // an error rather than throwing.
    std::string historyPath = HistoryPathFor(path);
    std::error_code missing;
    if (!std::filesystem::exists(historyPath, missing)) {
        Error(Fill(Tr("TCommandLine", "ingen historikk ved siden av %1"), {path}));
        return 1;
    }
    std::unique_ptr<THistory> history = THistory::Open(historyPath);
    std::vector<THistory::Snapshot> series;
    bool known = false;
    // A span count of 0 means the player has no snapshots at all, and then the series is never
    // read. When no --since was given, from is the smallest int64, so the whole series comes back.
    if (history->Available()) {
        known = history->SpanOf(pid, network).count > 0;
        if (known) {
            series = history->Series(pid, network, *from);
        }
    }
    // A history that could not be read whole says so, rather than list part of it.
    if (!history->Available()) {
        Error(history->Problem());
        return 1;
    }
    if (!known) {
        Error(Fill(Tr("TCommandLine", "spiller %1 er ikke i historikken ved siden av %2"),
                   {pid, path}));
        return 1;
    }
    std::size_t leftOut = 0;
    // HistoryExport writes JSON when asked and CSV otherwise, and counts in leftOut the snapshots
    // it could not print. The rest are still printed, with a warning, and the status stays 0.
    std::fputs(HistoryExport(series, format == "json", &leftOut).c_str(), stdout);
    if (leftOut > 0) {
        Error(
            Fill(Tr("TCommandLine", "%1 måling(er) med en tid ingen kalender kan vise ble utelatt"),
                 {std::to_string(leftOut)}));
    }
    return 0;
}

int TCommandLine::Career(const std::string& pid, const std::string& formatName, std::string path) {
    std::optional<TReportFormat> format = ReportFormatOf(formatName);
    if (!format) {
        Error(Fill(Tr("TCommandLine", "ukjent format «%1»; text, csv eller json"), {formatName}));
        return 2;
    }
    // The locale comes from the chosen language and the system's settings. It decides whether pid
    // reads as a number and is handed to the player data.
    TLocale locale = LocaleForLanguage(CurrentLanguage(), platform::ReadSystemLocale());
    if (!IsNumberText(pid, locale)) {
        Error(Fill(Tr("TCommandLine", "«%1» er ingen spiller-id"), {pid}));
        return 2;
    }
    if (!SettingsPathOf(path)) {
        return 2;
    }
    // A default TSettings is replaced by the file's own values; LoadPlayers fills data with the
    // followed players, which gives FindPlayer below its answer.
    TdmPlayerData data(locale);
    TSettings settings;
    try {
        TSettingsFile file(path);
        settings = file.LoadPlayers(data);
    } catch (const std::exception& e) {
        Error(e.what());
        return 1;
    }
    // A player not followed is asked on the default network, as the window would add it.
    TPlayer* player = data.FindPlayer(pid);
    if (player == nullptr) {
        player = &data.AddPlayer(pid, "", "", "", "", "", "", -1);
    }
    // A player with no network of its own uses the network set for the whole file, as the report
    // and the refresh do.
    std::string network = player->Network.empty() ? settings.Network : player->Network;
    TStatsClients::Options options = TStatsClients::DefaultOptions();
    // Stats clients use the file's custom URL and headers on top of the defaults, so the command
    // asks the same services the window is configured for.
    options.custom = {settings.CustomUrl, settings.CustomHeaders};
    TStatsClients clients(options);
    // The figures (for the rank and the points) and the career, all at once.
    TPlayerPrefetch prefetch(settings.MaxRequests);
    TCareerFetch careers(settings.MaxRequests);
    std::vector<TCareerFetch::Result> career;
    // The career is fetched on a second thread while this one prefetches the player's replies. The
    // join comes before career is read, because the lambda writes it by reference.
    std::thread fetchCareer([&] {
        career = careers.Fetch({{pid, clients.Network(network)}},
                               static_cast<std::int64_t>(std::time(nullptr)));
    });
    prefetch.Fetch({{pid, &clients.For(network)}});
    fetchCareer.join();
    try {
        TPHPData& client = clients.For(network);
        // FillPlayer turns the prefetched replies into the player's figures in data, which
        // CareerReport reads next to the career. A reply that cannot be used throws and gives
        // status 1.
        client.FillPlayer(data, pid, client.PlayerRepliesFrom(pid, prefetch.RepliesOf(pid)).get());
    } catch (const std::exception& e) {
        Error(e.what());
        return 1;
    }
    // An empty result gets a generic message; otherwise the result's own problem text is shown
    // when it carries no career.
    if (career.empty() || !career[0].career) {
        Error(career.empty() ? Tr("TCommandLine", "ingen karriere") : career[0].problem);
        return 1;
    }
    std::fputs(CareerReport(*player, *career[0].career, data, *format).c_str(), stdout);
    return 0;
}

int TCommandLine::Servers(const std::string& filterText, bool friends,
                          const std::string& formatName, std::string path) {
    std::optional<TReportFormat> format = ReportFormatOf(formatName);
    if (!format) {
        Error(Fill(Tr("TCommandLine", "ukjent format «%1»; text, csv eller json"), {formatName}));
        return 2;
    }
    if (!SettingsPathOf(path)) {
        return 2;
    }
    // The followed players (to name the friends on each server) and the favourites.
    TdmPlayerData data(LocaleForLanguage(CurrentLanguage(), platform::ReadSystemLocale()));
    TSettings settings;
    try {
        TSettingsFile file(path);
        // A Players.ini that does not exist is no error here. The default TSettings is kept, with
        // no favourites, and no players are followed.
        if (file.Existed()) {
            settings = file.LoadPlayers(data);
        }
    } catch (const std::exception& e) {
        Error(e.what());
        return 1;
    }
    platform::THttpClient http;
    // All pages share a single 90-second deadline. Each request gets what remains as its timeout,
    // so 85.5 s in, a page gets 4500 ms. Once it is spent, fetch returns nothing without asking.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    FetchPage fetch = [&http, deadline](const std::string& url) -> std::optional<std::string> {
        long left = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          deadline - std::chrono::steady_clock::now())
                                          .count());
        if (left <= 0) {
            return std::nullopt;
        }
        platform::THttpClient::Response page = http.Get(url, left).get();
        // A reply that is not OK counts the same as a timeout: no page.
        return page.Ok() ? std::optional<std::string>(std::move(page.body)) : std::nullopt;
    };
    // nullopt means no list came at all, which gives status 1 and no output. A list that came only
    // in part is marked not complete, and is still printed below.
    std::optional<TLiveList> list = TServerList(ServerListUrl()).FetchAll(fetch, deadline);
    if (!list) {
        Error(Fill(Tr("TCommandLine", "serverlisten kunne ikke hentes fra %1"), {ServerListUrl()}));
        return 1;
    }
    TServerTable table;
    table.SetFavourites(settings.FavouriteServers);
    TServerFilter filter;
    filter.text = Utf8ToLatin1(filterText);
    filter.withFriends = friends;
    table.SetFilter(filter);
    // Favourites and the filter are set before the list is handed in. data goes with it so that
    // the followed players can be matched to each server.
    table.SetList(std::move(list->servers), data);
    std::fputs(ServerReport(table, *format).c_str(), stdout);
    // The partial list has already been printed; the status is 1 so that a script can tell it was
    // incomplete.
    if (!list->complete) {
        Error(Tr("TCommandLine", "bare en del av serverlisten kom; det som kom, skrives ut"));
        return 1;
    }
    return 0;
}

// argv[0] is skipped. Only arguments that begin with "--", or are exactly "-h" or "-v", count, so
// "/btnsave" and other single-dash words still start the window.
bool TCommandLine::Wanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0 || std::strcmp(argv[i], "-h") == 0 ||
            std::strcmp(argv[i], "-v") == 0) {
            return true;
        }
    }
    return false;
}

int TCommandLine::Run(int argc, char** argv) {
    // A QCoreApplication, not a QApplication: arguments() and translate need one, but no display
    // does.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tallvik");
    QCoreApplication::setApplicationVersion(TALLVIK_VERSION);
    // The language is installed before the options are built, so their help texts are translated.
    InstallLanguage(ChooseLanguage("", SystemLocaleName()));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "TCommandLine", "Tallvik: statistikk for Battlefield 2-spillerne du følger."));
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption report(
        "report", QCoreApplication::translate("TCommandLine",
                                              "Skriv ut spillerne slik rutenettet viser dem."));
    QCommandLineOption refresh(
        "refresh", QCoreApplication::translate(
                       "TCommandLine", "Oppdater spillerne fra statistikktjenesten først."));
    QCommandLineOption save(
        "save", QCoreApplication::translate(
                    "TCommandLine", "Lagre de oppdaterte tallene i Players.ini, som ved avslutt."));
    // Unset, --format reads "text". History checks isSet instead, because text is not one of its
    // formats.
    QCommandLineOption format(
        "format", QCoreApplication::translate("TCommandLine", "Utskriften: text, csv eller json."),
        "text|csv|json", "text");
    QCommandLineOption sort(
        "sort",
        QCoreApplication::translate("TCommandLine",
                                    "Sorter etter en kolonne (navnet eller nummeret fra 1)."),
        "COLUMN");
    QCommandLineOption players(
        "players", QCoreApplication::translate("TCommandLine", "En annen Players.ini."), "FILE");
    QCommandLineOption history(
        "history",
        QCoreApplication::translate("TCommandLine",
                                    "Skriv ut historikken til en spiller: en linje per måling."),
        "PID");
    QCommandLineOption since(
        "since",
        QCoreApplication::translate("TCommandLine",
                                    "Historikken fra: 30d, 12h, 2w, 1y eller en dato 2026-11-01."),
        "WHEN");
    QCommandLineOption career(
        "career",
        QCoreApplication::translate(
            "TCommandLine", "Skriv ut karrieren til en spiller: grad, neste grad, utmerkelser."),
        "PID");
    QCommandLineOption servers(
        "servers", QCoreApplication::translate(
                       "TCommandLine", "Skriv ut serverlisten med vennene på hver server."));
    QCommandLineOption filterOption(
        "filter",
        QCoreApplication::translate("TCommandLine", "Bare servere med teksten i navn eller kart."),
        "TEXT");
    QCommandLineOption friendsOption(
        "friends",
        QCoreApplication::translate("TCommandLine", "Bare servere med spillere du følger."));
    QCommandLineOption sessions(
        "sessions",
        QCoreApplication::translate(
            "TCommandLine",
            "Skriv ut øktene til en spiller: når, hvor lenge, poeng, K/D, nyeste først."),
        "PID");
    QCommandLineOption week(
        "week", QCoreApplication::translate(
                    "TCommandLine", "Skriv ut uken: spillerne etter poeng de siste sju døgnene."));
    parser.addOptions({report, refresh, save, format, sort, players, history, since, career,
                       servers, filterOption, friendsOption, sessions, week});
    // Unknown options or missing values are reported with the parser's own text and status 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        Error(parser.errorText().toStdString());
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toUtf8().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("tallvik %s\n", TALLVIK_VERSION);
        return 0;
    }
    // isSet gives bools, which add up as 0 or 1 each; naming two commands gives 2, which is
    // refused.
    if (int asked = parser.isSet(history) + parser.isSet(report) + parser.isSet(career) +
                    parser.isSet(servers) + parser.isSet(sessions) + parser.isSet(week);
        asked > 1) {
        Error(Tr("TCommandLine",
                 "--report, --history, --career, --servers, --sessions og --week går ikke "
                 "sammen; bruk én av dem"));
        return 2;
    }
    if ((parser.isSet(filterOption) || parser.isSet(friendsOption)) && !parser.isSet(servers)) {
        Error(Tr("TCommandLine", "--filter og --friends hører til --servers"));
        return 2;
    }
    // Each command refuses positional arguments and the options that belong to others, before any
    // file is read.
    if (parser.isSet(servers)) {
        if (!parser.positionalArguments().isEmpty() || parser.isSet(since) ||
            parser.isSet(refresh) || parser.isSet(save) || parser.isSet(sort)) {
            Error(Tr("TCommandLine",
                     "--servers tar bare --filter, --friends, --format og --players"));
            return 2;
        }
        return Servers(parser.value(filterOption).toStdString(), parser.isSet(friendsOption),
                       parser.value(format).toStdString(),
                       parser.isSet(players) ? parser.value(players).toStdString() : "");
    }
    // Both --sessions and --week are caught earlier by the count check. --week also refuses
    // --since, which is why others leaves it out.
    if (parser.isSet(sessions) || parser.isSet(week)) {
        bool others = !parser.positionalArguments().isEmpty() || parser.isSet(refresh) ||
                      parser.isSet(save) || parser.isSet(sort);
        if (parser.isSet(week) && (others || parser.isSet(since))) {
            Error(Tr("TCommandLine", "--week tar bare --format og --players"));
            return 2;
        }
        if (others) {
            Error(Tr("TCommandLine", "--sessions tar bare --since, --format og --players"));
            return 2;
        }
        std::string file = parser.isSet(players) ? parser.value(players).toStdString() : "";
        if (parser.isSet(week)) {
            return TSessionCommands::Week(parser.value(format).toStdString(), file);
        }
        return TSessionCommands::Sessions(parser.value(sessions).toStdString(),
                                          parser.isSet(since) ? parser.value(since).toStdString()
                                                              : "",
                                          parser.value(format).toStdString(), file);
    }
    if (parser.isSet(career)) {
        if (!parser.positionalArguments().isEmpty() || parser.isSet(since) ||
            parser.isSet(refresh) || parser.isSet(save) || parser.isSet(sort)) {
            Error(Tr("TCommandLine", "--career tar bare --format og --players"));
            return 2;
        }
        return Career(parser.value(career).toStdString(), parser.value(format).toStdString(),
                      parser.isSet(players) ? parser.value(players).toStdString() : "");
    }
    // --history with stray arguments does not run; it falls through to the "nothing to do" error
    // below.
    if (parser.isSet(history) && parser.positionalArguments().isEmpty()) {
        return History(parser.value(history).toStdString(),
                       parser.isSet(since) ? parser.value(since).toStdString() : "",
                       parser.isSet(format) ? parser.value(format).toStdString() : "csv",
                       parser.isSet(players) ? parser.value(players).toStdString() : "");
    }
    // This point is reached only for --report. Stray arguments, or --since without a command that
    // takes it, are refused.
    if (!parser.isSet(report) || !parser.positionalArguments().isEmpty() || parser.isSet(history) ||
        parser.isSet(since)) {
        Error(Tr("TCommandLine", "ingenting å gjøre; se tallvik --help"));
        return 2;
    }
    std::optional<TReportFormat> reportFormat = ReportFormatOf(parser.value(format).toStdString());
    if (!reportFormat) {
        Error(Fill(Tr("TCommandLine", "ukjent format «%1»; text, csv eller json"),
                   {parser.value(format).toStdString()}));
        return 2;
    }
    std::optional<int> sortColumn;
    if (parser.isSet(sort)) {
        // The column is looked up from its Latin-1 name, or from its number counting from 1.
        sortColumn = ReportColumnOf(parser.value(sort).toLatin1().toStdString());
        if (!sortColumn) {
            Error(Fill(Tr("TCommandLine", "ukjent kolonne «%1»"),
                       {parser.value(sort).toStdString()}));
            return 2;
        }
    }
    // Only a --players file is checked first. The user's own file may not exist yet, and a refresh
    // then follows the built-in player alone.
    std::string path =
        parser.isSet(players) ? parser.value(players).toStdString() : platform::SettingsFilePath();
    if (std::string problem = parser.isSet(players) ? PathProblem(path) : ""; !problem.empty()) {
        Error(problem);
        return 2;
    }
    // Saving: the folder is this run's from before the file is read until it is written, so
    // nothing the window (or another run) changes meanwhile is lost; when the window has it,
    // that is said before any refresh.
    std::optional<platform::TInstanceLock> lock;
    if (parser.isSet(save)) {
        std::string folder = FolderOf(path);
        // The lock sits in the optional until Run returns, covering the read, the refresh and the
        // save.
        lock.emplace(folder);
        // Another holder stops the run with status 1 before anything is read or fetched.
        if (lock->State() == platform::TInstanceLock::TState::HeldByOther) {
            Error(Fill(Tr("TCommandLine", "Tallvik kjører med %1; ingenting ble lagret"), {path}));
            return 1;
        }
        if (lock->State() == platform::TInstanceLock::TState::Unusable) {
            Error(Fill(Tr("TCommandLine", "kan ikke bruke mappen %1 (%2); ingenting ble lagret"),
                       {folder, lock->Reason()}));
            return 1;
        }
    }

    TLocale locale = LocaleForLanguage(CurrentLanguage(), platform::ReadSystemLocale());
    // The session holds the data, the settings file and the settings, so that OpenHistory and
    // Remember work on exactly what is printed and saved.
    TSession session;
    session.data = std::make_unique<TdmPlayerData>(locale);
    TdmPlayerData& data = *session.data;
    data.SetCollator(std::make_shared<platform::TSystemCollator>(locale.collation));
    std::unique_ptr<TSettingsFile>& file = session.settingsFile;
    TSettings& settings = session.settings;
    try {
        file = std::make_unique<TSettingsFile>(path);
        settings = file->LoadPlayers(data);
    } catch (const std::exception& e) {
        Error(e.what());
        return 1;
    }

    // Counts failed players and history problems; the report is still printed, but the status
    // becomes 1.
    int failed = 0;
    if (parser.isSet(refresh)) {
        TStatsClients::Options options = TStatsClients::DefaultOptions();
        options.custom = {settings.CustomUrl, settings.CustomHeaders};
        TStatsClients clients(options);
        // The players are refreshed in the file's order of sections, which is the order they are
        // filled in.
        std::vector<std::string> ids = PlayerSections(file->Document(), locale);
        if (!file->Existed()) {
            ids = {settings.MainID}; // a first run follows the built-in player alone
        }
        // Every reply at once, then each player filled in the list's order.
        auto clientOf = [&](const TPlayer& player) -> TPHPData& {
            return clients.For(player.Network.empty() ? settings.Network : player.Network);
        };
        // Only ids found in the loaded data are prefetched; an id that is not found is skipped but
        // still counted in the progress bar.
        std::vector<TPlayerPrefetch::Player> wanted;
        for (const std::string& id : ids) {
            if (const TPlayer* player = data.FindPlayer(id)) {
                wanted.push_back({id, &clientOf(*player)});
            }
        }
        // The empty bar is drawn before the network is used, so a slow first reply shows as 0/N.
        Progress(0, static_cast<int>(ids.size()));
        TPlayerPrefetch prefetch(settings.MaxRequests);
        // Every refresh is remembered, as the window's are; a history that cannot be used is
        // said, not skipped in silence.
        session.OpenHistory();
        // An unusable history is said and counted, but the refresh still goes on.
        if (session.history && !session.history->Available()) {
            Error(session.history->Problem());
            ++failed;
        }
        // Every reply is fetched first, with at most MaxRequests at once; then the loop fills each
        // player in. One player's failure is said and counted, and the rest continue.
        prefetch.Fetch(wanted);
        int done = 0;
        for (const std::string& id : ids) {
            if (const TPlayer* player = data.FindPlayer(id)) {
                try {
                    TPHPData& client = clientOf(*player);
                    client.FillPlayer(data, id,
                                      client.PlayerRepliesFrom(id, prefetch.RepliesOf(id)).get());
                    // The player is handed to the history only once it has been filled; that is
                    // written at the Flush below.
                    session.Remember(*player);
                } catch (const std::exception& e) {
                    Error(e.what());
                    ++failed;
                }
            }
            // Advanced once per id, found or not, so the bar reaches its total and ends its line.
            Progress(++done, static_cast<int>(ids.size()));
        }
        // What was handed to the history is written now; a write that failed is said.
        if (session.history && session.history->Available()) {
            // The write happens only when the history is still usable. A failed write turns
            // Available false, and that is caught just after.
            session.history->Flush();
            if (!session.history->Available()) {
                Error(session.history->Problem());
                ++failed;
            }
        }
    }
    if (sortColumn) {
        // The direction comes from NextSortAscending for that column, as data keeps it.
        data.SortPlayers(*sortColumn, data.NextSortAscending(*sortColumn));
    }
    std::fputs(PlayerReport(data, file.get(), settings.MainID, *reportFormat).c_str(), stdout);
    // The report is flushed before the save, so it is out in full even when the save fails and
    // says so on standard error.
    std::fflush(stdout);

    if (parser.isSet(save)) {
        try {
            // Saving comes after the refresh and the report; a failure here gives 1 even when
            // every player was fetched.
            file->SaveSettings(data, settings);
        } catch (const std::exception& e) {
            Error(e.what());
            return 1;
        }
    }
    // Status 1 when any player or the history failed, even though the report was printed in full.
    return failed > 0 ? 1 : 0;
}

} // namespace tallvik
