#pragma once

// What the window suites share: the service simulator and one statistics client for the whole
// process (the engine is started once per process), the error reports collected instead of
// shown, a desktop that records what the window asks, and the window's parts by name.

#include "service/THomeSite.h"
#include "service/TStatsClients.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/TGridHover.h"
#include "ui/TListActions.h"
#include "ui/TMessageBar.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPlayerPasses.h"
#include "ui/TPresenceActions.h"
#include "ui/TProgressBar.h"
#include "ui/TQtDesktop.h"
#include "ui/TToolGroup.h"
#include "ui/TToolStrip.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tallvik::test {

struct SimulatedService {
    tools::TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    std::unique_ptr<TStatsClients> clients;
    std::vector<TErrorReport> reports;

    // Starts both and collects the error reports; false when the simulator cannot listen.
    bool Start(long totalTimeoutMs = 5000) {
        if (simulator.Start() <= 0) {
            return false;
        }
        TStatsClients::Options options = TStatsClients::DefaultOptions();
        options.addressOverride = simulator.BaseUrl();
        options.engine.connectTimeoutMs = 2000;
        options.engine.totalTimeoutMs = totalTimeoutMs;
        clients = std::make_unique<TStatsClients>(options);
        SetErrorReportHandler([this](const TErrorReport& report) { reports.push_back(report); });
        return clients->EngineError().empty();
    }
    ~SimulatedService() { SetErrorReportHandler({}); }
};

// The desktop of the tests: questions and messages are recorded (questions answered with
// `answer`), addresses recorded instead of opened; each of the others can be replaced, and
// otherwise is the real one (the dialogs, the game in the Wine prefix).
class TRecordingDesktop : public TQtDesktop {
public:
    std::vector<QString> messages;
    std::vector<std::string> opened;
    bool answer = true;

    std::function<bool(const QString&)> confirm = [this](const QString& q) {
        messages.push_back(q);
        return answer;
    };
    std::function<void(const QString&)> inform = [this](const QString& m) {
        messages.push_back(m);
    };
    std::function<bool(const std::string&)> openAddress = [this](const std::string& a) {
        opened.push_back(a);
        return true;
    };
    std::function<std::optional<std::string>()> askForPlayers;
    std::function<bool(TLoginValues&)> askLogin;
    std::function<platform::TGameInstall()> findGame;
    std::function<bool(const platform::TGameInstall&, const std::vector<std::string>&)> startGame;
    std::function<void(const std::string&)> showNews;
    std::function<bool()> askDownload;

    bool Confirm(QWidget*, const QString& question) override { return confirm(question); }
    void Inform(QWidget*, const QString& message) override { inform(message); }
    bool OpenAddress(const std::string& address) override { return openAddress(address); }
    platform::TGameInstall FindGame() override {
        return findGame ? findGame() : TQtDesktop::FindGame();
    }
    bool StartGame(const platform::TGameInstall& game,
                   const std::vector<std::string>& arguments) override {
        return startGame ? startGame(game, arguments) : TQtDesktop::StartGame(game, arguments);
    }
    std::string chosenNetwork;  // what the add-player dialog answers; empty: the default
    std::string offeredNetwork; // what it was offered
    std::optional<std::string> AskForPlayers(QWidget* over, std::string& network) override {
        offeredNetwork = network;
        if (!askForPlayers) {
            return TQtDesktop::AskForPlayers(over, network);
        }
        if (!chosenNetwork.empty()) {
            network = chosenNetwork;
        }
        return askForPlayers();
    }
    // The network asked for a player to follow: the question recorded, the answer the test's
    // (cancelled when none is set).
    std::vector<QString> networkAsked;
    std::optional<std::string> networkAnswer;
    bool AskNetwork(QWidget*, const QString& question, std::string& network) override {
        networkAsked.push_back(question);
        if (!networkAnswer) {
            return false;
        }
        network = *networkAnswer;
        return true;
    }
    // The server password asked for: the server's name recorded, the answer the test's.
    std::vector<std::string> serverPasswordAsked;
    std::optional<std::string> serverPassword;
    std::optional<std::string> AskServerPassword(QWidget*, const std::string& serverName) override {
        serverPasswordAsked.push_back(serverName);
        return serverPassword;
    }
    bool AskLogin(QWidget* over, TLoginValues& values) override {
        return askLogin ? askLogin(values) : TQtDesktop::AskLogin(over, values);
    }
    void ShowNews(QWidget* over, const std::string& news) override {
        showNews ? showNews(news) : TQtDesktop::ShowNews(over, news);
    }
    bool AskDownload(QWidget* over) override {
        return askDownload ? askDownload() : TQtDesktop::AskDownload(over);
    }
    // The setup dialog answers what the test says; the greeting is put off unless told.
    std::function<bool(TSettings&)> askSetup;
    std::function<std::optional<std::string>(std::string& network)> askWhoYouAre;
    bool AskSetup(QWidget* over, TSettings& settings) override {
        return askSetup ? askSetup(settings) : TQtDesktop::AskSetup(over, settings);
    }
    // Or the whole answer, the custom network's address included.
    std::function<bool(TWelcomeAnswer&)> askWelcome;
    bool AskWhoYouAre(QWidget*, TWelcomeAnswer& answer) override {
        if (askWelcome) {
            return askWelcome(answer);
        }
        std::optional<std::string> who = askWhoYouAre ? askWhoYouAre(answer.network) : std::nullopt;
        answer.who = who.value_or("");
        return who.has_value();
    }
    // The file a save asks for; empty: cancelled.
    QString saveFile;
    QString AskSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return saveFile;
    }
    // The test's secret store: a map, and whether it answers at all.
    bool secretsAnswer = false;
    std::map<std::string, std::string> secrets;
    TSecret ReadSecret(const std::string& key) override {
        if (!secretsAnswer) {
            return {};
        }
        auto found = secrets.find(key);
        return {true, found == secrets.end() ? std::string() : found->second};
    }
    bool WriteSecret(const std::string& key, const std::string& value) override {
        if (!secretsAnswer) {
            return false;
        }
        if (value.empty()) {
            secrets.erase(key);
        } else {
            secrets[key] = value;
        }
        return true;
    }
    // Whether the test's desktop has a tray.
    bool trayAvailable = false;
    bool TrayAvailable() override { return trayAvailable; }
    // Notifications are recorded, "title|text".
    std::vector<QString> notifications;
    std::vector<QStringList> notificationActions;
    std::vector<std::function<void(const QString&)>> notificationHandlers;
    void Notify(QWidget*, const TDesktopNotice& notice,
                std::function<void(const QString&)> onAction) override {
        notifications.push_back(notice.title + "|" + notice.body);
        notificationActions.push_back(notice.actions);
        notificationHandlers.push_back(std::move(onAction));
    }
};

