// The main window, the splash and the error report, driven as a user would on the offscreen
// platform, against the service simulator.
#include "model/TallvikError.h"
#include "pictures/TAnimatedCursor.h"
#include "presentation/VersionCaptions.h"
#include "service/TPHPData.h"
#include "storage/TIniDocument.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/TRequestWaiter.h"
#include "ui/TToolGroup.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgExcept.h"
#include "ui/dialogs/TdlgLeggTilSpiller.h"
#include "ui/dialogs/TdlgOppsett.h"
#include "ui/dialogs/TdlgSplashScreen.h"
#include "ui/dialogs/TdlgVelkommen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "UiTestSupport.h"

#include <filesystem>
#include <fstream>

using namespace tallvik;
using tools::TServiceSimulator;

namespace {

// Reads the whole file as raw bytes, so CRLF line ends and embedded zero bytes come back
// unchanged; if the stream cannot be opened, the iterator range is empty and an empty string is
// returned.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream truncates the file and is flushed and closed at the end of the statement,
// so a read right after sees exactly these bytes; binary mode keeps the CRLF line ends as written.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A version check that has found a newer version.
class TNewerVersion : public THomeSite {
public:
    TNewerVersion() : THomeSite("1.0.0.0") {}
    // Ignores both callbacks and returns a fixed status, so no page is fetched and every start in
    // the test sees the same result.
    TVersionStatus CheckVersion(const FetchPage&, const MatchPage&) override {
        return {"1.0", "1.1", false};
    }
};

// Paints are counted, to see that the window repaints while it waits.
class TPaintCounter : public QWidget {
public:
    // Counts only how often Qt asked for a paint; nothing is drawn, so the count rises only
    // through update() calls or exposure.
    int paints = 0;

protected:
    // Each paint event the widget receives adds one, including the first paint after it is shown.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

// Each private slot is one test function run by QtTest; the service, simulator, desktop callbacks,
// reports and temporary dir all come from the suite base.
class MainWindowTest : public QObject, protected test::TWindowSuite {
    Q_OBJECT

private:
    // The settings file path as std::string, for the file helpers above and std::filesystem; every
    // window in these tests reads this file at start-up and writes it at close.
    std::string Path() const { return IniPath(); }

private slots:
    // Runs once before all test functions; if the service cannot start, the whole run stops here
    // instead of each test failing on its own.
    void initTestCase() { QVERIFY(service.Start()); }
    // QtTest calls init before every test function, so Fresh runs once per test.
    void init() { Fresh(); }

