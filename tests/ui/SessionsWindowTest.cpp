// Play sessions in the window, against the simulator: a friend's evening kept as presence,
// refreshed at both ends and announced; the sessions window from the grid's menu and the
// notice; the week's window from the tool bar's key, sorted by a click on its header.
#include "storage/THistory.h"
#include "ui/TCareerActions.h"
#include "ui/TGridMenu.h"
#include "ui/TListActions.h"
#include "ui/TSessionActions.h"
#include "ui/dialogs/TdlgDenneUken.h"
#include "ui/dialogs/TdlgOkter.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"

#include <fstream>

using namespace tallvik;

class SessionsWindowTest : public QObject, protected test::TWindowSuite {
    Q_OBJECT

private:
    void Start(const std::string& ini) {
        std::ofstream(IniPath(), std::ios::binary) << ini;
        window = test::SimulatedWindow(service, desktop, IniPath());
        test::StartUp(*window);
        window->show();
        QTest::qWait(50); // the start-up's own check is kept first
    }
    TSessionActions& Sessions() { return *window->Sessions(); }
    // The friend as a check sees it.
    void Seen(const std::string& pid, bool online) {
        TPlayer* player = test::Data(*window)->FindPlayer(pid);
        player->OnlineStatus = online ? "=TV= Kveldsrunden  (12/32)" : "";
        player->ServerAddress = online ? "127.0.0.1:16570" : "";
        player->ServerMap = online ? "Strike at Karkand" : "";
    }
    int RequestsFor(const std::function<void()>& action) {
        // The careers a refresh asks for come in the background: they are done first, so only
        // the action's own requests count.
        if (!QTest::qWaitFor([this] { return !window->findChild<TCareerActions*>()->Busy(); },
                             10000)) {
            return -1;
        }
        int before = simulator.StatsRequestCount();
        action();
        return simulator.StatsRequestCount() - before;
    }

private slots:
    void initTestCase() { QVERIFY(service.Start()); }
    void init() { Fresh(); }
    void cleanup() { CloseWindow(); }

    void aFriendsEveningIsRefreshedAtBothEndsAndAnnouncedWhenAskedFor() {
        Start("[settings]\r\nMainID=45298761\r\nOnlineSource=serverlist\r\n[45298761]\r\n"
              "Name=Vet\r\n[45300002]\r\nName=Kar\r\n");
        QVERIFY(!window->Session().settings.SessionAlerts); // off unless asked for
        // A round a second while online, and checks two seconds apart on the real clock (the
        // refreshes' snapshots carry its time): the figures at the two ends differ.
        simulator.SetEvening("45300002", 1200, 720, 1);
        const std::int64_t interval = 2;
        auto now = [] { return QDateTime::currentSecsSinceEpoch(); };
        QTest::qWait(1000);
        std::int64_t offline = now();
        Seen("45300002", false);
        Sessions().AfterCheck(offline, interval);
        QTest::qWait(2100);
        Seen("45300002", true);
        // Came online with figures older than a check: refreshed at once.
        std::int64_t online = now();
        QVERIFY(RequestsFor([&] { Sessions().AfterCheck(online, interval); }) > 0);
        // A check that could not read the list says nothing of anyone: the friend's row keeps
        // its status, but the spell is not carried on by it.
        simulator.InjectFault({tools::TServiceSimulator::FaultKind::HttpError, 500, "/v2/", 10});
        QTest::qWait(1000);
        test::Action(*window, "actOnlineStatus")->trigger();
        QTest::qWait(50);
        simulator.ClearFaults();
        QVERIFY(!test::Data(*window)->FindPlayer("45300002")->OnlineStatus.empty());
        QCOMPARE(window->Session().history->PresenceOf("45300002", "playbf2").at(0).last, online);
        // The next check reads the list again (the simulator's evening has the friend there).
        test::Action(*window, "actOnlineStatus")->trigger();
        QTest::qWait(50);
        QTest::qWait(1100);
        window->Session().settings.SessionAlerts = true;
        Seen("45300002", false);
        desktop.notifications.clear();
        desktop.notificationHandlers.clear();
        std::int64_t gone = now();
        QVERIFY(RequestsFor([&] { Sessions().AfterCheck(gone, interval); }) > 0);
        // The spell as kept: its start and its end both seen.
        std::vector<THistory::Presence> spells =
            window->Session().history->PresenceOf("45300002", "playbf2");
        QCOMPARE(spells.size(), std::size_t{1});
        QCOMPARE(spells[0].before, std::optional<std::int64_t>(offline));
        QCOMPARE(spells[0].gone, std::optional<std::int64_t>(gone));
        QCOMPARE(QString::fromStdString(spells[0].server), QString("=TV= Kveldsrunden"));
        // Not told yet: back within two checks, it is the same session. Back at once: its
        // figures were fetched under an interval ago, so not again.
        QVERIFY(desktop.notifications.empty());
        Seen("45300002", true);
        QCOMPARE(RequestsFor([&] { Sessions().AfterCheck(gone + 1, interval); }), 0);
        Seen("45300002", false);
        Sessions().AfterCheck(gone + 2, interval);
        Sessions().AfterCheck(gone + 3, interval);
        QVERIFY(desktop.notifications.empty());
        // Away two checks: the session has ended, and is told once.
        Sessions().AfterCheck(gone + 4, interval);
        Sessions().AfterCheck(gone + 6, interval);
        QCOMPARE(desktop.notifications.size(), std::size_t{1});
        QVERIFY2(desktop.notifications[0].startsWith(
                     QString::fromUtf8("Tallvik (PlayBF2)|\u00C6rlig Kar spilte 0 min: +")),
                 qPrintable(desktop.notifications[0]));
        QVERIFY2(desktop.notifications[0].endsWith("K/D 1,56"),
                 qPrintable(desktop.notifications[0]));

        // The notice's "Vis økter" opens that friend's sessions, newest first.
        desktop.notificationHandlers.back()("sessions");
        TdlgOkter* shown = Sessions().SessionsWindow();
        QVERIFY(shown != nullptr && shown->isVisible());
        QVERIFY(shown->windowTitle().contains(QString::fromUtf8("\u00C6rlig Kar")));
        QTableWidget* table = shown->Table();
        QCOMPARE(table->rowCount(), 1); // the blip is no session of its own
        QVERIFY2(!table->item(0, 0)->text().contains(QString::fromUtf8("(pågår)")),
                 qPrintable(table->item(0, 0)->text()));
        QVERIFY2(table->item(0, 3)->text().startsWith("+"), qPrintable(table->item(0, 3)->text()));
        QCOMPARE(table->item(0, 6)->text(), QString("1,56"));
        QVERIFY(table->item(0, 10)->text().startsWith("=TV= Kveldsrunden"));
        shown->close();

        // From the grid's menu, on the chosen player.
        test::Grid(*window)->SelectPid("45300002");
        QAction* item = test::List(*window)->PopupGrid()->findChild<QAction*>("actSessions");
        QVERIFY(item != nullptr);
        item->trigger();
        QVERIFY(Sessions().SessionsWindow()->isVisible());
        QCOMPARE(Sessions().SessionsWindow()->Shown().size(), std::size_t(table->rowCount()));
    }