// What every window suite holds: the simulator and its statistics clients, the recording
// desktop, a folder of its own for Players.ini and the window under test. A suite derives from
// it after QObject and makes dir anew in init().
struct TWindowSuite {
    SimulatedService service;
    TRecordingDesktop desktop;
    tools::TServiceSimulator& simulator = service.simulator;
    std::vector<TErrorReport>& reports = service.reports;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TlocTallvik> window;

    std::string IniPath() const { return dir->filePath("Players.ini").toStdString(); }
    // Each test anew: its own folder, no faults, no reports or notifications left over.
    void Fresh() {
        dir = std::make_unique<QTemporaryDir>();
        reports.clear();
        simulator.ClearFaults();
        desktop.notifications.clear();
        desktop.notificationActions.clear();
        desktop.notificationHandlers.clear();
    }
    // The window of a test closed without its exit save.
    void CloseWindow() {
        if (window) {
            window->Session().saveOnExit = false;
            window->close();
            window.reset();
        }
    }
    // The window's options on that file against the simulator (every site the simulator's).
    TStartOptions Options(bool saveButton = false,
                          TLocale locale = TLocale::WithDecimalComma()) const {
        return {saveButton,
                IniPath(),
                locale,
                std::make_shared<THomeSite>("1.0.0.0"),
                simulator.BaseUrl(),
                "http://bf2s.com",
                simulator.BaseUrl()};
    }
};

// A main window on that Players.ini against the simulator (statistics, server browser and live
// list alike), the desktop the test's.
inline std::unique_ptr<TlocTallvik> SimulatedWindow(SimulatedService& service, TDesktop& desktop,
                                                    const std::string& path) {
    std::string url = service.simulator.BaseUrl();
    return std::make_unique<TlocTallvik>(*service.clients,
                                         TStartOptions{false, path, TLocale::WithDecimalComma(),
                                                       std::make_shared<THomeSite>("1.0.0.0"), url,
                                                       "http://bf2s.com", url},
                                         desktop);
}

// The whole start-up: what runs at once, then what runs once the window is up (the main
// player's fetch, the version check). A start-up that stopped early returns at once.
inline void StartUp(TlocTallvik& window) {
    window.Startup();
    window.WaitForStartup();
    // The online check the start-up leaves running in the background, too.
    if (auto* presence = window.findChild<TPresenceActions*>()) {
        QTRY_VERIFY_WITH_TIMEOUT(!presence->CheckingInBackground(), 10000);
    }
}
// Until the check in the background (after a start or a pass) has ended.
inline void Settle(TlocTallvik& window) {
    QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<TPresenceActions*>()->CheckingInBackground(), 10000);
}

// The window's parts, found as a user's tools would find them: by type and name.
inline TdmPlayerData* Data(TlocTallvik& w) {
    return w.Session().data.get();
}
inline TPlayerGrid* Grid(TlocTallvik& w) {
    return w.findChild<TPlayerGrid*>();
}
inline TPlayerDetails* Details(TlocTallvik& w) {
    return w.findChild<TPlayerDetails*>();
}
inline TProgressBar* Progress(TlocTallvik& w) {
    return w.findChild<TProgressBar*>("progUpdate");
}
inline TToolStrip* Strip(TlocTallvik& w) {
    return w.findChild<TToolStrip*>();
}
inline QAction* Action(TlocTallvik& w, const QString& name) {
    return w.findChild<QAction*>(name);
}
inline TToolGroup* ToolGroup(TlocTallvik& w, const QString& caption) {
    return Strip(w)->ToolGroup(caption);
}
inline TPlayerPasses* Passes(TlocTallvik& w) {
    return w.findChild<TPlayerPasses*>();
}
inline TPresenceActions* Presence(TlocTallvik& w) {
    return w.findChild<TPresenceActions*>();
}
inline TListActions* List(TlocTallvik& w) {
    return w.findChild<TListActions*>();
}
inline TMessageBar* MessageBar(TlocTallvik& w) {
    return w.findChild<TMessageBar*>("messageBar");
}
// What the message bar says; empty when it is hidden.
inline QString BarText(TlocTallvik& w) {
    TMessageBar* bar = MessageBar(w);
    return bar != nullptr && !bar->isHidden() ? bar->Text() : QString();
}
inline TGridHover* Hover(TlocTallvik& w) {
    return w.findChild<TGridHover*>();
}

} // namespace tallvik::test
