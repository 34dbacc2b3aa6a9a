// The list's actions in the main window, against the service simulator (statistics and
// server-browser site) on the offscreen platform.
#include "presentation/GameLaunch.h"
#include "presentation/HistoryFigures.h"
#include "presentation/HoverHints.h"
#include "service/TPHPData.h"
#include "storage/THistory.h"
#include "ui/TChartView.h"
#include "ui/TLanguage.h"
#include "ui/dialogs/TdlgHistorikk.h"

#include "storage/TIniDocument.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/TGridMenu.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TProgressBar.h"
#include "ui/TRequestWaiter.h"
#include "ui/TSignalWatch.h"
#include "ui/TTray.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgLeggTilSpiller.h"
#include "ui/dialogs/TdlgOppsett.h"
#include <QComboBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "UiTestSupport.h"

#include <csignal>
#include <fstream>

using namespace tallvik;

namespace {
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace
using tools::TServiceSimulator;

class ActionsTest : public QObject, protected test::TWindowSuite {
    Q_OBJECT

private:
    std::vector<int> progress;
    std::vector<QString> messages;
    std::vector<std::string> opened;
    bool answer = true;

    void Start(const std::string& ini, TLocale locale = TLocale::WithDecimalComma()) {
        std::ofstream(IniPath(), std::ios::binary) << ini;
        window = std::make_unique<TlocTallvik>(*service.clients, Options(false, locale), desktop);
        desktop.confirm = [this](const QString& q) {
            messages.push_back(q);
            return answer;
        };
        desktop.inform = [this](const QString& m) { messages.push_back(m); };
        desktop.openAddress = [this](const std::string& a) {
            opened.push_back(a);
            return true;
        };
        test::StartUp(*window);
        window->show();
        QObject::connect(test::Progress(*window), &TProgressBar::valueChanged,
                         [this](int value) { progress.push_back(value); });
    }
    TdmPlayerData& Data() { return *test::Data(*window); }
    int Requests() const { return simulator.RequestCount(); }
    QAction* MenuItem(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
    QMenu* RefreshSubmenu() {
        return MenuItem(test::List(*window)->PopupGrid(), "Oppdater")->menu();
    }

    const std::string kFour = "[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n"
                              "[45300001]\r\nName=Fersk\r\n[45300002]\r\nName=Kar\r\n"
                              "[45300003]\r\nName=SF\r\n[Formstate]\r\nFlags=0\r\n";

private slots:
    void initTestCase() { QVERIFY(service.Start()); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        reports.clear();
        progress.clear();
        messages.clear();
        opened.clear();
        answer = true;
        simulator.ClearFaults();
        desktop.notifications.clear();
        desktop.notificationActions.clear();
        desktop.notificationHandlers.clear();
    }
    void cleanup() {
        InstallLanguage("nb"); // a test that failed in English leaves Norwegian behind
        CloseWindow();
    }

    void aRefreshPassStepsFromZeroToAHundred() {
        Start(kFour);
        int before = simulator.StatsRequestCount();
        QStringList captions;
        QObject::connect(test::Progress(*window), &TProgressBar::CaptionChanged,
                         [&captions](const QString& caption) {
                             if (!caption.isEmpty()) {
                                 captions << caption;
                             }
                         });
        test::Action(*window, "actRefresh")->trigger();
        QCOMPARE(progress, (std::vector<int>{0, 25, 50, 75, 100}));
        // The bar says what the pass does: waiting for the replies, then each player.
        QVERIFY2(captions.contains("Henter svar for 3 spillere \u2026"),
                 qPrintable(captions.join("|")));
        QVERIFY2(captions.contains("Oppdaterer 2 av 4: Fersk (PlayBF2)"),
                 qPrintable(captions.join("|")));
        QVERIFY(captions.last().startsWith("Oppdaterer 4 av 4: "));
        QCOMPARE(simulator.StatsRequestCount(), before + 9); // the main player at start-up
        // Who is online follows the figures: checked in the background after the pass.
        QVERIFY(test::Presence(*window)->CheckingInBackground());
        test::Settle(*window);
        for (int i = 0; i < Data().PlayerCount(); ++i) {
            QVERIFY(Data().PlayerAt(i)->Loaded);
        }
        QVERIFY(test::Progress(*window)->isHidden());
        // A second pass fetches nothing, yet runs to 100.
        progress.clear();
        test::Action(*window, "actRefresh")->trigger();
        QCOMPARE(simulator.StatsRequestCount(), before + 9);
        QCOMPARE(progress.back(), 100);
        QVERIFY(reports.empty());
    }

    void aFirstRunWithOnlyPlayerSectionsStillCountsToAHundred() {
        Start("[45298761]\r\n[45300002]\r\n[45300003]\r\n");
        test::Passes(*window)->RefreshAll();
        QCOMPARE(progress, (std::vector<int>{0, 33, 66, 100}));
    }

    void aPlayerThatFailsIsSaidAndTheOthersAreFilled() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\n[45300001]\r\n[45399999]\r\n"
              "[45300002]\r\n[45300003]\r\n");
        test::Action(*window, "actRefresh")->trigger();
        // The unknown player is named in the bar and marked on its row, without a dialog;
        // everyone after it is filled all the same.
        QVERIFY(reports.empty());
        QVERIFY2(test::BarText(*window).contains("45399999"), qPrintable(test::BarText(*window)));
        QVERIFY(!Data().FindPlayer("45399999")->FetchError.empty());
        for (const char* pid : {"45300001", "45300002", "45300003"}) {
            QVERIFY2(Data().FindPlayer(pid)->Loaded, pid);
        }
        QVERIFY(!Data().FindPlayer("45399999")->Loaded);
        // The service says the player is not there: trying again cannot help, so no offer.
        QVERIFY(test::MessageBar(*window)->findChild<QPushButton*>("btnRetry")->isHidden());
        QVERIFY(test::Progress(*window)->isHidden());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(progress.back(), 100);
    }

    void everyRefreshIsRememberedWhenTheFiguresChanged() {
        Start(kFour);
        test::Action(*window, "actRefresh")->trigger();
        // Refreshed again with the same figures: nothing new to remember.
        Data().FindPlayer("45300003")->Loaded = false;
        test::Action(*window, "actRefresh")->trigger();
        window->Session().history->Flush(); // written on the history's own thread
        auto history = THistory::Open(dir->filePath("History.sqlite").toStdString());
        QVERIFY(history->Available());
        auto series = history->Series("45300003", "playbf2");
        QCOMPARE(series.size(), std::size_t{1});
        QCOMPARE(series[0].score, 60210.0);
        QCOMPARE(history->SpanOf("45300001", "playbf2").count, 1);
    }