    void theWeekRanksThePlayersAndSortsByAClickedHeader() {
        Start("[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n[45300002]\r\n"
              "Name=Kar\r\n[45300003]\r\nName=SF\r\n");
        THistory& history = *window->Session().history;
        std::int64_t now = QDateTime::currentSecsSinceEpoch();
        // Over the week: Kar won more points, SF played longer; the main player is fetched at
        // the start, so its week begins now.
        auto at = [](const std::string& pid, std::int64_t time, double score, double played) {
            THistory::Snapshot s;
            s.pid = pid;
            s.network = "playbf2";
            s.time = time;
            s.score = score;
            s.kills = score / 10;
            s.deaths = score / 20;
            s.secondsPlayed = played;
            return s;
        };
        QVERIFY(history.AppendAll({at("45300002", now - 9 * 86400, 1000, 10000),
                                   at("45300002", now - 3 * 86400, 1900, 13600),
                                   at("45300003", now - 8 * 86400, 5000, 50000),
                                   at("45300003", now - 2 * 86400, 5400, 60000)}));
        QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier);
        TdlgDenneUken* week = Sessions().WeekWindow();
        QVERIFY(week != nullptr && week->isVisible());
        QVERIFY2(week->Span()->text().startsWith(QString::fromUtf8("Siste sju døgn: fra")),
                 qPrintable(week->Span()->text()));
        QTableWidget* table = week->Table();
        QCOMPARE(table->item(0, 0)->text(), QString::fromUtf8("★ Kar"));
        QCOMPARE(table->item(0, 1)->text(), QString("+900"));
        QCOMPARE(table->item(1, 0)->text(), QString("SF"));
        QVERIFY(table->item(0, 0)->font().bold());
        // "Spilt": SF played longest; again: the other way round.
        int played = 2;
        QTest::mouseClick(
            table->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(table->horizontalHeader()->sectionViewportPosition(played) + 5, 5));
        QCOMPARE(table->item(0, 0)->text(), QString("SF"));
        QTest::mouseClick(
            table->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(table->horizontalHeader()->sectionViewportPosition(played) + 5, 5));
        QCOMPARE(table->item(0, 0)->text(), QString("Tallvik Veteran")); // fetched at start
        QCOMPARE(table->item(0, 1)->text(), QString("0"));
        QCOMPARE(table->item(2, 0)->text(), QString("SF"));
        // A double click on a player opens the player's sessions.
        QRect row = table->visualItemRect(table->item(1, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(Sessions().SessionsWindow() != nullptr && Sessions().SessionsWindow()->isVisible());
    }
};

QTEST_MAIN(SessionsWindowTest)
#include "SessionsWindowTest.moc"
