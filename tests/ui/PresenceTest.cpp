// Let's play against a fixture Wine prefix and a recording launcher, the login dialog, the
// version check against the simulator's home site, the news and the download form.
#include "presentation/GameLaunch.h"
#include "service/TPHPData.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/TPlayerGrid.h"
#include "ui/TToolGroup.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgInnstillinger.h"
#include "ui/dialogs/TdlgNyheter.h"
#include "ui/dialogs/TfrmDownload.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"

#include <filesystem>
#include <fstream>

using namespace tallvik;
using tools::TServiceSimulator;

// Each slot drives a TlocTallvik window through the desktop hooks, which write into the fields
// below. The service is started once in initTestCase, and the simulator is reset in init. A shell
// script in TALLVIK_WINE takes the place of wine. It writes its working folder and then each
// argument to record, so tests read back exactly what the game would have been given.
class PresenceTest : public QObject, protected test::TWindowSuite {
    Q_OBJECT

private:
    // Every text passed to desktop.inform, in order. Tests check its size to prove one message and
    // no more.
    std::vector<QString> messages;
    std::string record; // where the fake launcher writes what it was given
    // The answer the fake login dialog gives; init resets it to true.
    bool loginOk = true;
    // Stays -1 until askLogin is called, so tests use -1 to prove no login dialog was shown.
    int loginPackShown = -1; // what the dialog was handed