    void aHistoryThatCannotBeUsedIsSaidOnceAndTheProgramWorksOn() {
        // Another program's file where the history would be.
        std::ofstream(dir->filePath("History.sqlite").toStdString(), std::ios::binary)
            << "not a database at all";
        Start(kFour);
        QVERIFY(messages.empty()); // no dialog to click away
        QVERIFY2(test::BarText(*window).startsWith("Historikken er av:"),
                 qPrintable(test::BarText(*window)));
        test::Action(*window, "actRefresh")->trigger();
        QVERIFY(Data().FindPlayer("45300003")->Loaded);
        QVERIFY(messages.empty());
    }

    void afterARestartFriendsShowWhatTheHistoryLastSaw() {
        {
            auto history = THistory::Open(dir->filePath("History.sqlite").toStdString());
            THistory::Snapshot seen;
            seen.pid = "45300003";
            seen.network = "playbf2";
            seen.time = QDateTime::currentSecsSinceEpoch() - 3600;
            seen.score = 60000;
            seen.kills = 1200;
            seen.deaths = 900;
            seen.scorePerHour = 95.5;
            seen.ratio = 1.33;
            QVERIFY(history->Append(seen));
        }
        Start(kFour);
        int row = -1;
        for (int i = 0; i < Data().PlayerCount(); ++i) {
            if (Data().PlayerAt(i)->Pid == "45300003") {
                row = i;
            }
        }
        QAbstractItemModel* model = test::Grid(*window)->model();
        // Not "0" and "0,00" until the next refresh: the figures the history last saw.
        QCOMPARE(model->data(model->index(row, 2)).toString(), QString("60 000"));
        QCOMPARE(model->data(model->index(row, 3)).toString(), QString("95,50"));
        QVERIFY(model->data(model->index(row, 5)).toString().contains("1,33"));
        QVERIFY(Data().FindPlayer("45300003")->FiguresFrom > 0);
        // A refresh brings today's figures.
        test::Action(*window, "actRefresh")->trigger();
        QCOMPARE(Data().FindPlayer("45300003")->FiguresFrom, std::int64_t{0});
        QVERIFY(model->data(model->index(row, 2)).toString() != QString("60 000"));
    }

