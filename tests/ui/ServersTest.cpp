// The server window against the simulator's mixed list: friends marked, filters, the sort, the
// roster, favourites kept in Players.ini, a new list shown in place, a failed fetch keeping the
// list with its age, joining (with a server's password) and following a player from a roster.
#include "model/Latin1.h"
#include "service/THomeSite.h"
#include "storage/TIniDocument.h"
#include "ui/TServerModel.h"
#include "ui/TServerWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"

#include <fstream>

using namespace tallvik;

class ServersTest : public QObject, protected test::TWindowSuite {
    Q_OBJECT

private:
    // SF_Operator (online on Warlord) is not followed: the roster offers to follow it.
    const std::string kThree = "[settings]\r\nMainID=45298761\r\nOnlineSource=serverlist\r\n"
                               "[45298761]\r\nName=Vet\r\n[45300001]\r\nName=Fersk\r\n"
                               "[45300002]\r\nName=Kar\r\n";

    void Start() {
        std::string path = dir->filePath("Players.ini").toStdString();
        std::ofstream(path, std::ios::binary) << kThree;
        window = test::SimulatedWindow(service, desktop, path);
        test::StartUp(*window);
        window->show();
    }
    // The window opened from its key; then until its list has come.
    TServerWindow* Open() {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            return nullptr;
        }
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        return window->Servers();
    }
    bool Loaded() {
        return QTest::qWaitFor(
            [this] {
                return !test::Presence(*window)->CheckingInBackground() &&
                       window->Servers()->Model()->rowCount() > 0;
            },
            20000);
    }
    const TServerTable& Table() { return window->Servers()->Model()->Table(); }
    int RowOf(const std::string& address) { return Table().ShownIndexOf(address); }
    void Click(TServerWindow* w, int row) {
        QTableView* view = w->Servers();
        view->scrollTo(w->Model()->index(row, scName));
        QRect cell = view->visualRect(w->Model()->index(row, scName));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The address of the first shown server that has a password, or friends.
    std::string FirstWith(bool password) {
        for (int i = 0; i < Table().ShownCount(); ++i) {
            const TServerRow& row = Table().Shown(i);
            if (password ? row.server->password : !row.friends.empty()) {
                return row.address;
            }
        }
        return {};
    }

private slots:
    void initTestCase() { QVERIFY(service.Start(20000)); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        simulator.ClearFaults();
        simulator.SetServerList(300, false, true); // three pages, friends spread over them
    }
    void cleanup() {
        CloseWindow();
        simulator.SetServerList(0);
    }

    void friendsAreMarkedAndTheFiltersAndTheSortAct() {
        Start();
        // The start-up's online check fetched the list: the window shows it, fetching nothing.
        QVERIFY(window->findChild<TPresenceActions*>() != nullptr);
        int before = simulator.RequestCount();
        TServerWindow* w = Open();
        QVERIFY(w != nullptr && Loaded());
        QCOMPARE(simulator.RequestCount(), before);
        QVERIFY(w != nullptr && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Servere"));
        TServerCounts all = Table().Counts();
        QVERIFY(all.servers > 300);
        QVERIFY2(w->Status()->text().startsWith(QString("%1 servere").arg(all.servers)),
                 qPrintable(w->Status()->text()));
        // The veteran is followed: its server shows one friend, named in the hover.
        std::string veteran = FirstWith(false);
        QVERIFY(!veteran.empty());
        QModelIndex friends = w->Model()->index(RowOf(veteran), scFriends);
        QCOMPARE(friends.data().toString(), QString("1"));
        QVERIFY(friends.data(Qt::ToolTipRole).toString().contains("Tallvik Veteran") ||
                friends.data(Qt::ToolTipRole).toString().contains("Vet"));
        QVERIFY(friends.data(Qt::FontRole).value<QFont>().bold());
        // Typing filters on name and map; the checks narrow it further.
        QTest::keyClicks(w->FilterText(), "karkand");
        for (int i = 0; i < Table().ShownCount(); ++i) {
            const TServerRow& row = Table().Shown(i);
            QVERIFY(row.nameKey.find("karkand") != std::string::npos ||
                    row.mapKey.find("karkand") != std::string::npos);
        }
        QVERIFY(Table().ShownCount() < all.servers);
        QVERIFY(w->Status()->text().contains("Viser"));
        w->FilterText()->clear();
        w->Check("chkFriends")->click();
        QVERIFY(Table().ShownCount() >= 1);
        for (int i = 0; i < Table().ShownCount(); ++i) {
            QVERIFY(!Table().Shown(i).friends.empty());
        }
        w->Check("chkFriends")->click();
        w->Check("chkNoPassword")->click();
        QCOMPARE(FirstWith(true), std::string());
        w->Check("chkNoPassword")->click();
        w->Check("chkNotFull")->click();
        for (int i = 0; i < Table().ShownCount(); ++i) {
            QVERIFY(Table().Shown(i).server->playerCount < Table().Shown(i).server->maxPlayers);
        }
        w->Check("chkNotFull")->click();
        int modes = w->ModeChoice()->count();
        QVERIFY(modes >= 4); // all, and the list's three modes
        w->ModeChoice()->setCurrentIndex(w->ModeChoice()->findText("Co-op"));
        QVERIFY(Table().ShownCount() > 0);
        for (int i = 0; i < Table().ShownCount(); ++i) {
            QCOMPARE(Table().Shown(i).server->mode, std::string("gpm_coop"));
        }
        w->ModeChoice()->setCurrentIndex(0);
        // A click on the name header sorts by name, A first; again, Z first.
        QHeaderView* header = w->Servers()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(scName) + 10, 5));
        QVERIFY(NaturalCompare(Table().Shown(0).nameKey, Table().Shown(1).nameKey) <= 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(scName) + 10, 5));
        QVERIFY(NaturalCompare(Table().Shown(0).nameKey, Table().Shown(1).nameKey) >= 0);
    }

    void theRosterFavouritesAndANewListShownInPlace() {
        Start();
        TServerWindow* w = Open();
        QVERIFY(w != nullptr && Loaded());
        std::string veteran = FirstWith(false);
        Click(w, RowOf(veteran));
        QCOMPARE(w->SelectedAddress(), veteran);
        QTableWidget* roster = w->Roster();
        QVERIFY(roster->rowCount() >= 1);
        bool marked = false;
        for (int r = 0; r < roster->rowCount(); ++r) {
            marked = marked || roster->item(r, 1)->font().bold();
        }
        QVERIFY(marked);
        // Starred: first in the list, and kept in the settings for the exit save.
        w->Button("btnFavourite")->click();
        QCOMPARE(RowOf(veteran), 0);
        QCOMPARE(w->Model()->index(0, scFavourite).data().toString(), QString::fromUtf8("\u2605"));
        QCOMPARE(window->Session().settings.FavouriteServers, std::vector<std::string>{veteran});
        // Another server chosen and the list scrolled; a new list keeps both, and the filter.
        w->Check("chkNotEmpty")->click();
        int row = std::min(150, Table().ShownCount() - 1);
        std::string chosen = Table().Shown(row).address;
        Click(w, row);
        int scrolled = w->Servers()->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        w->Button("btnRefresh")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!test::Presence(*window)->CheckingInBackground(), 20000);
        QCOMPARE(w->SelectedAddress(), chosen);
        QCOMPARE(w->Servers()->verticalScrollBar()->value(), scrolled);
        QVERIFY(w->Check("chkNotEmpty")->isChecked());
        QCOMPARE(RowOf(veteran), 0);
        // A fetch that fails keeps the list, said with its age.
        int before = Table().ServerCount();
        simulator.InjectFault({tools::TServiceSimulator::FaultKind::HttpError, 500, "/v2/", 50});
        w->Button("btnRefresh")->click();
        QTRY_VERIFY_WITH_TIMEOUT(w->Status()->text().contains("mislyktes"), 20000);
        QCOMPARE(Table().ServerCount(), before);
        QCOMPARE(w->SelectedAddress(), chosen);
        // The favourite is written at the exit save.
        simulator.ClearFaults();
        window->Session().saveOnExit = true;
        window->Quit();
        std::ifstream file(dir->filePath("Players.ini").toStdString(), std::ios::binary);
        TIniDocument saved =
            TIniDocument::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        QCOMPARE(saved.ReadString("settings", "FavouriteServers"), veteran);
        window.reset();
    }

    void joiningAPasswordServerAsksForItsPassword() {
        Start();
        TServerWindow* w = Open();
        QVERIFY(w != nullptr && Loaded());
        // Larger than this screen (900 x 640 on 800 x 600): it opens inside it all the same.
        QTRY_VERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
                     qPrintable(QString("%1x%2, at least %3x%4")
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(w->minimumSizeHint().width())
                                    .arg(w->minimumSizeHint().height())));
        std::vector<std::string> started;
        std::string locked = FirstWith(true);
        QVERIFY(!locked.empty());
        Click(w, RowOf(locked));
        // No game: said before the server's password or the login is asked.
        desktop.findGame = [] { return platform::TGameInstall{}; };
        bool loginAsked = false;
        desktop.askLogin = [&loginAsked](TLoginValues&) { return loginAsked = true; };
        w->Button("btnJoin")->click();
        QVERIFY(desktop.serverPasswordAsked.empty());
        QVERIFY(!loginAsked);
        desktop.findGame = [] {
            platform::TGameInstall game;
            game.found = true;
            game.exe = "/games/BF2.exe";
            return game;
        };
        desktop.askLogin = [](TLoginValues&) { return true; };
        desktop.startGame = [&started](const platform::TGameInstall&,
                                       const std::vector<std::string>& arguments) {
            started = arguments;
            return true;
        };
        desktop.serverPassword.reset(); // cancelled: nothing starts
        w->Button("btnJoin")->click();
        QCOMPARE(desktop.serverPasswordAsked.size(), std::size_t{1});
        QVERIFY(started.empty());
        desktop.serverPassword = "hemmelig ord";
        w->Button("btnJoin")->click();
        auto at = std::find(started.begin(), started.end(), "+password");
        QVERIFY(at != started.end() && at + 1 != started.end());
        QCOMPARE(*(at + 1), std::string("hemmelig ord"));
        QVERIFY(std::find(started.begin(), started.end(), locked.substr(0, locked.find(':'))) !=
                started.end());
        // A server without one is joined without the question.
        started.clear();
        std::string open =
            Table().Shown(0).server->password ? Table().Shown(1).address : Table().Shown(0).address;
        Click(w, RowOf(open));
        w->Button("btnJoin")->click();
        QCOMPARE(desktop.serverPasswordAsked.size(), std::size_t{2});
        QVERIFY(!started.empty());
        QVERIFY(std::find(started.begin(), started.end(), "+password") == started.end());
    }

    void followingAPlayerFromTheRoster() {
        Start();
        TServerWindow* w = Open();
        QVERIFY(w != nullptr && Loaded());
        // SF_Operator's server: found by filtering on its map.
        QTest::keyClicks(w->FilterText(), "Warlord");
        QVERIFY(Table().ShownCount() >= 1);
        Click(w, 0);
        QTableWidget* roster = w->Roster();
        int sf = -1;
        for (int r = 0; r < roster->rowCount(); ++r) {
            if (roster->item(r, 1)->text().startsWith("SF_Operator")) {
                sf = r;
            }
        }
        QVERIFY(sf >= 0);
        QVERIFY(!roster->item(sf, 1)->font().bold());
        roster->selectRow(sf);
        QVERIFY(w->Button("btnFollow")->isEnabled());
        desktop.networkAnswer = "playbf2";
        // The statistics service fails: the new row keeps the nick the roster showed.
        simulator.InjectFault({tools::TServiceSimulator::FaultKind::HttpError, 500, "/ASP/", 20});
        w->Button("btnFollow")->click();
        QCOMPARE(desktop.networkAsked.size(), std::size_t{1});
        QTRY_VERIFY(test::Data(*window)->FindPlayer("45300003") != nullptr);
        QCOMPARE(QString::fromStdString(test::Data(*window)->FindPlayer("45300003")->Nick),
                 QString("SF_Operator"));
        QCOMPARE(QString::fromStdString(
                     window->Session().settingsFile->Document().ReadString("45300003", "Name")),
                 QString("SF_Operator"));
        simulator.ClearFaults();
        QVERIFY(w->isVisible()); // the window stays
    }
};

QTEST_MAIN(ServersTest)
#include "ServersTest.moc"