    // A Wine prefix with the game, and the expansion when asked for.
    std::string Prefix(bool expansion) {
        // The prefix is inside the per-test QTemporaryDir. Calling this again in a loop reuses the
        // folders, but the new system.reg replaces the old one, so dropping the expansion drops
        // its key.
        std::filesystem::path prefix = dir->filePath("wine").toStdString();
        std::filesystem::create_directories(prefix / "drive_c/Games/Battlefield 2");
        std::ofstream(prefix / "drive_c/Games/Battlefield 2/BF2.exe") << "MZ";
        std::ofstream reg(prefix / "system.reg");
        // InstallDir "C:\Games\..." maps to drive_c/Games in the prefix, where the exe was just
        // written.
        reg << "[Software\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2] 1\n"
               "\"InstallDir\"=\"C:\\\\Games\\\\Battlefield 2\"\n";
        if (expansion) {
            reg << "[Software\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2 Special Forces] 1\n";
        }
        return prefix.string();
    }
    void Start(TServiceSimulator* home = nullptr) {
        std::string path = dir->filePath("Players.ini").toStdString();
        std::ofstream(path, std::ios::binary)
            << "[settings]\r\nMainID=45298761\r\nBrukernavn=Ola Nordmann\r\nPassord=hemmelig\r\n"
               "[45298761]\r\n[45300003]\r\n[45300002]\r\n";
        window = std::make_unique<TlocTallvik>(
            *service.clients,
            TStartOptions{false, path, TLocale::WithDecimalComma(),
                          std::make_shared<THomeSite>("1.0.0.0", home ? home->BaseUrl() : ""),
                          simulator.BaseUrl(), "http://bf2s.com", simulator.BaseUrl()},
            desktop);
        desktop.inform = [this](const QString& m) { messages.push_back(m); };
        // Records the pack choice the window passed in. Then 4 is turned into 0, as the real
        // dialog returns 0 when its choice is hidden (see theLoginDialogsPackChoice).
        desktop.askLogin = [this](TLoginValues& v) {
            loginPackShown = v.packChoice;
            if (v.packChoice == 4) {
                v.packChoice = 0;
            }
            return loginOk;
        };
        test::StartUp(*window);
        window->show();
    }
    // If the launcher never ran, the file is missing, the stream fails and this returns an empty
    // string. Tests read empty as nothing launched.
    std::string Recorded() {
        std::ifstream in(record);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Refresh and then online status fill the grid with server data. Selecting the player gives
    // actPlay a server to join.
    void OnlineAndSelect(const std::string& pid) {
        test::Action(*window, "actRefresh")->trigger();
        // The refresh leaves a check running in the background: it ends first, so it cannot
        // overwrite what the test does next.
        test::Settle(*window);
        test::Action(*window, "actOnlineStatus")->trigger();
        test::Grid(*window)->SelectPid(pid);
    }

private slots:
    // The service runs for all slots. If it fails to start, every test would fail anyway.
    void initTestCase() { QVERIFY(service.Start()); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        messages.clear();
        reports.clear();
        loginOk = true;
        loginPackShown = -1;
        simulator.SetPublishedVersion("1.0");
        simulator.ClearFaults();
        // The launcher records its arguments, one a line, and the folder it ran in.
        record = dir->filePath("launched.txt").toStdString();
        std::string fake = dir->filePath("fake-wine").toStdString();
        // The script runs pwd first and then writes one argument per line with >>, so the file
        // grows while it runs. That is why tests wait for "+restart\n", the last argument, before
        // comparing.
        std::ofstream(fake) << "#!/bin/sh\npwd > '" << record
                            << "'\nfor a in \"$@\"; do echo \"$a\" >> '" << record << "'; done\n";
        // perms replaces the permission bits by default. owner_all makes the script executable so
        // the launcher can run it.
        std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
        // Set on every init, because an earlier slot's temp dir, and the script in it, is gone by
        // then.
        qputenv("TALLVIK_WINE", QByteArray::fromStdString(fake));
    }
    // Also called by hand inside loops, so Start can build a new window for the next pass.
    void cleanup() { CloseWindow(); }

    void joiningAFriendOnStrikeAtKarkand() {
        qputenv("WINEPREFIX", QByteArray::fromStdString(Prefix(false)));
        Start();
        OnlineAndSelect("45298761");
        test::Action(*window, "actPlay")->trigger();
        QTRY_VERIFY(Recorded().find("+restart\n") !=
                    std::string::npos); // the launcher has written it all
        QCOMPARE(loginPackShown, 4);    // no choice in the join case
        QCOMPARE(QString::fromStdString(Recorded()),
                 QString::fromStdString(
                     dir->filePath("wine").toStdString() + "/drive_c/Games/Battlefield 2\n" +
                     dir->filePath("wine").toStdString() +
                     "/drive_c/Games/Battlefield 2/BF2.exe\n"
                     "+menu\n1\n+fullscreen\n1\n+playerName\nOla Nordmann\n+playerPassword\n"
                     "hemmelig\n+joinServer\n127.0.0.1\n+port\n16567\n+restart\n"));
        // The map is read as the hover reads it and takes the table's name.
        QCOMPARE(QString::fromStdString(test::Data(*window)->FindPlayer("45298761")->ServerMap),
                 QString("strike_at_karkand"));
        QCOMPARE(window->Session().settings.GamePack, 0);
    }

    void joiningOnWarlordNeedsTheExpansion() {
        for (bool expansion : {true, false}) {
            // Clears what the previous pass left behind, so each pass is judged only on what it
            // does itself.
            std::filesystem::remove(record);
            messages.clear();
            loginPackShown = -1;
            qputenv("WINEPREFIX", QByteArray::fromStdString(Prefix(expansion)));
            Start();
            OnlineAndSelect("45300003");
            test::Action(*window, "actPlay")->trigger();
            if (expansion) {
                QTRY_VERIFY(Recorded().find("+restart\n") !=
                            std::string::npos); // the launcher has written it all
                QVERIFY(Recorded().find("+modPath\nmods/xpack\n+ignoreAsserts\n1\n") !=
                        std::string::npos);
                QVERIFY(Recorded().find("+joinServer\n127.0.0.2\n+port\n29900\n") !=
                        std::string::npos);
            } else {
                QCOMPARE(messages.size(), std::size_t{1});
                QCOMPARE(messages[0], QString::fromLatin1(SpecialForcesMissingMessage().c_str()));
                // Gives a launch that should not have happened time to write the record before the
                // file is checked for being empty.
                QTest::qWait(200);
                QVERIFY(Recorded().empty());  // nothing started
                QCOMPARE(loginPackShown, -1); // no dialog either
            }
            QCOMPARE(window->Session().settings.GamePack, 1);
            cleanup();
        }
    }

    // With nothing selected the game opens at its menu, with no +joinServer. With no expansion in
    // the prefix, askLogin gets 4.
    void theMenuWhenNoFriendIsChosen() {
        qputenv("WINEPREFIX", QByteArray::fromStdString(Prefix(false)));
        Start();
        test::Grid(*window)->clearSelection();
        test::Action(*window, "actPlay")->trigger();
        QTRY_VERIFY(Recorded().find("+restart\n") !=
                    std::string::npos); // the launcher has written it all
        QCOMPARE(loginPackShown, 4);    // no expansion: no choice
        QVERIFY(Recorded().find("+joinServer") == std::string::npos);
        QVERIFY(Recorded().find("+menu\n1\n+fullscreen\n1\n+playerName\n") != std::string::npos);
    }

    // The prefix folder does not exist, so there is no system.reg. The message begins with the
    // not-found text and names system.reg as the place looked.
    void noGameFoundSaysSo() {
        qputenv("WINEPREFIX", QByteArray::fromStdString(dir->filePath("empty").toStdString()));
        Start();
        test::Action(*window, "actPlay")->trigger();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].startsWith("Fant ikke Battlefield 2."));
        QVERIFY(messages[0].contains("system.reg"));
        QTest::qWait(100);
        QVERIFY(Recorded().empty());
        // Said before any question: no login asked for a game that is not there.
        messages.clear();
        loginPackShown = -1;
        test::Action(*window, "actPlay")->trigger();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(loginPackShown, -1);
        messages.clear();
        // A friend on an expansion map: still the game that is missing, not the expansion.
        loginOk = true;
        OnlineAndSelect("45300003");
        test::Action(*window, "actPlay")->trigger();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].startsWith("Fant ikke Battlefield 2."));
    }

    // Each address is refused before login: one with extra words that would split into extra
    // switches, port 0, and empty. Each gives exactly one message starting with the cannot-join
    // text, no askLogin and no launch.
    void aServerAddressWithExtraWordsIsNotJoined() {
        qputenv("WINEPREFIX", QByteArray::fromStdString(Prefix(false)));
        Start();
        OnlineAndSelect("45298761");
        TPlayer* friendOnline = test::Data(*window)->FindPlayer("45298761");
        for (std::string address : {"127.0.0.1 +modPath mods/x +playerName Y", "127.0.0.1:0", ""}) {
            messages.clear();
            loginPackShown = -1;
            // Written straight into the player data after the refresh has settled, so no
            // background check writes over it.
            friendOnline->ServerAddress = address;
            test::Action(*window, "actPlay")->trigger();
            QCOMPARE(messages.size(), std::size_t{1});
            QVERIFY2(messages[0].startsWith("Kan ikke bli med"), qPrintable(messages[0]));
            QCOMPARE(loginPackShown, -1);
            QTest::qWait(100);
            QVERIFY(Recorded().empty());
        }
    }

    // Runs the real dialog modally for pack choices 0 to 4. Choices 0 to 3 show the pack choice,
    // with SF checked only for 1; choice 4 hides it. After OK, PackChoice is 1 if SF was checked
    // and 0 otherwise, so 0, 2, 3 and 4 all come back as 0.
    void theLoginDialogsPackChoice() {
        struct Case {
            int in;
            bool choiceShown;
            bool sfSelected;
        } cases[] = {{0, true, false},
                     {1, true, true},
                     {2, true, false},
                     {3, true, false},
                     {4, false, false}};
        for (const auto& c : cases) {
            TdlgInnstillinger dialog;
            dialog.UserName = "Ola";
            dialog.Password = "hemmelig";
            dialog.GamePath = "/games/BF2.exe";
            dialog.PackChoice = c.in;
            // A zero-delay timer fires once exec()'s event loop runs, with the dialog up, so the
            // checks and the OK click happen inside exec. Capturing by reference works because
            // dialog outlives exec.
            QTimer::singleShot(0, &dialog, [&] {
                QCOMPARE(dialog.BF2()->isVisible(), c.choiceShown);
                QCOMPARE(dialog.SF()->isChecked(), c.sfSelected);
                QCOMPARE(dialog.PasswordEdit()->echoMode(), QLineEdit::Password);
                QCOMPARE(dialog.windowTitle(), QString("BF2 -  Login setup"));
                // Where the game was found, to read: typing there would be dropped.
                auto* game = dialog.findChild<QLineEdit*>("edtProgKatalog");
                QCOMPARE(game->text(), QString("/games/BF2.exe"));
                QVERIFY(game->isReadOnly());
                QTest::keyClicks(game, "x");
                QCOMPARE(game->text(), QString("/games/BF2.exe"));
                dialog.UserEdit()->setText("");
                QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
            });
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            QCOMPARE(dialog.PackChoice, c.sfSelected ? 1 : 0);
            QCOMPARE(QString::fromStdString(dialog.UserName), QString()); // empty is accepted
            QCOMPARE(QString::fromStdString(dialog.Password), QString("hemmelig"));
        }
    }

    void theVersionCheckAgainstTheHomeSite() {
        struct Case {
            const char* published;
            bool upToDate;
        } cases[] = {{"1.0", true}, {"1.1", false}, {"0.9", false}, {"1.0 ", false}};
        for (const auto& c : cases) {
            simulator.SetPublishedVersion(c.published);
            Start(&simulator);
            QCOMPARE(test::ToolGroup(*window, "Last ned")->isHidden(), c.upToDate);
            QCOMPARE(test::Strip(*window)->TimerLastNed().isActive(), !c.upToDate);
            cleanup();
        }
        // A 404 on the version page counts as up to date even with "9.9" published. The title then
        // shows the own version as "1.0".
        simulator.InjectFault({TServiceSimulator::FaultKind::HttpError, 404, "/versjon/", 1});
        simulator.SetPublishedVersion("9.9");
        Start(&simulator);
        QVERIFY(test::ToolGroup(*window, "Last ned")->isHidden()); // page missing: up to date
        QCOMPARE(window->windowTitle(), QString("Tallvik - Ver. 1.0"));
        cleanup();
        // A version with a Latin-1 letter shows that letter; one too long for the caption is none.
        simulator.ClearFaults();
        simulator.SetPublishedVersion("1.1 b\xE6ta");
        Start(&simulator);
        QVERIFY(window->windowTitle().contains(
            QString::fromLatin1("Ny versjon 1.1 b\xE6ta tilgjengelig")));
        cleanup();
        // 200 characters is too long for the caption, so no news is shown and the download group
        // stays hidden.
        simulator.SetPublishedVersion(std::string(200, '7'));
        Start(&simulator);
        QVERIFY(test::ToolGroup(*window, "Last ned")->isHidden());
    }

    // Opening the news stops the news timer. The text comes from the simulator's news page, shaped
    // by NewsLines: a title line, then tab-indented lines, each followed by a blank line.
    void theNewsStopTheBlinkingAndScroll() {
        std::string shown;
        Start(&simulator);
        desktop.showNews = [&](const std::string& news) { shown = news; };
        test::Strip(*window)->TimerNyheter().start();
        test::Action(*window, "actNews")->trigger();
        QVERIFY(!test::Strip(*window)->TimerNyheter().isActive());
        QCOMPARE(QString::fromLatin1(shown.c_str()),
                 QString::fromLatin1(
                     "Tallvik 1.1\r\n\tSpillerne vises med flagg, gradsmerke og favoritter.\r\n\r\n"
                     "\tVenner som spiller akkurat n\xE5 f\xE5r en gr\xF8nn prikk.\r\n\r\n"
                     "\tTrykk Let's play for \xE5 bli med p\xE5 serveren deres.\r\n\r\n\t"));

        // The dialog is 650×302, and its title has a trailing space. It stays blank for half a
        // second and then moves up one pixel every 30 ms. 200 ms allows 200/30 = 6 steps, plus 2
        // for timer slack, so 8 pixels at most.
        TdlgNyheter dialog;
        dialog.SetNewsText(shown);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Nyheter "));
        QCOMPARE(dialog.size(), QSize(650, 302));
        QTest::qWait(300);
        QVERIFY(!dialog.Scrolling()); // blank for its first half second
        QCOMPARE(dialog.TextHeight(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Scrolling(), 1000);
        int top = dialog.TextTop();
        QTest::qWait(200);
        QVERIFY(dialog.TextTop() < top); // moving up, a pixel every 30 ms
        QVERIFY(top - dialog.TextTop() <= 200 / 30 + 2);
    }

    // repaint() paints at once, so LinesPainted counts a single paint of the current view. The
    // limit of 20 leaves a little room above the roughly 16 lines that fit.
    void longNewsPaintOnlyTheLinesInView() {
        TdlgNyheter dialog;
        std::string news;
        for (int i = 0; i < 2000; ++i) {
            news += "Linje " + std::to_string(i) + "\r\n";
        }
        dialog.SetNewsText(news);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Scrolling(), 1000);
        dialog.repaint();
        // The window is 302 pixels high: about 16 lines of the news fit in it, not 2,000.
        QVERIFY2(dialog.LinesPainted() > 0 && dialog.LinesPainted() <= 20,
                 qPrintable(QString::number(dialog.LinesPainted())));
    }

    // The form is built only to check its title and size. Then Cancel and OK are tried in turn.
    // opened is shared by both passes, so finding exactly one entry on the OK pass also proves
    // Cancel added none.
    void theDownloadFormsOkAndCancel() {
        TfrmDownload form;
        QCOMPARE(form.windowTitle(), QString("Last ned siste..."));
        QCOMPARE(form.size(), QSize(200, 335));
        std::vector<std::string> opened;
        for (bool ok : {false, true}) {
            Start(&simulator);
            desktop.openAddress = [&](const std::string& a) {
                opened.push_back(a);
                return true;
            };
            desktop.askDownload = [ok] { return ok; };
            // With saveOnExit set, closing the window writes Players.ini. The OK pass then finds
            // Versjon=1.0 in it.
            window->Session().saveOnExit = true;
            test::Action(*window, "actNewVersion")->trigger();
            if (!ok) {
                // Lets anything queued by the trigger run before checking that nothing was opened.
                QApplication::processEvents();
                QVERIFY(opened.empty());
                QVERIFY(window->isVisible()); // Cancel changes nothing
                cleanup();
            } else {
                QCOMPARE(opened, (std::vector<std::string>{simulator.BaseUrl() +
                                                           "/download/Tallvik_Setup.exe"}));
                QTRY_VERIFY(!window->isVisible()); // closed the normal way...
                // The window is destroyed before the file is read, so its exit save is finished by
                // then.
                window.reset();
                std::ifstream in(dir->filePath("Players.ini").toStdString());
                std::string saved(std::istreambuf_iterator<char>(in), {});
                QVERIFY(saved.find("Versjon=1.0") != std::string::npos); // ...with the exit save
            }
        }
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, with init and cleanup
// around each one. The .moc include supplies the Q_OBJECT code for this class, which is defined in
// a .cpp file.
QTEST_MAIN(PresenceTest)
#include "PresenceTest.moc"