    void aReplyIsFetchedAgainOnceOnlyForServerAndConnectionFailures() {
        Start(kFour);
        // A 5xx once: fetched again, and the player is filled.
        simulator.InjectFault(
            {TServiceSimulator::FaultKind::HttpError, 503, "/ASP/getleaderboard", 1});
        window->Session().saveOnExit = false;
        test::Action(*window, "actRefresh")->trigger();
        QVERIFY(reports.empty());
        // A 404 is final: the player whose reply it was is reported.
        simulator.InjectFault(
            {TServiceSimulator::FaultKind::HttpError, 404, "/ASP/getleaderboard", 1});
        Data().FindPlayer("45300001")->Loaded = false;
        test::Action(*window, "actRefresh")->trigger();
        QVERIFY(reports.empty());
        QVERIFY2(test::BarText(*window).contains("404"), qPrintable(test::BarText(*window)));
    }
    void aPlayerDeletedDuringAPassIsSkipped() {
        Start(kFour);
        simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 300, "/ASP/", 1});
        // While the first fetch runs, the user deletes a later player.
        QTimer::singleShot(100, [this] {
            test::Grid(*window)->SelectPid("45300003");
            test::Action(*window, "actDelete")->trigger();
        });
        test::Passes(*window)->RefreshAll();
        QVERIFY(Data().FindPlayer("45300003") == nullptr);
        QVERIFY(reports.empty());
        QCOMPARE(progress.back(), 100);
    }

    void deletingPlayersWithTheQuestion() {
        Start(kFour);
        test::Grid(*window)->SelectPid("45300002");
        answer = false;
        test::Action(*window, "actDelete")->trigger();
        QCOMPARE(messages.back(), QString("Vil du slette spilleren?"));
        QVERIFY(Data().FindPlayer("45300002") != nullptr);
        answer = true;
        test::Action(*window, "actDelete")->trigger();
        QVERIFY(Data().FindPlayer("45300002") == nullptr);
        QVERIFY(!window->Session().settingsFile->Document().SectionExists("45300002"));
        QCOMPARE(RefreshSubmenu()->actions().size(), 2 + 3); // "Alle", separator, three players
        // The main player: MainID goes empty.
        test::Grid(*window)->SelectPid("45298761");
        test::Action(*window, "actDelete")->trigger();
        QCOMPARE(QString::fromStdString(window->Session().settings.MainID), QString());
    }

    void choosingTheMainPlayerAndOpeningItsPage() {
        Start(kFour);
        test::Grid(*window)->SelectPid("45300003");
        test::Action(*window, "actMainID")->trigger();
        QCOMPARE(QString::fromStdString(window->Session().settings.MainID), QString("45300003"));
        QCOMPARE(messages.back(), QString("\"SF\" vil automatisk bli oppdatert ved oppstart."));
        test::Action(*window, "actBF2S")->trigger();
        QCOMPARE(opened, (std::vector<std::string>{"http://bf2s.com/player/45300003/"}));
    }

    void theSaveButtonNamesItsNextPress() {
        Start(kFour);
        auto* button = window->findChild<QToolButton*>("btnNotSave");
        test::Action(*window, "actSave")->setVisible(true);
        test::Action(*window, "actSave")->trigger();
        QVERIFY(!window->Session().saveOnExit);
        QCOMPARE(button->toolTip(), QString("Lagre oppdatert statistikk ved avslutt"));
        test::Action(*window, "actSave")->trigger();
        QVERIFY(window->Session().saveOnExit);
        QCOMPARE(button->toolTip(), QString("IKKE lagre oppdatert statistikk ved avslutt"));
    }

    void rebuildingTheMenuFreesItsOldSubmenus() {
        Start(kFour);
        TListActions* list = test::List(*window);
        int menus = list->PopupGrid()->findChildren<QMenu*>().size();
        for (int i = 0; i < 100; ++i) {
            list->BuildGridMenu();
        }
        QCOMPARE(list->PopupGrid()->findChildren<QMenu*>().size(), menus);
    }

    void theMenuWithDuplicateAndEmptyNames() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Twin\r\n[45300003]\r\nName="
              "Twin\r\n"
              "[45300002]\r\n[45300001]\r\nName=-\r\n");
        QStringList top;
        for (QAction* a : test::List(*window)->PopupGrid()->actions()) {
            top << (a->isSeparator() ? "-" : a->text());
        }
        QCOMPARE(top, QStringList({"Online status denne", "Oppdater alt denne", "Historikk\u2026",
                                   "\u00D8kter\u2026", "-", "Oppdater"}));
        QList<QAction*> items = RefreshSubmenu()->actions();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[0]->text(), QString("Alle"));
        QVERIFY(items[1]->isSeparator());
        QVERIFY(!items[5]->isSeparator()); // "-" is a name
        // The second "Twin" refreshes its own player, not the first one of that name.
        QVERIFY(!Data().FindPlayer("45300003")->Loaded);
        items[3]->trigger();
        QVERIFY(Data().FindPlayer("45300003")->Loaded);
        // The empty name refreshes its own player too.
        items[4]->trigger();
        QVERIFY(Data().FindPlayer("45300002")->Loaded);
        QVERIFY(!Data().FindPlayer("45300001")->Loaded);
    }

    void addingPlayers() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n");
        int browser = 0;
        auto searches = [this] { return simulator.LastBrowserHeaders(); };
        Q_UNUSED(searches);
        // Two ids: both fetched, no online lookup.
        int before = Requests();
        test::Passes(*window)->AddPlayers("45300002,45300003");
        QVERIFY(Data().FindPlayer("45300002")->Loaded);
        QVERIFY(Data().FindPlayer("45300003")->Loaded);
        QCOMPARE(Requests(), before + 6);
        QVERIFY(window->Session().settingsFile->Document().SectionExists("45300003"));
        QCOMPARE(QString::fromStdString(
                     window->Session().settingsFile->Document().ReadString("45300003", "Name")),
                 QString());
        // A duplicate ends the action; entries after it are not added.
        test::Passes(*window)->AddPlayers("45300002,45300001");
        QVERIFY(Data().FindPlayer("45300001") == nullptr);
        // A nick with spaces around it; one entry: looked up online too.
        before = Requests();
        test::Passes(*window)->AddPlayers("  Fersk ");
        QVERIFY(Data().FindPlayer("45300001") != nullptr);
        QCOMPARE(Requests(), before + 1 + 3 + 1); // search, fetch, online page
        Q_UNUSED(browser);
        // Unknown nicks, an empty input and a lone comma add nothing.
        int count = Data().PlayerCount();
        for (const char* input : {"Nobody Like This", "", ",", "1.5"}) {
            test::Passes(*window)->AddPlayers(input);
            QCOMPARE(Data().PlayerCount(), count);
        }
        QVERIFY(reports.empty());
    }

    void addingTheFirstPlayerMakesItTheMainPlayer() {
        Start("[settings]\r\nMainID=\r\n");
        QCOMPARE(Data().PlayerCount(), 0);
        test::Passes(*window)->AddPlayers(
            "\xC6rlig Kar"); // a nick with a space and a Latin-1 letter
        QCOMPARE(Data().PlayerCount(), 1);
        QCOMPARE(QString::fromStdString(window->Session().settings.MainID), QString("45300002"));
        window->Session().saveOnExit = true;
        window->close();
        window.reset();
        TIniDocument saved = TIniDocument::Parse([&] {
            std::ifstream in(dir->filePath("Players.ini").toStdString(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }());
        QCOMPARE(QString::fromLatin1(saved.ReadString("45300002", "Name").c_str()),
                 QString::fromLatin1("\xC6rlig Kar"));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "MainID")),
                 QString("45300002"));
    }

    void nicksTheServiceDoesNotKnowAreNamedWithTheNetworkAsked() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\n");
        desktop.askForPlayers = [] {
            return std::optional<std::string>("NoSuchPlayer, Fersk, Ingen Her");
        };
        test::Action(*window, "actNew")->trigger();
        QVERIFY(Data().FindPlayer("45300001") != nullptr); // the one found is followed
        QCOMPARE(test::BarText(*window),
                 QString("Fant ingen spiller «NoSuchPlayer», «Ingen Her» på PlayBF2."));
        QVERIFY(reports.empty());
        // The network cannot be asked at all: that is said, not "not found".
        simulator.InjectFault({TServiceSimulator::FaultKind::HttpError, 503, "/ASP/", 2});
        desktop.askForPlayers = [] { return std::optional<std::string>("Someone"); };
        test::Action(*window, "actNew")->trigger();
        QVERIFY2(test::BarText(*window).startsWith("Kunne ikke spørre PlayBF2 etter «Someone» ("),
                 qPrintable(test::BarText(*window)));
    }

    void anEmptyListAndAPlayerNeverFetchedSayWhatComes() {
        // An emptied Players.ini: nobody to show, the panel says how to add someone.
        Start("");
        QLabel* hint = window->findChild<TPlayerDetails*>()->Label("lblHint");
        QVERIFY(hint != nullptr && !hint->isHidden());
        QVERIFY2(hint->text().contains("Ctrl+N"), qPrintable(hint->text()));
        // A player whose first fetch fails: the panel says its statistics are still to come.
        desktop.askForPlayers = [] { return std::optional<std::string>("-5"); };
        test::Action(*window, "actNew")->trigger();
        window->ShowPlayerDetails("-5");
        QVERIFY(!hint->isHidden());
        QVERIFY2(hint->text().startsWith("Ingen statistikk for -5 ennå."),
                 qPrintable(hint->text()));
        QVERIFY(window->findChild<TPlayerDetails*>()->PageControl()->isHidden());
        // One that came: the tabs, no hint.
        desktop.askForPlayers = [] { return std::optional<std::string>("45300002"); };
        test::Action(*window, "actNew")->trigger();
        window->ShowPlayerDetails("45300002");
        QVERIFY(hint->isHidden());
        QVERIFY(!window->findChild<TPlayerDetails*>()->PageControl()->isHidden());
    }

    void aPlayerWhoseFetchFailsIsStillFollowed() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\n");
        desktop.askForPlayers = [] { return std::optional<std::string>("-5,45300002"); };
        test::Action(*window, "actNew")->trigger();
        // The failure is said in the bar; the player stays followed, with its section, and the
        // next pass tries it again. The entry after it is added all the same.
        QVERIFY(reports.empty());
        QVERIFY2(test::BarText(*window).startsWith("Fant ingen statistikk for spiller -5"),
                 qPrintable(test::BarText(*window)));
        QVERIFY(Data().FindPlayer("-5") != nullptr);
        QVERIFY(window->Session().settingsFile->Document().SectionExists("-5"));
        QVERIFY(Data().FindPlayer("45300002") != nullptr);
        QVERIFY(Data().FindPlayer("45300002")->Loaded);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void theOnlinePassReadsTheLiveServerListOnce() {
        simulator.SetServerList(250); // three pages
        Start(
            "[settings]\r\nMainID=45298761\r\nOnlineSource=serverlist\r\n[45298761]\r\nName=Vet\r\n"
            "[110000001]\r\nName=Hub\r\nNetwork=bf2hub\r\n[45300001]\r\nName=Fersk\r\n"
            "[45300003]\r\nName=SF\r\n");
        int before = Requests();
        test::Action(*window, "actOnlineStatus")->trigger();
        QCOMPARE(Requests() - before, 3); // the whole list once, whatever the number of players
        const TPlayer* vet = Data().FindPlayer("45298761");
        QVERIFY(vet->OnlineStatus.rfind("=TV= Tallvik Vennlige 24/7", 0) == 0);
        QCOMPARE(QString::fromStdString(vet->ServerAddress), QString("127.0.0.1:16567"));
        QCOMPARE(QString::fromStdString(vet->RoundKills), QString("31"));
        QCOMPARE(QString::fromStdString(vet->GameMode), QString("Conquest"));
        QVERIFY(Data().FindPlayer("110000001")->OnlineStatus.rfind("Hub Karkand Night", 0) == 0);
        QVERIFY(Data().FindPlayer("45300001")->OnlineStatus.empty());
        QVERIFY2(desktop.notifications.empty(), // the first check only learns who plays
                 qPrintable(desktop.notifications.empty() ? "" : desktop.notifications[0]));
        // A friend who was offline at the last check and plays now is announced; the main
        // player, online too, is not.
        Data().FindPlayer("110000001")->OnlineStatus.clear();
        Data().FindPlayer("45298761")->OnlineStatus.clear();
        test::Presence(*window)->AlertFriends(); // a check that saw both offline
        test::Action(*window, "actOnlineStatus")->trigger();
        QCOMPARE(desktop.notifications.size(), std::size_t{1});
        // It names the friend's network and offers to join or show the friend.
        QCOMPARE(desktop.notifications[0],
                 QString::fromLatin1("Tallvik (BF2Hub)|Hub spiller n\xE5 p\xE5 Hub Karkand Night "
                                     "(Strike at Karkand)"));
        QCOMPARE(desktop.notificationActions[0], QStringList({"join", "Bli med", "show", "Vis"}));
        test::Grid(*window)->SelectPid("45298761");
        window->hide();
        desktop.notificationHandlers[0]("show");
        QVERIFY(window->isVisible());
        QCOMPARE(QString::fromStdString(test::Grid(*window)->SelectedPid()), QString("110000001"));
        bool asked = false;
        desktop.findGame = [] {
            platform::TGameInstall game;
            game.found = true;
            game.exe = "/games/bf2/BF2.exe";
            return game;
        };
        desktop.askLogin = [&asked](TLoginValues& login) {
            asked = true;
            return login.packChoice == 4 && false; // the join's login question, then cancelled
        };
        desktop.notificationHandlers[0]("join");
        QVERIFY(asked);
        // The friend is no longer followed: the notice's "Bli med" says so and starts nothing,
        // whatever row is chosen now.
        asked = false;
        test::Grid(*window)->SelectPid("110000001");
        desktop.answer = true;
        test::Action(*window, "actDelete")->trigger();
        QVERIFY(Data().FindPlayer("110000001") == nullptr);
        test::Grid(*window)->SelectPid("45298761");
        messages.clear();
        desktop.notificationHandlers[0]("join");
        QVERIFY(!asked);
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY2(messages[0].contains("Hub"), qPrintable(messages[0]));
        desktop.askLogin = nullptr;
        desktop.findGame = nullptr;
        // Turned off in the settings: nothing is announced.
        window->Session().settings.Alerts = false;
        Data().FindPlayer("45300003")->OnlineStatus.clear();
        test::Presence(*window)->AlertFriends();
        test::Action(*window, "actOnlineStatus")->trigger();
        QCOMPARE(desktop.notifications.size(), std::size_t{1});
        simulator.SetServerList(0);
    }

    void aServerListThatFailsLeavesEveryoneAsTheyWere() {
        Start("[settings]\r\nMainID=45298761\r\nOnlineSource=serverlist\r\n[45298761]\r\nName="
              "Vet\r\n");
        test::Action(*window, "actOnlineStatus")->trigger();
        QVERIFY(!Data().FindPlayer("45298761")->OnlineStatus.empty());
        for (auto kind :
             {TServiceSimulator::FaultKind::HttpError, TServiceSimulator::FaultKind::Truncate}) {
            simulator.InjectFault({kind, 503, "/v2/", 1});
            test::Action(*window, "actOnlineStatus")->trigger();
            QVERIFY(
                !Data().FindPlayer("45298761")->OnlineStatus.empty()); // nothing known: unchanged
            QVERIFY(reports.empty());
        }
    }

    void thePeriodicCheckHoldsNothingWhileItFetches() {
        Start("[settings]\r\nMainID=45298761\r\nOnlineSource=serverlist\r\n[45298761]\r\nName="
              "Vet\r\n[45300003]\r\nName=SF\r\n");
        // The start-up's check found them online; as if a later check had not seen them.
        QVERIFY(!Data().FindPlayer("45298761")->OnlineStatus.empty());
        Data().FindPlayer("45298761")->OnlineStatus.clear();
        Data().FindPlayer("45300003")->OnlineStatus.clear();
        simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 1500, "/v2/", 1});
        TPlayerPasses* passes = test::Passes(*window);
        passes->RunPeriodicCheck();
        // Back at once, with the list still on its way; a key goes through meanwhile.
        QVERIFY(test::Presence(*window)->CheckingInBackground());
        TPlayerGrid* grid = test::Grid(*window);
        grid->SelectPid("45298761");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(QString::fromStdString(grid->SelectedPid()), QString("45300003"));
        QVERIFY(test::Presence(*window)->CheckingInBackground());
        QVERIFY(!TRequestWaiter::Waiting());
        // Then the statuses arrive, and the details show the chosen player as it is now.
        QTRY_VERIFY_WITH_TIMEOUT(!test::Presence(*window)->CheckingInBackground(), 10000);
        QVERIFY(!Data().FindPlayer("45298761")->OnlineStatus.empty());
        QVERIFY(!Data().FindPlayer("45300003")->OnlineStatus.empty());
        QVERIFY(reports.empty());
    }

    void theSetupTakesEffectAndIsSaved() {
        Start(kFour);
        desktop.askSetup = [](TSettings& settings) {
            settings.Network = "bf2hub";
            settings.OnlineMinutes = 5;
            settings.Alerts = false;
            settings.OnlineSource = "serverlist";
            return true;
        };
        test::Action(*window, "actSetup")->trigger();
        QCOMPARE(QString::fromStdString(window->Session().settings.Network), QString("bf2hub"));
        const QTimer& periodic = test::Passes(*window)->PeriodicCheck();
        QVERIFY(periodic.isActive());
        QCOMPARE(periodic.interval(), 5 * 60 * 1000);
        // On disk at once, not only at exit.
        QCOMPARE(QString::fromStdString(
                     TIniDocument::Parse(ReadWhole(dir->filePath("Players.ini").toStdString()))
                         .ReadString("settings", "Network")),
                 QString("bf2hub"));
        window->Session().saveOnExit = true;
        window->close();
        window.reset();
        TIniDocument saved =
            TIniDocument::Parse(ReadWhole(dir->filePath("Players.ini").toStdString()));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "Network")),
                 QString("bf2hub"));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "OnlineInterval")),
                 QString("5"));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "Alerts")), QString("0"));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "OnlineSource")),
                 QString("serverlist"));
        // Cancel changes nothing.
        Start(kFour);
        desktop.askSetup = [](TSettings& settings) {
            settings.Network = "custom";
            return false;
        };
        test::Action(*window, "actSetup")->trigger();
        QCOMPARE(QString::fromStdString(window->Session().settings.Network), QString("playbf2"));
        desktop.askSetup = nullptr;
    }

    void eachPlayerIsFetchedFromItsOwnNetwork() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\n[110000001]\r\nNetwork=bf2hub\r\n");
        test::Action(*window, "actRefresh")->trigger();
        QVERIFY(reports.empty());
        // The same nick on two networks: two players, each with its own figures.
        const TPlayer* hub = Data().FindPlayer("110000001");
        QVERIFY(hub->Loaded);
        QCOMPARE(QString::fromStdString(hub->Score), QString("99001"));
        QCOMPARE(QString::fromStdString(Data().FindPlayer("45298761")->Score), QString("182345"));
        QCOMPARE(QString::fromStdString(hub->Network), QString("bf2hub"));
        // Adding on BF2Hub searches there and stores the network with the player.
        desktop.chosenNetwork = "bf2hub";
        desktop.askForPlayers = [] { return std::optional<std::string>("Hubbe"); };
        test::Action(*window, "actNew")->trigger();
        QCOMPARE(QString::fromStdString(desktop.offeredNetwork), QString("playbf2"));
        QVERIFY(Data().FindPlayer("110000002") != nullptr);
        QCOMPARE(QString::fromStdString(simulator.LastStatsHeaders()),
                 QString("BF2web.gamespy.com|GameSpyHTTP/1.0"));
        QCOMPARE(QString::fromStdString(
                     window->Session().settingsFile->Document().ReadString("110000002", "Network")),
                 QString("bf2hub"));
        desktop.chosenNetwork.clear();
    }

    void theSetupWritesOnlyWhatTheUserChangedAndRefusesAnUnusableAddress() {
        TSettings before; // no online source set: the program chooses
        before.CustomUrl = "http://stats.local/ASP/";
        TdlgOppsett dialog;
        dialog.Show(before);
        dialog.show();
        auto* ok = dialog.findChild<QPushButton*>("btnOK");
        auto* problem = dialog.findChild<QLabel*>("lblProblem");
        // Where the password is kept, and that the game shows it to the process list.
        QVERIFY(dialog.findChild<QLabel*>("lblSecrets")->text().contains("prosesslisten"));
        auto* address = dialog.findChild<QLineEdit*>("edtAddress");
        QTest::mouseClick(ok, Qt::LeftButton);
        TSettings after = before;
        dialog.Take(after);
        QCOMPARE(QString::fromStdString(after.OnlineSource), QString());
        QCOMPARE(QString::fromStdString(after.CustomUrl), QString("http://stats.local/ASP/"));
        // No host, or no such port: said, and OK waits.
        for (const char* bad : {"http://:", "http://stats.local:99999", "http://a:0"}) {
            address->clear();
            QTest::keyClicks(address, bad);
            QVERIFY2(!ok->isEnabled(), bad);
            QVERIFY2(!problem->isHidden(), bad);
        }
        address->clear();
        QTest::keyClicks(address, "http://stats.local:8080/ASP/");
        QVERIFY(ok->isEnabled());
        QVERIFY(problem->isHidden());
        auto* source = dialog.findChild<QComboBox*>("cmbSource");
        source->setCurrentIndex(1);
        dialog.Take(after);
        QCOMPARE(QString::fromStdString(after.OnlineSource), QString("browser"));
        QCOMPARE(QString::fromStdString(after.CustomUrl), QString("http://stats.local:8080/ASP/"));
        // The favourite servers' alert: off ("Aldri") until a number of players is typed.
        auto* favourite = dialog.findChild<QSpinBox*>("spnFavourite");
        QCOMPARE(favourite->text(), QString("Aldri"));
        favourite->setValue(24);
        dialog.Take(after);
        QCOMPARE(after.FavouriteAlert, 24);
        // The server browser's address set and no source chosen: the browser is in use, shown
        // so, and choosing the server list is a change that is written.
        TSettings browsing;
        browsing.BrowserConfigured = true;
        TdlgOppsett setup;
        setup.Show(browsing);
        auto* sources = setup.findChild<QComboBox*>("cmbSource");
        QCOMPARE(sources->currentIndex(), 1);
        sources->setCurrentIndex(0);
        setup.Take(browsing);
        QCOMPARE(QString::fromStdString(browsing.OnlineSource), QString("serverlist"));
    }

    void theAddDialogHandsOverWhatWasTyped() {
        TdlgLeggTilSpiller dialog;
        QCOMPARE(dialog.windowTitle(), QString("Legg til spiller(e)."));
        QCOMPARE(dialog.size(), QSize(282, 133));
        dialog.show();
        QTest::keyClicks(dialog.Edit(), "Tallvik Veteran, 45300002");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(dialog.Input()), QString("Tallvik Veteran, 45300002"));
        // The network offered first, and the one chosen.
        TdlgLeggTilSpiller choose;
        choose.SetNetwork("bf2hub");
        QCOMPARE(QString::fromStdString(choose.Network()), QString("bf2hub"));
        auto* networks = choose.findChild<QComboBox*>("cmbNetwork");
        QCOMPARE(networks->count(), 3);
        networks->setCurrentIndex(2);
        QCOMPARE(QString::fromStdString(choose.Network()), QString("custom"));
    }

    void theOnlineCheck() {
        Start(kFour);
        test::Action(*window, "actRefresh")->trigger();
        progress.clear();
        test::Action(*window, "actOnlineStatus")->trigger();
        QCOMPARE(progress, (std::vector<int>{0, 25, 50, 75, 100}));
        const TPlayer& vet = *Data().FindPlayer("45298761");
        QCOMPARE(QString::fromStdString(vet.OnlineStatus),
                 QString("=TV= Tallvik Vennlige 24/7  (12/32)"));
        QCOMPARE(QString::fromStdString(vet.ServerAddress), QString("127.0.0.1:16567"));
        QCOMPARE(QString::fromStdString(vet.ServerMap), QString("Strike at Karkand"));
        QVERIFY(Data().FindPlayer("45300002")->OnlineStatus.empty());
        QVERIFY(!Data().FindPlayer("45300003")->OnlineStatus.empty());
        // The two fixed headers, and the cookie of the first answer sent back.
        QCOMPARE(QString::fromStdString(simulator.LastBrowserHeaders()),
                 QString("text/html, */*|Mozilla/3.0 (compatible; Indy Library)|session=tallvik"));
        // The page cannot be fetched: the player stays as it was, quietly.
        simulator.InjectFault({TServiceSimulator::FaultKind::HttpError, 500, "/search.php", 1});
        test::Presence(*window)->UpdateOnlineStatus("45298761");
        QVERIFY(!Data().FindPlayer("45298761")->OnlineStatus.empty());
        QVERIFY(reports.empty());
    }

    void noRequestForAnEmptyNickAndHostileNicksAreEncoded() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\n[45300001]\r\n");
        int before = Requests();
        test::Presence(*window)->UpdateOnlineStatus("45300001"); // never fetched: no nick
        QCOMPARE(Requests(), before);
        Data().FindPlayer("45300001")->Nick = "A & B=1 \"x\"";
        test::Presence(*window)->UpdateOnlineStatus("45300001");
        QCOMPARE(Requests(), before + 1);
        QCOMPARE(QString::fromStdString(simulator.LastArgument()), QString("A & B=1 \"x\""));
        QVERIFY(Data().FindPlayer("45300001")->OnlineStatus.empty());
    }

    void refreshingTheChosenPlayerSaysWhoAndWhere() {
        Start(kFour);
        simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 700, "/ASP/", 3});
        test::Grid(*window)->SelectPid("45300002");
        QString caption;
        bool shown = false;
        QTimer::singleShot(300, [&] {
            caption = test::Progress(*window)->Caption();
            shown = test::Progress(*window)->isVisible();
        });
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(shown);
        QVERIFY2(caption.contains("Kar") && caption.contains("PlayBF2"), qPrintable(caption));
        QVERIFY(test::Progress(*window)->isHidden());
        simulator.ClearFaults();
    }

    void hoverHintsAndTheMapOfAnOnlinePlayer() {
        // The veteran's figures at the last exit: fewer deaths per round, a lower accuracy.
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\nAccuracy=10.00\r\n"
              "DeathsPerRound=1,00\r\n[45300001]\r\nName=Fersk\r\n[45300002]\r\nName=Kar\r\n"
              "[45300003]\r\nName=SF\r\n");
        test::Action(*window, "actOnlineStatus")->trigger();
        QPoint pos = test::Grid(*window)->viewport()->mapToGlobal(QPoint(10, 10));
        test::Hover(*window)->HoverAt(0, 3, pos);
        QCOMPARE(QToolTip::text(), QString("Score per hour"));
        test::Hover(*window)->HoverAt(0, 1, pos);
        QTRY_VERIFY(!QToolTip::isVisible()); // hidden (after Qt's short fade)
        // The veteran is first and online: its status cell shows the map over the panel.
        int row = 1;
        for (int i = 0; i < Data().PlayerCount(); ++i) {
            if (Data().PlayerAt(i)->Pid == "45298761") {
                row = i + 1;
            }
        }
        test::Hover(*window)->HoverAt(row, 9, pos);
        QVERIFY(test::Details(*window)->MapPicture()->isVisible());
        QCOMPARE(test::Details(*window)->MapLabel()->text(),
                 QString("STRIKE AT KARKAND\n=TV= Tallvik Vennlige 24/7  (12/32)"));
        test::Hover(*window)->HoverAt(row, 8, pos);
        QVERIFY(!test::Details(*window)->MapPicture()->isVisible());
        // A change for the worse is shown in red.
        test::Hover(*window)->HoverAt(row, 7, pos);
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xFF, 0x6F, 0x6F));
        QVERIFY(QToolTip::text().startsWith("+"));
        test::Hover(*window)->HoverAt(row, 4, pos); // accuracy rose: normal colour again
        QVERIFY(QToolTip::palette().color(QPalette::ToolTipBase) != QColor(0xFF, 0x6F, 0x6F));
    }

    void theHistoryChartTheDetailsAndTheHoverShowWhatWasRemembered() {
        Start(kFour);
        // A month of the veteran's and a friend's score per hour before today's refresh.
        THistory& history = *window->Session().history;
        std::int64_t now = QDateTime::currentSecsSinceEpoch();
        for (int day = 30; day >= 1; --day) {
            for (const char* pid : {"45298761", "45300001"}) {
                THistory::Snapshot s;
                s.pid = pid;
                s.network = "playbf2";
                s.time = now - day * 86400 - 3600;
                s.scorePerHour = 100 + (30 - day);
                s.kills = 1000 + day;
                s.deaths = 500;
                QVERIFY(history.Append(s));
            }
        }
        test::Action(*window, "actRefresh")->trigger();
        window->ShowPlayerDetails("45298761");
        // The count catches up once the refresh's snapshot is written (on the history's own
        // thread), without anyone choosing the player again.
        QTRY_VERIFY(test::Details(*window)->Label("lblHistory")->text().startsWith("31 m"));
        QCOMPARE(test::Details(*window)->Label("lblHistory")->text(),
                 QString::fromStdString(
                     SnapshotCountText(history.SpanOf("45298761", "playbf2"), Data().Locale())));
        // The hover adds the last week's and month's change under the change since the exit.
        int row = 0;
        for (int i = 0; i < Data().PlayerCount(); ++i) {
            if (Data().PlayerAt(i)->Pid == "45298761") {
                row = i + 1;
            }
        }
        QPoint pos = test::Grid(*window)->viewport()->mapToGlobal(QPoint(10, 10));
        test::Hover(*window)->HoverAt(row, 3, pos);
        QVERIFY2(QToolTip::text().contains("Siste 7 dager: +") &&
                     QToolTip::text().contains("Siste 30 dager: +"),
                 qPrintable(QToolTip::text()));

        // The chart, from the grid's menu, for the selected player.
        test::Grid(*window)->SelectPid("45298761");
        MenuItem(test::List(*window)->PopupGrid(), "Historikk\u2026")->trigger();
        auto* chart = window->findChild<TdlgHistorikk*>();
        QVERIFY(chart != nullptr);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->Shown().size(), std::size_t{1});
        QVERIFY(chart->Shown()[0].main);
        QCOMPARE(chart->Shown()[0].points.size(), std::size_t{30}); // 29 days and today
        QCOMPARE(chart->Chart()->LineCount(), 1);
        QVERIFY(chart->TipOf(0, 29).contains(": 161,14") ||
                chart->TipOf(0, 29).contains(": 161.14"));
        // The pointer resting on a point shows its date and value.
        chart->resize(860, 520);
        QApplication::processEvents();
        QPoint at = chart->Chart()->PositionOf(0, 29);
        QHelpEvent help(QEvent::ToolTip, at, chart->Chart()->mapToGlobal(at));
        QApplication::sendEvent(chart->Chart(), &help);
        QCOMPARE(QToolTip::text(), chart->TipOf(0, 29));
        // Compare with a friend, two figures on two axes.
        auto* players = chart->findChild<QListWidget*>("lstPlayers");
        for (int i = 0; i < players->count(); ++i) {
            if (players->item(i)->text() == "Fersk") {
                players->item(i)->setCheckState(Qt::Checked);
            }
        }
        auto* second = chart->findChild<QComboBox*>("cmbSecond");
        second->setCurrentIndex(second->findText("K/D"));
        QCOMPARE(chart->Shown().size(), std::size_t{4});
        QCOMPARE(chart->Chart()->ValueAxisCount(), 2);
        auto* period = chart->findChild<QComboBox*>("cmbPeriod");
        period->setCurrentIndex(period->findText("7 dager"));
        QCOMPARE(chart->Shown()[0].points.size(), std::size_t{7});
        // The shown series saved as CSV where the user chose.
        desktop.saveFile = dir->filePath("shown.csv");
        QTest::mouseClick(chart->findChild<QPushButton*>("btnCsv"), Qt::LeftButton);
        QFile csv(desktop.saveFile);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().toStdString(), SeriesCsv(chart->Shown()));
        desktop.saveFile = dir->filePath("chart.png");
        QTest::mouseClick(chart->findChild<QPushButton*>("btnPicture"), Qt::LeftButton);
        QVERIFY(!QImage(desktop.saveFile).isNull());
        // A folder that cannot be written: said, nothing thrown.
        desktop.saveFile = dir->filePath("missing/shown.csv");
        QTest::mouseClick(chart->findChild<QPushButton*>("btnCsv"), Qt::LeftButton);
        QVERIFY(!messages.empty() && messages.back().startsWith("Kunne ikke lagre"));
        // Closing the window closes the chart first.
        window->Session().saveOnExit = false;
        window.reset();
    }

    void everyActionHasItsKeyAndTheFocusCanBeSeen() {
        Start(kFour);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        test::Grid(*window)->setFocus();
        QCOMPARE(test::Action(*window, "actRefresh")->toolTip(), QString("Oppdater alle (F5)"));
        QCOMPARE(test::Action(*window, "actNew")->toolTip(), QString("Legg til spiller (Ctrl+N)"));
        // F5 refreshes everyone.
        QTest::keyClick(window.get(), Qt::Key_F5);
        QVERIFY(Data().FindPlayer("45300003")->Loaded);
        test::Settle(*window);
        // Ctrl+R the chosen player.
        test::Grid(*window)->SelectPid("45300002");
        Data().FindPlayer("45300002")->Loaded = false;
        int before = simulator.StatsRequestCount();
        QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(simulator.StatsRequestCount(), before + 3);
        QVERIFY(Data().FindPlayer("45300002")->Loaded);
        // Ctrl+N adds, Delete asks the Part's question, Ctrl+, opens the setup.
        bool asked = false;
        desktop.askForPlayers = [&asked] {
            asked = true;
            return std::optional<std::string>();
        };
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(asked);
        answer = false;
        QTest::keyClick(test::Grid(*window), Qt::Key_Delete);
        QCOMPARE(messages.back(), QString("Vil du slette spilleren?"));
        bool setup = false;
        desktop.askSetup = [&setup](TSettings&) {
            setup = true;
            return false;
        };
        QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(setup);
        desktop.askSetup = nullptr;
        // Ctrl+H the history.
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(window->findChild<TdlgHistorikk*>() != nullptr);
        window->findChild<TdlgHistorikk*>()->close();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Tab goes round the tool bar's buttons and the grid; the focus shows.
        test::Grid(*window)->setFocus();
        QSet<QWidget*> reached;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        QVERIFY(reached.contains(window->findChild<QToolButton*>("btnUpdate")));
        QVERIFY(reached.contains(test::Grid(*window)));
        // Ctrl+Q ends the program, with its exit save.
        window->Session().saveOnExit = false;
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    void withATrayTheProgramKeepsRunningThereAndItsMenuActs() {
        desktop.trayAvailable = true;
        Start("[settings]\r\nMainID=45298761\r\nOnlineSource=serverlist\r\n[45298761]\r\nName="
              "Vet\r\n[45300001]\r\nName=Fersk\r\n[45300003]\r\nName=SF\r\n");
        TTray* tray = window->Tray();
        QVERIFY(tray != nullptr);
        // Who is online, in the tooltip and as the menu's first items.
        QCOMPARE(tray->ToolTip(), QString("Tallvik \u2013 2 venner spiller nå"));
        QStringList items;
        QAction* sfItem = nullptr;
        for (QAction* a : tray->Menu()->actions()) {
            items << a->text();
            if (a->text().startsWith("SF \u2013")) {
                sfItem = a;
            }
        }
        QVERIFY2(items.contains("Vis Tallvik") && items.contains("Oppdater alle") &&
                     items.contains("Avslutt"),
                 qPrintable(items.join("|")));
        QVERIFY2(sfItem != nullptr, qPrintable(items.join("|")));
        // Closing the window keeps the program in the tray (said once), without the exit save.
        window->Session().saveOnExit = true;
        std::string path = dir->filePath("Players.ini").toStdString();
        std::string before = ReadWhole(path);
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(window->Session().settings.TrayNoticeShown);
        QCOMPARE(ReadWhole(path), before);
        // A friend from the menu: the window comes back on that player.
        sfItem->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(QString::fromStdString(test::Grid(*window)->SelectedPid()), QString("45300003"));
        // "Avslutt" ends it, with the exit save as closing did.
        tray->Menu()->findChild<QAction*>("trayQuit")->trigger();
        QTRY_VERIFY(!window->isVisible());
        TIniDocument saved = TIniDocument::Parse(ReadWhole(path));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "TrayNotice")), QString("1"));
        window.reset();
        desktop.trayAvailable = false;
    }

    void changesAreSavedWhenMadeAndASignalToEndRunsTheExitSave() {
        Start(kFour);
        std::string path = dir->filePath("Players.ini").toStdString();
        auto onDisk = [&path] { return TIniDocument::Parse(ReadWhole(path)); };
        test::Action(*window, "actRefresh")->trigger(); // figures fetched, not saved yet
        QVERIFY(onDisk().ReadString("45298761", "Ratio").empty());
        // A player deleted, another made the main one: on disk at once; the figures wait for
        // the exit save, so the trend marks still compare with the last saved exit.
        desktop.answer = true;
        test::Grid(*window)->SelectPid("45300001");
        test::Action(*window, "actDelete")->trigger();
        QVERIFY(!onDisk().SectionExists("45300001"));
        test::Grid(*window)->SelectPid("45300002");
        test::Action(*window, "actMainID")->trigger();
        QCOMPARE(QString::fromStdString(onDisk().ReadString("settings", "MainID")),
                 QString("45300002"));
        QVERIFY(onDisk().ReadString("45298761", "Ratio").empty());
        QVERIFY(window->Session().settingsFile->Document().ReadString("45298761", "Ratio").empty());
        // The desktop ends the program: the exit save runs as at "Avslutt".
        TSignalWatch ending;
        QVERIFY(ending.Watching());
        connect(&ending, &TSignalWatch::EndRequested, window.get(), &TlocTallvik::Quit);
        QSignalSpy closed(window.get(), &TlocTallvik::Closed);
        raise(SIGTERM);
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!onDisk().ReadString("45298761", "Ratio").empty());
        window.reset();
        // A run whose user chose not to save changes nothing on disk.
        Start(kFour);
        std::string before = ReadWhole(path);
        window->Session().saveOnExit = false;
        test::Grid(*window)->SelectPid("45300002");
        test::Action(*window, "actDelete")->trigger();
        QCOMPARE(ReadWhole(path), before);
    }

    void startingHiddenAtLoginWritesTheAutostartEntry() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        Start(kFour);
        desktop.askSetup = [](TSettings& settings) {
            settings.StartInTray = true;
            return true;
        };
        test::Action(*window, "actSetup")->trigger();
        std::string entry = ReadWhole((config.path() + "/autostart/tallvik.desktop").toStdString());
        QVERIFY2(entry.find("Exec=") != std::string::npos &&
                     entry.find(" /tray\n") != std::string::npos,
                 entry.c_str());
        desktop.askSetup = [](TSettings& settings) {
            settings.StartInTray = false;
            return true;
        };
        test::Action(*window, "actSetup")->trigger();
        QVERIFY(!QFile::exists(config.path() + "/autostart/tallvik.desktop"));
        desktop.askSetup = nullptr;
        qunsetenv("XDG_CONFIG_HOME");
    }

    void theLoginsPasswordMovesToTheSecretStoreWhereOneAnswers() {
        const std::string ini = "[settings]\r\nMainID=45298761\r\nBrukernavn=Ola\r\nPassord="
                                "hemmelig\r\n[45298761]\r\nName=Vet\r\n";
        std::string path = dir->filePath("Players.ini").toStdString();
        // No store answers: the password stays in Players.ini as before, and the setup says so.
        desktop.secretsAnswer = false;
        Start(ini);
        window->Session().saveOnExit = true;
        window->close();
        window.reset();
        TIniDocument saved = TIniDocument::Parse(ReadWhole(path));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "Passord")),
                 QString("hemmelig"));
        QVERIFY(!saved.ValueExists("settings", "PasswordStore"));
        // A store answers: the password moves there at the exit save and leaves the file.
        desktop.secretsAnswer = true;
        Start(ini);
        window->Session().saveOnExit = true;
        window->close();
        window.reset();
        saved = TIniDocument::Parse(ReadWhole(path));
        QVERIFY(!saved.ValueExists("settings", "Passord"));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "PasswordStore")),
                 QString("1"));
        QCOMPARE(QString::fromStdString(desktop.secrets["login " + path]), QString("hemmelig"));
        // The next start reads it from there when the game is started.
        window = std::make_unique<TlocTallvik>(
            *service.clients,
            TStartOptions{false, path, TLocale::WithDecimalComma(),
                          std::make_shared<THomeSite>("1.0.0.0"), simulator.BaseUrl(),
                          "http://bf2s.com", simulator.BaseUrl()},
            desktop);
        test::StartUp(*window);
        std::string offered;
        desktop.findGame = [] {
            platform::TGameInstall game;
            game.found = true;
            return game;
        };
        desktop.askLogin = [&offered](TLoginValues& login) {
            offered = login.password;
            return false;
        };
        test::Grid(*window)->clearSelection();
        test::Action(*window, "actPlay")->trigger();
        QCOMPARE(QString::fromStdString(offered), QString("hemmelig"));
        desktop.askLogin = nullptr;
        desktop.findGame = nullptr;
        desktop.secretsAnswer = false;
        desktop.secrets.clear();
    }

    void everyControlWithoutVisibleTextHasANameForAssistiveTools() {
        for (const char* language : {"nb", "en"}) {
            InstallLanguage(language);
            Start(kFour);
            test::Grid(*window)->SelectPid("45298761");
            window->ShowPlayerDetails("45298761");
            QStringList unnamed;
            // Every interactive control and picture in the window's accessibility tree.
            std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node,
                                                                       int depth) {
                if (node == nullptr || depth > 40 || node->state().invisible) {
                    return;
                }
                QAccessible::Role role = node->role();
                bool interactive =
                    role == QAccessible::Button || role == QAccessible::PushButton ||
                    role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
                    role == QAccessible::ComboBox || role == QAccessible::EditableText ||
                    role == QAccessible::SpinBox || role == QAccessible::PageTab ||
                    role == QAccessible::Graphic || role == QAccessible::Cell;
                if (interactive && node->text(QAccessible::Name).trimmed().isEmpty()) {
                    QObject* object = node->object();
                    unnamed
                        << QString("%1 (%2)").arg(object ? object->objectName() : "?").arg(role);
                }
                for (int i = 0; i < node->childCount(); ++i) {
                    walk(node->child(i), depth + 1);
                }
            };
            walk(QAccessible::queryAccessibleInterface(window.get()), 0);
            QVERIFY2(unnamed.isEmpty(), qPrintable(QString(language) + ": " + unnamed.join(", ")));
            // The grid's marks and dots say what they mean.
            QAbstractItemModel* model = test::Grid(*window)->model();
            int row = 0;
            for (int i = 0; i < Data().PlayerCount(); ++i) {
                if (Data().PlayerAt(i)->Pid == "45298761") {
                    row = i;
                }
            }
            QString dot = model->data(model->index(row, 9), Qt::AccessibleTextRole).toString();
            QVERIFY2(!dot.isEmpty(), "the status dot");
            cleanup();
        }
        InstallLanguage("nb");
    }

    void theWindowSpeaksEnglishWhenAskedTo() {
        QCOMPARE(QString::fromStdString(InstallLanguage("en")), QString("en"));
        Start(kFour);
        QCOMPARE(test::Action(*window, "actNew")->toolTip(), QString("Add player (Ctrl+N)"));
        QCOMPARE(test::Grid(*window)->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Name"));
        QCOMPARE(test::Details(*window)->PageControl()->tabText(0), QString("Vehicles"));
        QCOMPARE(test::ToolGroup(*window, "Spiller")->Caption(), QString("Player"));
        QStringList menu;
        for (QAction* a : test::List(*window)->PopupGrid()->actions()) {
            menu << a->text();
        }
        QVERIFY2(menu.contains("Refresh") && menu.contains("History\u2026"),
                 qPrintable(menu.join(", ")));
        // None of the program's own Norwegian left: the custom network, the time column's
        // hover, the error report's title, the About picture.
        QCOMPARE(QString::fromStdString(service.clients->Network("custom").name),
                 QString("Own server"));
        TPlayer* vet = Data().FindPlayer("45298761");
        HoverHint time = PlayerHint(*vet, 8, {}, Data().Locale());
        QVERIFY2(time.text.rfind("Since: ", 0) == 0 &&
                     time.text.find("\nPlay time per day: ") != std::string::npos &&
                     time.text.find("h ") != std::string::npos,
                 time.text.c_str());
        TErrorReport report;
        report.title = "TallvikError";
        QCOMPARE(QString::fromStdString(report.Caption()),
                 QString(" Error in the program \"Tallvik\": TallvikError"));
        // A message from the layers without Qt, with its player id kept.
        desktop.findGame = [] { return platform::TGameInstall{}; };
        QCOMPARE(QString::fromStdString(CannotJoinMessage("Vet")),
                 QString("Cannot join Vet's server: the server has no valid address."));
        InstallLanguage("nb");
        // The message is the program's 8-bit text.
        QCOMPARE(QString::fromLatin1(CannotJoinMessage("Vet").c_str()),
                 QString::fromLatin1("Kan ikke bli med p\xE5 serveren til Vet: serveren har ingen "
                                     "gyldig adresse."));
    }
};

QTEST_MAIN(ActionsTest)
#include "ActionsTest.moc"