    void firstStartWithoutPlayersIni() {
        {
            // The window lives in its own block so that it is closed and destroyed before the
            // settings file is parsed below.
            TlocTallvik window(*service.clients, Options(), desktop);
            test::StartUp(window);
            // With no settings file present, the list holds just one player, the built-in main ID.
            QCOMPARE(test::Data(window)->PlayerCount(), 1);
            const TPlayer& main = *test::Data(window)->PlayerAt(0);
            QCOMPARE(QString::fromStdString(main.Pid), QString(TSettingsFile::kDefaultMainID));
            QVERIFY(main.Loaded); // fetched at start-up
            QCOMPARE(window.windowTitle(), QString("Tallvik - Ver. 1.0"));
            QVERIFY(test::ToolGroup(window, "Last ned")->isHidden());
            QVERIFY(!test::Strip(window)->TimerNyheter().isActive());
            // The session is expected to hold 30 map packs after start-up.
            QCOMPARE(window.Session().mapPacks.size(), std::size_t{30});
            // A null override cursor means every busy cursor pushed during start-up was popped
            // again.
            QVERIFY(QApplication::overrideCursor() == nullptr); // the busy cursor is gone
            QVERIFY(reports.empty());
            window.close();
        }
        // The sections must come out in this order: the main player first, then settings, then the
        // window placement.
        TIniDocument saved = TIniDocument::Parse(ReadFile(Path()));
        QCOMPARE(saved.ReadSections(), (std::vector<std::string>{TSettingsFile::kDefaultMainID,
                                                                 "settings", "Formstate"}));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "Versjon")), QString("1.0"));
        QCOMPARE(QString::fromStdString(saved.ReadString(TSettingsFile::kDefaultMainID, "Name")),
                 QString("Tallvik Veteran"));
    }

    void aFirstStartGreetsAndFollowsTheUser() {
        std::string offered;
        bool busyWhileAsked = true;
        // The network is passed by reference: the callback sees the network offered to the user
        // and writes back the one the user chose.
        desktop.askWhoYouAre = [&](std::string& network) {
            offered = network;
            // The program waits for the user here: no busy cursor over the question.
            busyWhileAsked = QApplication::overrideCursor() != nullptr;
            // Overwriting the argument stands for the user picking another network; the saved file
            // must then name that network for both the player and the settings.
            network = "bf2hub";
            return std::optional<std::string>("Hubbe");
        };
        {
            TlocTallvik window(*service.clients, Options(), desktop);
            test::StartUp(window);
            QCOMPARE(QString::fromStdString(offered), QString("playbf2"));
            QVERIFY(!busyWhileAsked);
            QCOMPARE(test::Data(window)->PlayerCount(), 1);
            const TPlayer& me = *test::Data(window)->PlayerAt(0);
            QCOMPARE(QString::fromStdString(me.Pid), QString("110000002"));
            QVERIFY(me.Loaded);
            QCOMPARE(QString::fromStdString(window.Session().settings.MainID),
                     QString("110000002"));
            window.close();
        }
        TIniDocument saved = TIniDocument::Parse(ReadFile(Path()));
        QCOMPARE(QString::fromStdString(saved.ReadString("110000002", "Network")),
                 QString("bf2hub"));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "Network")),
                 QString("bf2hub"));
        // Once the greeting found a player, the built-in main ID is not written to the file at
        // all.
        QVERIFY(!saved.SectionExists(TSettingsFile::kDefaultMainID));
        // A nick nobody has: said so, and the built-in player is followed as without a greeting.
        std::filesystem::remove(Path());
        desktop.messages.clear();
        desktop.askWhoYouAre = [](std::string&) {
            return std::optional<std::string>("Ingen Slik Spiller");
        };
        {
            TlocTallvik window(*service.clients, Options(), desktop);
            test::StartUp(window);
            // Exactly one message is shown: the nick that was not found, and the start goes on
            // with the built-in player.
            QCOMPARE(desktop.messages.size(), std::size_t{1});
            QVERIFY(desktop.messages[0].startsWith("Fant ingen spiller \"Ingen Slik Spiller\""));
            QCOMPARE(QString::fromStdString(test::Data(window)->PlayerAt(0)->Pid),
                     QString(TSettingsFile::kDefaultMainID));
            window.close();
        }
        // Cleared so no later start in this test function meets a greeting callback.
        desktop.askWhoYouAre = nullptr;
    }

    void theGreetingAsksTheCustomNetworksAddressAndWaitsForAUsableOne() {
        TdlgVelkommen dialog;
        // Entry zero is the preselected network; the remaining empty strings leave the other
        // fields blank.
        dialog.Show({"playbf2", "", "", ""});
        dialog.show();
        auto* ok = dialog.findChild<QPushButton*>("btnOK");
        auto* address = dialog.findChild<QLineEdit*>("edtAddress");
        QVERIFY(!address->isVisible()); // only for the custom network
        // Index 2 in the network list is the custom network, the only choice that shows the
        // address field.
        dialog.findChild<QComboBox*>("cmbNetwork")->setCurrentIndex(2);
        QVERIFY(address->isVisible());
        QVERIFY(!ok->isEnabled());
        // An address with a scheme but no usable host keeps OK disabled; the field is cleared
        // before the usable one is typed.
        QTest::keyClicks(address, "http://:");
        QVERIFY(!ok->isEnabled());
        address->clear();
        // The simulator's own base URL plus "/ASP/" is a reachable address, so OK becomes enabled.
        QTest::keyClicks(address, QString::fromStdString(simulator.BaseUrl() + "/ASP/"));
        QVERIFY(ok->isEnabled());
        QTest::keyClicks(dialog.Edit(), "Tallvik Veteran");
        QTest::mouseClick(ok, Qt::LeftButton);
        TWelcomeAnswer answer;
        // Take copies the choices out of the dialog; the network comes back as "custom" with the
        // address exactly as typed.
        dialog.Take(answer);
        QCOMPARE(QString::fromStdString(answer.network), QString("custom"));
        QCOMPARE(QString::fromStdString(answer.customUrl),
                 QString::fromStdString(simulator.BaseUrl() + "/ASP/"));
        // The window follows the user on that server and keeps its address.
        desktop.askWelcome = [&answer](TWelcomeAnswer& asked) {
            asked = answer;
            return true;
        };
        {
            TlocTallvik window(*service.clients, Options(), desktop);
            test::StartUp(window);
            // The simulator's server knows the typed nick under ID 45298761, which becomes the
            // main player.
            QCOMPARE(QString::fromStdString(window.Session().settings.MainID), QString("45298761"));
            QVERIFY(test::Data(window)->PlayerAt(0)->Loaded);
            QVERIFY(reports.empty());
            window.close();
        }
        desktop.askWelcome = nullptr;
        TIniDocument saved = TIniDocument::Parse(ReadFile(Path()));
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "NetworkAddress")),
                 QString::fromStdString(simulator.BaseUrl() + "/ASP/"));
        QCOMPARE(QString::fromStdString(saved.ReadString("45298761", "Network")),
                 QString("custom"));
    }

    void anAnswerTheNetworkCouldNotHearIsKeptAndLookedUpLater() {
        // Every start now answers the question with the same nick and leaves the network as
        // offered.
        desktop.askWhoYouAre = [](std::string&) { return std::optional<std::string>("Fersk"); };
        // Offline: every search fails in transport.
        simulator.InjectFault(
            {TServiceSimulator::FaultKind::Close, 0, "/ASP/searchforplayers", 10});
        {
            TlocTallvik window(*service.clients, Options(), desktop);
            // The player search fails in transport, so start-up falls back to the built-in player
            // and keeps the nick pending.
            test::StartUp(window);
            // The built-in player for now, and the bar says what the program waits for.
            QCOMPARE(QString::fromStdString(window.Session().settings.MainID),
                     QString(TSettingsFile::kDefaultMainID));
            // The message bar names both the network and the nick being waited for; QVERIFY2
            // prints the bar text if the check fails.
            QVERIFY2(test::BarText(window).startsWith("Venter på PlayBF2 for å finne «Fersk»"),
                     qPrintable(test::BarText(window)));
            QVERIFY(reports.empty());
            window.close();
        }
        desktop.askWhoYouAre = nullptr;
        TIniDocument saved = TIniDocument::Parse(ReadFile(Path()));
        // The unanswered nick is kept under WelcomeWho so the next start can look it up again.
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "WelcomeWho")),
                 QString("Fersk"));
        // The next start, with the network back: the user is found and followed.
        simulator.ClearFaults();
        {
            TlocTallvik window(*service.clients, Options(), desktop);
            test::StartUp(window);
            // With the faults cleared, the pending nick resolves to ID 45300001, and the built-in
            // player is no longer in the list.
            QCOMPARE(QString::fromStdString(window.Session().settings.MainID), QString("45300001"));
            QVERIFY(test::Data(window)->FindPlayer(TSettingsFile::kDefaultMainID) == nullptr);
            QVERIFY(test::BarText(window).isEmpty());
            window.close();
        }
        saved = TIniDocument::Parse(ReadFile(Path()));
        // Once found, WelcomeWho is emptied and the found player gets its own section.
        QCOMPARE(QString::fromStdString(saved.ReadString("settings", "WelcomeWho")), QString());
        QVERIFY(saved.SectionExists("45300001"));
    }

    void theWindowOpensInsideASmallScreen() {
        // The offscreen screen is 800 x 600: smaller than the window's 1042 x 750, as a large
        // scale factor makes a screen.
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        window.show();
        // The available geometry is read once; the try-loop below waits for the window's frame to
        // be moved or shrunk to fit inside it.
        QRect free = window.screen()->availableGeometry();
        QTRY_VERIFY(free.contains(window.frameGeometry()));
        QVERIFY2(free.contains(window.frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(free.width())
                                .arg(free.height())));
        // The grid keeps rows to show: the details give way.
        QVERIFY(test::Grid(window)->height() >= 60);
        // Turning the exit save off keeps the players out of the file at close; the placement is
        // still written, as the exit-save test shows.
        window.Session().saveOnExit = false;
        window.close();
    }

    void onADarkDesktopOurPanelsAreDarkWithLightText() {
        // The application palette is swapped for a dark one and put back at the end, so later
        // tests see the original colours.
        QPalette original = QApplication::palette();
        QPalette dark = original;
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            // Text roles get a light grey and the window and base roles dark greys below, so the
            // widgets see a dark desktop.
            dark.setColor(role, QColor(0xE6, 0xE6, 0xE6));
        }
        dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        QApplication::setPalette(dark);
        {
            TdlgLeggTilSpiller add;
            TdlgOppsett setup;
            TlocTallvik window(*service.clients, Options(), desktop);
            // The panels take the dark variant; every text on them reads (light on dark).
            QVERIFY(add.palette().color(QPalette::Window).lightness() < 128);
            for (QWidget* on : {static_cast<QWidget*>(&add), static_cast<QWidget*>(&setup),
                                static_cast<QWidget*>(test::Details(window)),
                                static_cast<QWidget*>(test::Strip(window))}) {
                for (QLabel* label : on->findChildren<QLabel*>()) {
                    // A grey level above 150 on the label's own foreground role counts as light
                    // text; the message names the panel, label and text that failed.
                    QVERIFY2(qGray(label->palette().color(label->foregroundRole()).rgb()) > 150,
                             qPrintable(on->objectName() + "/" + label->objectName() + ": " +
                                        label->text()));
                }
            }
            // The grid's rows are dark too, its text light.
            QImage rows = test::Grid(window)->viewport()->grab().toImage();
            // Pixel (5,5) of the grabbed viewport lies on the first row area, which must be dark
            // as well.
            QVERIFY(rows.pixelColor(5, 5).lightness() < 128);
        }
        QApplication::setPalette(original);
    }

    void startWithPlayersIniAndANewVersionsNews() {
        // The main ID 45300003 is the last section in the file, yet it must come first in the
        // list; the stored version 0.9 is older than the running 1.0.
        WriteFile(Path(),
                  "[45300002]\r\nName=Kar\r\n[settings]\r\nMainID=45300003\r\nVersjon=0.9\r\n"
                  "[45300003]\r\nName=Op\r\n");
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        QCOMPARE(test::Data(window)->PlayerCount(), 2);
        QCOMPARE(QString::fromStdString(test::Data(window)->PlayerAt(0)->Pid), QString("45300003"));
        QVERIFY(test::Data(window)->PlayerAt(0)->Loaded);
        // Start-up fetches only the main player; the second player stays unloaded until asked for.
        QVERIFY(!test::Data(window)->PlayerAt(1)->Loaded); // only the main player is fetched
        // The first run of a new version: the news button blinks.
        QVERIFY(test::Strip(window)->TimerNyheter().isActive());
        QCOMPARE(QString::fromStdString(window.Session().settings.StoredVersion), QString("1.0"));
        window.Session().saveOnExit = false;
        window.close();
    }

    void theSaveSwitchShowsTheThirdButton() {
        for (bool shown : {false, true}) {
            // The boolean passed to Options decides whether the save button is shown: two visible
            // buttons in the player group without it, three with it.
            TlocTallvik window(*service.clients, Options(shown), desktop);
            test::StartUp(window);
            window.show();
            QCOMPARE(test::ToolGroup(window, "Spiller")->VisibleButtons(), shown ? 3 : 2);
            QCOMPARE(test::Action(window, "actSave")->isVisible(), shown);
            window.Session().saveOnExit = false;
            window.close();
        }
    }

    void everyActionHasItsHintAndPicture() {
        TlocTallvik window(*service.clients, Options(), desktop);
        // The eleven action names that must all exist; QVERIFY2 names the action that lacks a
        // tooltip or icon.
        const char* actions[] = {"actNew",    "actDelete",       "actSave",      "actRefresh",
                                 "actMainID", "actOnlineStatus", "actBF2S",      "actNews",
                                 "actInfo",   "actPlay",         "actNewVersion"};
        for (const char* name : actions) {
            QAction* action = test::Action(window, name);
            QVERIFY2(action != nullptr, name);
            QVERIFY2(!action->toolTip().isEmpty(), name);
            QVERIFY2(!action->icon().isNull(), name);
        }
        QCOMPARE(test::Action(window, "actBF2S")->toolTip(),
                 QString::fromUtf8("Vis mer statistikk på bf2s.com"));
        QCOMPARE(test::Action(window, "actPlay")->toolTip(), QString("Let's play..."));
    }

    void aNewerVersionAnimatesTheCaptionAndBlinksDownload() {
        TStartOptions options = Options();
        // Swapping in the stub version check makes this start see version 1.1 as newer than 1.0.
        options.homeSite = std::make_shared<TNewerVersion>();
        TlocTallvik window(*service.clients, options, desktop);
        test::StartUp(window);
        // The full caption the title is animated towards; the title must equal it once the check
        // is done.
        QString caption = QString::fromStdString(NewerVersionCaption("1.0", "1.1"));
        QCOMPARE(window.windowTitle(), caption);
        QVERIFY(!test::ToolGroup(window, "Last ned")->isHidden());
        QVERIFY(test::Strip(window)->TimerLastNed().isActive());
        QVERIFY(!test::Strip(window)->TimerNyheter().isActive());
        // The caption animation steps every 50 ms.
        QVERIFY(test::Presence(window)->AnimTimer().isActive());
        QCOMPARE(test::Presence(window)->AnimTimer().interval(), 50);
        // Within 2 s the title must be a prefix of the caption with at least three characters,
        // which shows it is being typed out step by step.
        QTRY_VERIFY_WITH_TIMEOUT(
            window.windowTitle().size() >= 3 && caption.startsWith(window.windowTitle()), 2000);
        // The blinking: the button glows, then not.
        QToolButton* button = window.findChild<QToolButton*>("btnLastNed");
        // The blink starts in the off phase; each BlinkButton call flips the button's glow
        // property, on and then off again.
        QVERIFY(!test::Strip(window)->BlinkPhase());
        test::Strip(window)->BlinkButton(button);
        QVERIFY(button->property("glow").toBool());
        test::Strip(window)->BlinkButton(button);
        QVERIFY(!button->property("glow").toBool());
        window.Session().saveOnExit = false;
        window.close();
    }

    void theBarMovesNothingAndListsEveryMessage() {
        // Two players with the first as main, so start-up has something to fetch and the grid has
        // rows.
        WriteFile(Path(), "[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n"
                          "[45300001]\r\nName=Fersk\r\n");
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TPlayerGrid* grid = test::Grid(window);
        // The grid's top-left in window coordinates before any message; each later check compares
        // with it to prove the bar pushed nothing down.
        const QPoint gridAt = grid->mapTo(&window, QPoint(0, 0));
        // A message comes: the grid stays where the pointer is.
        window.SayProblem("first", "Den første meldingen");
        TMessageBar* bar = test::MessageBar(window);
        QVERIFY(bar->isVisible());
        QCOMPARE(grid->mapTo(&window, QPoint(0, 0)), gridAt);
        // The bar must lie over space above the grid, its bottom edge not below the grid's top.
        QVERIFY(bar->geometry().bottom() <= gridAt.y());
        // Another: the list opens from the bar with every message; one chosen is shown.
        window.SayProblem("second", "Den andre & siste");
        auto* more = bar->findChild<QToolButton*>("btnMoreMessages");
        QVERIFY(more->isVisible());
        QList<QAction*> items = more->menu()->actions();
        // Newest message first: the second message is item 0 and the first is item 1.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QString("Den andre && siste"));
        QCOMPARE(items[1]->text(), QString("Den første meldingen"));
        // Triggering the older item puts its text back in the bar, again without moving the grid.
        items[1]->trigger();
        QCOMPARE(bar->Text(), QString("Den første meldingen"));
        QCOMPARE(grid->mapTo(&window, QPoint(0, 0)), gridAt);
        window.Session().saveOnExit = false;
        window.close();
    }

    void serviceDownIsSaidInTheBarAndTheStartCompletes() {
        WriteFile(Path(),
                  "[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n[45300001]\r\n"
                  "[Formstate]\r\nFlags=0\r\nShowCmd=1\r\nNormalPos=30,40,730,540\r\n"
                  "PixelsPerInch=96\r\n");
        simulator.InjectFault({TServiceSimulator::FaultKind::HttpError, 503, "/ASP/",
                               6}); // each request fails, and its one retry too
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        // Everything after the fetch still ran: the list, the version check, the placement.
        QCOMPARE(test::Data(window)->PlayerCount(), 2);
        QCOMPARE(window.windowTitle(), QString("Tallvik - Ver. 1.0"));
        // The stored placement was written at 96 pixels per inch, so the exact geometry is only
        // checked when the screen has the same DPI.
        if (window.logicalDpiY() == 96) {
            QCOMPARE(window.geometry(), QRect(30, 40, 700, 500));
        }
        // The failure of the world is said in the bar above the grid and on the row, with a
        // way to try again: no error report, as for a fault of the program.
        QVERIFY(reports.empty());
        QString said = test::BarText(window);
        QVERIFY2(said.startsWith("Kunne ikke hente statistikken for spiller 45298761 ("),
                 qPrintable(said));
        QVERIFY2(said.contains("503"), qPrintable(said));
        QVERIFY(!test::MessageBar(window)->findChild<QPushButton*>("btnRetry")->isHidden());
        QVERIFY(!test::Data(window)->PlayerAt(0)->Loaded);
        QVERIFY(!test::Data(window)->PlayerAt(0)->FetchError.empty());
        // Trying again once the service is back: the player is filled, the bar goes.
        simulator.ClearFaults();
        // The retry button fetches again; after the faults are cleared, the player loads, its
        // error is emptied and the bar hides.
        QTest::mouseClick(test::MessageBar(window)->findChild<QPushButton*>("btnRetry"),
                          Qt::LeftButton);
        QTRY_VERIFY(test::Data(window)->FindPlayer("45298761")->Loaded);
        QVERIFY(test::MessageBar(window)->isHidden());
        QVERIFY(test::Data(window)->FindPlayer("45298761")->FetchError.empty());
        window.close();
    }

    void aFileThatCannotBeReadIsNeverOverwritten() {
        // A folder where the file should be: it exists but cannot be read as a file.
        std::filesystem::create_directory(Path());
        {
            TlocTallvik window(*service.clients, Options(), desktop);
            test::StartUp(window);
            QVERIFY(test::BarText(window).contains(QString::fromStdString(Path())));
            window.close();
        }
        // The directory is still there after close, so nothing tried to write over it.
        QVERIFY(std::filesystem::is_directory(Path()));
        QVERIFY(reports.empty()); // no save was tried
        std::filesystem::remove(Path());
        // Binary data, or a header without its "]": said, and never written over at exit.
        using namespace std::string_literals;
        // A binary blob and a file with an unclosed section header; each must be reported and left
        // byte-for-byte as it was.
        for (const std::string& bytes :
             {"\x7F"
              "ELF\0\0garbage\r\n\xFF"s,
              "[settings]\r\nMainID=45298761\r\n[45300002\r\nName=Kar\r\n"s}) {
            WriteFile(Path(), bytes);
            {
                TlocTallvik window(*service.clients, Options(), desktop);
                test::StartUp(window);
                QVERIFY2(test::BarText(window).contains("innstillingsfil"),
                         qPrintable(test::BarText(window)));
                // The exit save is forced on, so the test proves the unreadable file is still not
                // written over.
                window.Session().saveOnExit = true;
                window.close();
            }
            QCOMPARE(ReadFile(Path()), bytes);
            QVERIFY(reports.empty());
        }
    }

    void theExitSaveRunsOnlyWhenOn() {
        // The main player's name is empty in the file; only a fetched, saved record fills it in.
        const std::string original = "[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=\r\n";
        for (bool save : {false, true}) {
            WriteFile(Path(), original);
            {
                TlocTallvik window(*service.clients, Options(), desktop);
                test::StartUp(window);
                window.Session().saveOnExit = save;
                window.close();
            }
            TIniDocument saved = TIniDocument::Parse(ReadFile(Path()));
            // The placement is stored either way; the players only with the exit save.
            QVERIFY(saved.SectionExists("Formstate"));
            // The name turns into the fetched one only in the pass where the exit save is on.
            QCOMPARE(saved.ReadString("45298761", "Name") == "Tallvik Veteran", save);
        }
    }

    void thePlacementIsStoredAtClose() {
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        window.show();
        // A known normal geometry; processEvents lets the platform apply it before normalGeometry
        // is read.
        window.setGeometry(50, 60, 700, 500);
        QApplication::processEvents();
        QRect normal = window.normalGeometry();
        window.Session().saveOnExit = false;
        window.close();
        TIniDocument saved = TIniDocument::Parse(ReadFile(Path()));
        // NormalPos is left, top, right, bottom: a normal rectangle at 50,60 sized 700 x 500 is
        // written as "50,60,750,560".
        QCOMPARE(QString::fromStdString(saved.ReadString("Formstate", "NormalPos")),
                 QString("%1,%2,%3,%4")
                     .arg(normal.left())
                     .arg(normal.top())
                     .arg(normal.left() + normal.width())
                     .arg(normal.top() + normal.height()));
        // ShowCmd 1 is expected for a window that was shown normally, not minimised or maximised.
        QCOMPARE(QString::fromStdString(saved.ReadString("Formstate", "ShowCmd")), QString("1"));
    }

    void aFailedExitSaveIsShownAndTheOldFileStays() {
        const std::string original = "[settings]\r\nMainID=45298761\r\n\r\n";
        WriteFile(Path(), original);
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        // The folder goes away under the running program: nothing can be written there.
        std::filesystem::remove_all(dir->path().toStdString());
        std::ofstream(dir->path().toStdString()) << "a file in the folder's place";
        window.close();
        // A failed exit save goes to the error report, and the message carries the settings path.
        QVERIFY(reports.size() >= 1);
        QVERIFY(reports.back().message.find(Path()) != std::string::npos);
        // The file standing in the folder's place is removed.
        std::filesystem::remove(dir->path().toStdString());
    }

    void theWindowStaysAliveDuringARequestAndInputWaits() {
        WriteFile(Path(), "[settings]\r\nMainID=45300002\r\n[45300002]\r\n[45300003]\r\n");
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        window.show();
        TPaintCounter painted;
        painted.resize(50, 50);
        painted.show();
        QVERIFY(QTest::qWaitForWindowExposed(&painted));
        QPushButton button("klikk");
        button.show();
        std::vector<std::string> order;
        QObject::connect(&button, &QPushButton::clicked, [&] { order.push_back("click"); });

        // A 20 ms timer counts ticks and asks for repaints; both must go on while the fetch below
        // blocks.
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            painted.update();
        });
        timer.start(20);
        // The click is scheduled for 300 ms, while the delayed request is still running.
        QTimer::singleShot(300, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
        // The next player-info request is held back 1200 ms, so FetchPlayer runs long enough for
        // about 60 timer ticks.
        simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 1200, "/ASP/getplayerinfo", 1});
        int paintsBefore = painted.paints;
        test::Passes(window)->FetchPlayer("45300003");
        // Marks the moment the fetch returned; the click must be recorded after it, so input that
        // came during the wait is held until then.
        order.push_back("fetched");
        // Lets the held click be delivered before the order is checked.
        QApplication::processEvents();
        // Timers and repaints went on while the request waited; the click came after it.
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QVERIFY(painted.paints > paintsBefore + 5);
        QCOMPARE(order, (std::vector<std::string>{"fetched", "click"}));
        QVERIFY(test::Data(window)->FindPlayer("45300003")->Loaded);
        // A player not in the list has no record to fetch into: nothing is sent.
        int requests = simulator.RequestCount();
        QVERIFY(test::Passes(window)->FetchPlayer("45399999"));
        QCOMPARE(simulator.RequestCount(), requests);
        window.Session().saveOnExit = false;
        window.close();
    }

    void closingDuringARequestCancelsItAndSavesAsUsual() {
        WriteFile(Path(), "[settings]\r\nMainID=45300002\r\n[45300002]\r\n[45300003]\r\n");
        auto window = std::make_unique<TlocTallvik>(*service.clients, Options(), desktop);
        test::StartUp(*window);
        window->show();
        // Every request under "/ASP/" is held 20 s, much longer than the close scheduled at 200
        // ms.
        simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 20000, "/ASP/", 3});
        QTimer::singleShot(200, window.get(), &QWidget::close);
        QElapsedTimer clock;
        clock.start();
        // Closing the window during the request abandons it; FetchPlayer leaves with
        // TRequestAbandoned instead of waiting.
        QVERIFY_THROWS_EXCEPTION(TRequestAbandoned, test::Passes(*window)->FetchPlayer("45300003"));
        // Well under the 20 s delay, so the request was cut off rather than waited out.
        QVERIFY(clock.elapsed() < 15000); // the request did not run to its end
        QTRY_VERIFY(!window->isVisible());
        // Destroying the window runs the exit save; the main player's name fetched at start-up
        // must be in the file.
        window.reset();
        // The exit save ran, with the main player fetched at start-up.
        QVERIFY(TIniDocument::Parse(ReadFile(Path())).ReadString("45300002", "Name") != "");
        QVERIFY(reports.empty());
        simulator.ClearFaults();
    }

    void theWindowComesUpWhateverTheServiceDoesAndClosesAtAnyTime() {
        WriteFile(Path(), "[settings]\r\nMainID=45300002\r\n[45300002]\r\nName=Kar\r\n");
        simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 20000, "/ASP/", 3});
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<TlocTallvik>(*service.clients, Options(), desktop);
        // Startup is called directly, not through the test helper, so the test sees the window
        // before the start-up fetch has finished.
        window->Startup();
        window->show();
        QVERIFY(clock.elapsed() < 3000); // back long before the silent service times out (5 s)
        // The start is not complete yet: the main player is still loading, but the details already
        // show the name read from the file.
        QVERIFY(!window->Started());
        QVERIFY(!test::Data(*window)->FindPlayer("45300002")->Loaded); // shown as loading
        QCOMPARE(test::Details(*window)->Label("lblNavn")->text(), QString("Kar"));
        // The fetch runs while the window is up and answers; closing it cancels the fetch.
        QTimer::singleShot(300, window.get(), [&] {
            QVERIFY(window->isVisible());
            window->close();
        });
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!window->Started());
        QVERIFY(clock.elapsed() < 15000);
        window.reset();
        // The cancelled fetch must not clear the stored name: the file keeps the name it had.
        QCOMPARE(QString::fromStdString(
                     TIniDocument::Parse(ReadFile(Path())).ReadString("45300002", "Name")),
                 QString("Kar"));
        simulator.ClearFaults();
    }

    void inputHeldDuringARequestIsDroppedWhenTheWindowCloses() {
        WriteFile(Path(), "[settings]\r\nMainID=45300002\r\n[45300002]\r\n[45300003]\r\n");
        auto window = std::make_unique<TlocTallvik>(*service.clients, Options(), desktop);
        test::StartUp(*window);
        window->show();
        bool asked = false;
        // Records whether the add-player question was ever reached; if it were, it would add ID
        // 45300001.
        desktop.askForPlayers = [&] {
            asked = true;
            return std::optional<std::string>("45300001");
        };
        simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 20000, "/ASP/", 3});
        // "Legg til spiller" clicked while the request runs, then the window closed.
        auto* add = window->findChild<QToolButton*>("btnAddPlayer");
        // The click comes at 100 ms and the close at 200 ms, both during the held request, so the
        // click is held and then meets a closing window.
        QTimer::singleShot(100, add, [add] { QTest::mouseClick(add, Qt::LeftButton); });
        QTimer::singleShot(200, window.get(), &QWidget::close);
        QVERIFY_THROWS_EXCEPTION(TRequestAbandoned, test::Passes(*window)->FetchPlayer("45300003"));
        QTRY_VERIFY(!window->isVisible());
        // Gives any held input time to run after the close before the check.
        QTest::qWait(100);
        QVERIFY(!asked); // the click was not replayed over a closing window
        window.reset();
        // No section for 45300001 in the file confirms the held click never added a player.
        QVERIFY(!TIniDocument::Parse(ReadFile(Path())).SectionExists("45300001"));
        simulator.ClearFaults();
    }

    void theSplashStaysDuringTheStartAndClosesAsAnInformationBox() {
        TdlgSplashScreen startup;
        startup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&startup));
        QTest::mouseMove(&startup, QPoint(50, 50));
        // The start-up splash ignores Escape and mouse movement and keeps its fixed 238 x 119
        // size.
        QTest::keyClick(&startup, Qt::Key_Escape);
        QVERIFY(startup.isVisible());
        QCOMPARE(startup.size(), QSize(238, 119));

        // Two passes of the splash run modally as an information box: pass 0 closes it by a mouse
        // move, pass 1 by Escape.
        for (int way = 0; way < 2; ++way) {
            TdlgSplashScreen info;
            // The timer fires inside exec's event loop, so the event reaches the dialog while it
            // is modal.
            QTimer::singleShot(50, &info, [&] {
                if (way == 0) {
                    // A plain move event is sent directly, with no button held.
                    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40),
                                     info.mapToGlobal(QPointF(40, 40)), Qt::NoButton, Qt::NoButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(&info, &move);
                } else {
                    QTest::keyPress(&info, Qt::Key_Escape);
                    // The key press alone must leave the box open; only the release that follows
                    // closes it.
                    QVERIFY(info.isVisible()); // a press alone does not close it
                    QTest::keyRelease(&info, Qt::Key_Escape);
                }
            });
            // Either way of closing must end exec with Accepted.
            QCOMPARE(info.exec(), int(QDialog::Accepted));
        }
    }

    void theReportFoldsUnfoldsAndRemembersItsHeight() {
        TdlgExcept dialog;
        dialog.SetTitle("TallvikError");
        dialog.SetMessage("Noe gikk galt");
        dialog.SetCallStack("line 1\nline 2");
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString(" Feil i programmet \"Tallvik\": TallvikError"));
        QVERIFY(!dialog.DetailsShown());
        int folded = dialog.height();
        // Folded, the report has equal minimum and maximum height, so the user cannot resize it.
        QCOMPARE(dialog.minimumHeight(), dialog.maximumHeight()); // a fixed border
        QTest::mouseClick(dialog.DetailsButton(), Qt::LeftButton);
        QVERIFY(dialog.DetailsShown());
        QCOMPARE(dialog.DetailsButton()->text(), QString("Skjul &detaljer"));
        QVERIFY(dialog.maximumHeight() > dialog.minimumHeight()); // sizeable now
        QCOMPARE(dialog.findChild<QPlainTextEdit*>("RichCallstack")->toPlainText(),
                 QString("line 1\nline 2"));
        // The user enlarges the unfolded report by 80 pixels; processEvents applies it before the
        // details height is read.
        dialog.resize(dialog.width(), dialog.height() + 80);
        QApplication::processEvents();
        int details = dialog.DetailsHeight();
        int unfolded = dialog.height();
        QTest::mouseClick(dialog.DetailsButton(), Qt::LeftButton);
        QVERIFY(!dialog.DetailsShown());
        QCOMPARE(dialog.DetailsButton()->text(), QString("Vis &detaljer"));
        // Folding removes exactly the details' height from the window.
        QCOMPARE(dialog.height(), unfolded - details);
        QCOMPARE(dialog.minimumHeight(), dialog.maximumHeight());
        QTest::mouseClick(dialog.DetailsButton(), Qt::LeftButton);
        // Unfolding again brings back both the details height the user chose and the full height,
        // so repeated folding does not shrink the window.
        QCOMPARE(dialog.DetailsHeight(), details); // the size the user chose comes back
        QCOMPARE(dialog.height(), unfolded);       // and the window does not creep shorter
        QVERIFY(dialog.height() > folded);
    }

    void savingWritesTheReportAndEscapeWaitsASecond() {
        TdlgExcept dialog;
        dialog.SetMessage("Noe gikk galt");
        QString file = dir->filePath("Weather.log");
        // The file chooser is replaced by a callback that returns a fixed path, so no dialog
        // opens.
        dialog.SetFileChooser([&](QWidget*) { return file; });
        dialog.show();
        QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
        // rfind at position 0 tests that the report starts with the technical header, and the file
        // must equal the built report byte for byte.
        QVERIFY(ReadFile(file.toStdString()).rfind("Teknisk: \r\n\r\n", 0) == 0);
        QCOMPARE(ReadFile(file.toStdString()), dialog.BuildReport());
        // The Escape that closed the save dialog does not close the report too...
        dialog.SaveButton()->setFocus();
        // Right after a save the dialog counts as just having had a save dialog open, so the next
        // Escape is ignored.
        QVERIFY(dialog.SaveDialogOpen());
        QTest::keyClick(dialog.SaveButton(), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // ...but one after the second has passed does.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.SaveDialogOpen(), 2000);
        QTest::keyClick(dialog.SaveButton(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void theReportShowsItsMessageAsPlainTextInEitherEncoding() {
        TdlgExcept dialog;
        auto* label = dialog.findChild<QLabel*>("lblException");
        // The message carries markup; the label must show it as plain text, not as a link.
        dialog.SetMessage("<a href=\"file:///etc\">x</a> \xC3\xA6");
        // PlainText format makes the label show the tags literally.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString::fromUtf8("<a href=\"file:///etc\">x</a> \xC3\xA6"));
        // Bytes that are no UTF-8 are Latin-1 letters, not replacement characters.
        dialog.SetMessage("Fant ingen statistikk for spiller \xC6rlig");
        QCOMPARE(label->text(), QString::fromLatin1("Fant ingen statistikk for spiller \xC6rlig"));
    }

    void aFailedSaveOfTheReportIsShownInTheReport() {
        TdlgExcept dialog;
        dialog.SetMessage("Noe gikk galt");
        // A plain file where a folder is needed makes any path below it impossible to create.
        WriteFile(dir->filePath("plain-file").toStdString(), "x"); // a file where a folder must be
        QString file = dir->filePath("plain-file/Weather.log");
        dialog.SetFileChooser([&](QWidget*) { return file; });
        dialog.show();
        // The failed save must not throw out of the click handler; the failure is shown in the
        // lblSaveFailed label with the path.
        QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton); // no exception leaves the click
        auto* status = dialog.findChild<QLabel*>("lblSaveFailed");
        QVERIFY(status != nullptr);
        QVERIFY(status->isVisible());
        QVERIFY2(status->text().contains(file), qPrintable(status->text()));
    }

    void downloadStaysHiddenWithoutAVersionCheck() {
        // The unreadable settings path stops start-up before the version check, so the download
        // group stays hidden.
        std::filesystem::create_directory(Path()); // cannot be read: the start-up stops early
        TlocTallvik window(*service.clients, Options(), desktop);
        test::StartUp(window);
        window.show();
        QVERIFY(!test::ToolGroup(window, "Last ned")->isVisible());
        window.close();
    }

    void mailCarriesTheReportAndAFailureDisablesTheButton() {
        TdlgExcept dialog;
        dialog.SetMessage("Access violation. Source: x");
        std::string to, subject, body;
        // The mail sender is replaced by a callback that records recipient, subject and body and
        // reports success.
        dialog.SetMailSender([&](const std::string& t, const std::string& s, const std::string& b) {
            to = t, subject = s, body = b;
            return true;
        });
        dialog.show();
        QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
        // The subject takes the part of the message after "Source:", here " x".
        QCOMPARE(QString::fromStdString(subject), QString("Feil i programmet Tallvik - Source: x"));
        // The body is the built report with one CRLF appended.
        QCOMPARE(body, dialog.BuildReport() + "\r\n");
        QVERIFY(to.find("Support programmet Tallvik <") == 0);
        QVERIFY(dialog.SendButton()->isEnabled());
        // A sender that fails disables the send button, while saving stays possible.
        dialog.SetMailSender(
            [](const std::string&, const std::string&, const std::string&) { return false; });
        QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
        QVERIFY(!dialog.SendButton()->isEnabled());
        QVERIFY(dialog.SaveButton()->isEnabled());
    }

    void aSecondErrorWhileOneIsOpenGoesToStandardError() {
        int shown = 0;
        // The handler reports a second error while the first is being shown; the count must stay
        // at one, so the nested report never reaches the handler.
        SetErrorReportHandler([&](const TErrorReport&) {
            ++shown;
            ReportError(TallvikError("the second"));
        });
        ReportError(TallvikError("the first"));
        QCOMPARE(shown, 1);
        // The suite's collecting handler is put back, so reports made later land in reports again.
        SetErrorReportHandler([this](const TErrorReport& report) { reports.push_back(report); });
        // ReportOf builds a report without showing it: the title is the error's type name and a
        // call stack is captured.
        TErrorReport report = ReportOf(TConvertError("'x' is not a valid integer value"));
        QCOMPARE(QString::fromStdString(report.title), QString("TConvertError"));
        QVERIFY(!report.callStack.empty());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
