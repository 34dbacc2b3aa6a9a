// The career tab, the rank cell's hover and the career's alerts, against the simulator: a
// veteran with every award, a new player with none, and a friend who won more since the career
// the history kept.
#include "service/THomeSite.h"
#include "storage/THistory.h"
#include "ui/TCareerActions.h"
#include "ui/TCareerTab.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "UiTestSupport.h"

#include <fstream>

using namespace tallvik;
using tools::TServiceSimulator;

class CareerTest : public QObject, protected test::TWindowSuite {
    Q_OBJECT

private:
    const std::string kFour = "[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n"
                              "[45300001]\r\nName=Fersk\r\n[45300002]\r\nName=Kar\r\n"
                              "[45300003]\r\nName=SF\r\n[Formstate]\r\nFlags=0\r\n";

    void Start(const std::string& ini) {
        std::string path = dir->filePath("Players.ini").toStdString();
        std::ofstream(path, std::ios::binary) << ini;
        window = test::SimulatedWindow(service, desktop, path);
        test::StartUp(*window);
        window->show();
    }
    // The career's alerts among the notifications (friends coming online are told too).
    QStringList CareerNotices() const {
        QStringList career;
        for (const QString& n : desktop.notifications) {
            if (n.contains("forfremmet") || n.contains("har vunnet")) {
                career << n;
            }
        }
        return career;
    }
    TCareerActions* Careers() { return window->findChild<TCareerActions*>(); }
    TCareerTab* Tab() { return test::Details(*window)->Career(); }
    int RowOf(const std::string& pid) {
        for (int i = 0; i < test::Data(*window)->PlayerCount(); ++i) {
            if (test::Data(*window)->PlayerAt(i)->Pid == pid) {
                return i;
            }
        }
        return -1;
    }
    // Chooses the player in the grid and the career tab with the mouse, as a user would.
    void ShowCareerOf(const std::string& pid) {
        test::Grid(*window)->SelectPid(pid);
        window->ShowPlayerDetails(pid);
        QTabBar* tabs = test::Details(*window)->PageControl()->tabBar();
        QCOMPARE(tabs->tabText(3), QString("Karriere"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        QTRY_VERIFY_WITH_TIMEOUT(!Careers()->Busy(), 10000);
    }

private slots:
    void initTestCase() { QVERIFY(service.Start()); }
    void init() { Fresh(); }
    void cleanup() { CloseWindow(); }

    void theVeteranShowsEveryAwardAndTheNewPlayerNone() {
        Start(kFour);
        test::Action(*window, "actRefresh")->trigger(); // first sight: no careers fetched
        test::Settle(*window);
        QVERIFY(!Careers()->Busy());
        int before = simulator.RequestCount();
        ShowCareerOf("45298761");
        // Two requests, off the window's thread, and the career kept for the next time.
        QCOMPARE(simulator.RequestCount() - before, 2);
        QCOMPARE(Tab()->Label("lblRankNow")->text(), QString("General"));
        QVERIFY(!Tab()->Label("imgRankNow")->pixmap().isNull());
        QCOMPARE(Tab()->Label("lblRankProgress")->text(), QString("Høyeste grad"));
        QLabel* badge = Tab()->Award("1220104");
        QVERIFY(badge != nullptr && !badge->pixmap().isNull());
        QVERIFY2(badge->toolTip().contains("Expert Air Defense"), qPrintable(badge->toolTip()));
        QVERIFY2(Tab()->Label("lblUnlocks")->text().startsWith("7 av 14 valgt"),
                 qPrintable(Tab()->Label("lblUnlocks")->text()));
        QVERIFY(Tab()->Label("lblCareerStatus")->text().startsWith("Hentet "));
        QVERIFY(window->Session().history->CareerOf("45298761", "playbf2").has_value());
        // What was won, by name under its pictures, without pointing.
        QVERIFY2(Tab()->Label("lblBadgesWon")->text().contains("Expert Air Defense"),
                 qPrintable(Tab()->Label("lblBadgesWon")->text()));
        QVERIFY2(Tab()->Label("lblMedalsWon")->text().contains("Gold Star (4)"),
                 qPrintable(Tab()->Label("lblMedalsWon")->text()));
        // Shown again today: nothing fetched.
        before = simulator.RequestCount();
        ShowCareerOf("45298761");
        QCOMPARE(simulator.RequestCount(), before);
        // Read down to the unlocks; the next player opens at the top.
        auto* scroll = Tab()->findChild<QScrollArea*>("careerScroll");
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());

        ShowCareerOf("45300001");
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        QCOMPARE(Tab()->Label("lblBadgesWon")->text(), QString("Ingen vunnet ennå."));
        QCOMPARE(Tab()->Label("lblRankNow")->text(), QString("Private"));
        QCOMPARE(Tab()->Label("lblRankNext")->text(), QString("Private First Class"));
        QVERIFY2(Tab()
                     ->Label("lblRankProgress")
                     ->text()
                     .endsWith("poeng igjen til Private First "
                               "Class"),
                 qPrintable(Tab()->Label("lblRankProgress")->text()));
        QVERIFY(Tab()->Award("1220104")->toolTip().endsWith("ikke vunnet ennå"));
        QVERIFY(Tab()->Label("lblUnlocks")->text().startsWith("0 av 14 valgt"));
        QVERIFY(CareerNotices().isEmpty()); // nothing is told on first sight

        // The grid's hover on the rank cell: the points the next rank needs.
        QPoint pos = test::Grid(*window)->viewport()->mapToGlobal(QPoint(10, 10));
        test::Hover(*window)->HoverAt(RowOf("45300001") + 1, 1, pos);
        QVERIFY2(QToolTip::text().contains("poeng igjen til Private First Class"),
                 qPrintable(QToolTip::text()));
    }

    void aReplyThatIsNoneIsNotUsedAndTheReasonIsShown() {
        Start(kFour);
        simulator.InjectFault(
            {TServiceSimulator::FaultKind::HttpError, 404, "/ASP/getawardsinfo.aspx", 1});
        ShowCareerOf("45300002");
        QVERIFY2(Tab()
                     ->Label("lblCareerStatus")
                     ->text()
                     .startsWith("Karrieren til spiller 45300002 kunne ikke hentes"),
                 qPrintable(Tab()->Label("lblCareerStatus")->text()));
        QVERIFY(!window->Session().history->CareerOf("45300002", "playbf2").has_value());
        QVERIFY(Tab()->Award("1031119")->toolTip().endsWith("ikke vunnet ennå"));
    }

    void aPassTellsOfAPromotionAndOfWhatWasWonSinceTheCareerKept() {
        {
            // What the history saw of the friend yesterday: a lower rank, fewer points, and a
            // career with one badge at its basic level.
            auto history = THistory::Open(dir->filePath("History.sqlite").toStdString());
            THistory::Snapshot seen;
            seen.pid = "45300003";
            seen.network = "playbf2";
            seen.time = QDateTime::currentSecsSinceEpoch() - 86400;
            seen.score = 1000;
            seen.rank = 10;
            QVERIFY(history->Append(seen));
            TCareer kept;
            kept.fetched = seen.time;
            kept.awards = {{"1031115", 1, 0, 0}};
            QVERIFY(history->StoreCareer("45300003", "playbf2", kept));
        }
        Start(kFour);
        QVERIFY(CareerNotices().isEmpty());
        int before = simulator.RequestCount();
        test::Action(*window, "actRefresh")->trigger();
        test::Settle(*window);
        QTRY_VERIFY_WITH_TIMEOUT(!Careers()->Busy(), 10000);
        // Only the friend whose score changed has its career fetched after the pass.
        QCOMPARE(Careers()->CareerOf("45300003")->awards.size(), std::size_t{6});
        QVERIFY(!Careers()->CareerOf("45300001").has_value());
        QVERIFY(simulator.RequestCount() - before >= 2);
        // Beside the friend-online alert, one promotion and one line of what was won.
        QStringList career = CareerNotices();
        QCOMPARE(career.size(), 2);
        QCOMPARE(career[0], QString("Tallvik (PlayBF2)|SF_Operator er forfremmet til Sergeant "
                                    "Major of the Corps"));
        QVERIFY2(
            career[1].startsWith("Tallvik (PlayBF2)|SF_Operator har vunnet Veteran Spec-Ops "
                                 "Combat, Expert Spec Ops Specialist (SF), Basic Knife Combat"),
            qPrintable(career[1]));
    }
};

QTEST_MAIN(CareerTest)
#include "CareerTest.moc"
