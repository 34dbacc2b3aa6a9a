// Renders the windows with the demo data into PNG files, so they can be looked at:
//   tallvik_screenshots OUT_DIR
// It plays the statistics service itself (the simulator, in process) and starts the main
// window on a copy of the demo Players.ini. "make screenshots" runs it under Xvfb.
#include "app/TTallvikApplication.h"
#include "pictures/ResourcePictures.h"
#include "platform/SystemLocale.h"
#include "presentation/CareerView.h"
#include "presentation/SessionReport.h"
#include "presentation/TFriendAlerts.h"
#include "presentation/TrayView.h"
#include "presentation/VersionCaptions.h"
#include "service/THomeSite.h"
#include "service/TStatsClients.h"
#include "tools/demo/DemoHistory.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/QtText.h"
#include "ui/TCareerActions.h"
#include "ui/TCareerTab.h"
#include "ui/TGridHover.h"
#include "ui/TGridMenu.h"
#include "ui/TLanguage.h"
#include "ui/TListActions.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPlayerPasses.h"
#include "ui/TPresenceActions.h"
#include "ui/TQtDesktop.h"
#include "ui/TServerModel.h"
#include "ui/TServerWindow.h"
#include "ui/TSessionActions.h"
#include "ui/TToolStrip.h"
#include "ui/TTray.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgDenneUken.h"
#include "ui/dialogs/TdlgExcept.h"
#include "ui/dialogs/TdlgHistorikk.h"
#include "ui/dialogs/TdlgInnstillinger.h"
#include "ui/dialogs/TdlgLeggTilSpiller.h"
#include "ui/dialogs/TdlgNyheter.h"
#include "ui/dialogs/TdlgOkter.h"
#include "ui/dialogs/TdlgOppsett.h"
#include "ui/dialogs/TdlgServerPassword.h"
#include "ui/dialogs/TdlgSplashScreen.h"
#include "ui/dialogs/TdlgVelkommen.h"
#include "ui/dialogs/TfrmDownload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <filesystem>

using namespace tallvik;

namespace {

QString g_out;

void Save(QWidget& widget, const QString& name) {
    widget.show();
    widget.raise();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
    }
    QString path = QDir(g_out).filePath(name + ".png");
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    } else {
        std::printf("%s\n", qPrintable(path));
    }
}

// Under Xvfb no window manager draws title bars: the caption is drawn above the window, so the
// picture shows what the title bar would say.
void SaveWithCaption(QWidget& widget, const QString& name) {
    widget.show();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
    }
    QPixmap body = widget.grab();
    QPixmap all(body.width(), body.height() + 26);
    QPainter p(&all);
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0, QColor(0x3A, 0x5F, 0x9E));
    g.setColorAt(1, QColor(0x1F, 0x3A, 0x68));
    p.fillRect(QRect(0, 0, body.width(), 26), g);
    p.setPen(Qt::white);
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    p.setFont(font);
    p.drawText(QRect(8, 0, body.width() - 16, 26), Qt::AlignVCenter | Qt::AlignLeft,
               widget.windowTitle());
    p.drawPixmap(0, 26, body);
    p.end();
    QString path = QDir(g_out).filePath(name + ".png");
    all.save(path);
    std::printf("%s\n", qPrintable(path));
}

// The server window on the list the online check fetched: the veteran's server chosen with its
// roster; then filtered to Karkand servers with free slots; then the question a server with a
// password asks before joining.
void ShowServerWindows(TlocTallvik& window, const QString& prefix) {
    auto* presence = window.findChild<TPresenceActions*>();
    QElapsedTimer waited;
    waited.start();
    while (presence->CheckingInBackground() && waited.elapsed() < 20000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    window.ShowServers();
    TServerWindow* servers = window.Servers();
    while ((presence->CheckingInBackground() || servers->Model()->rowCount() == 0) &&
           waited.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    servers->move(60, 40);
    const TServerTable& table = servers->Model()->Table();
    std::string veteran;
    for (int i = 0; i < table.ShownCount() && veteran.empty(); ++i) {
        if (!table.Shown(i).friends.empty()) {
            veteran = table.Shown(i).address;
        }
    }
    // One server starred, so the favourites' mark and place show too.
    for (int i = 0; i < table.ShownCount(); ++i) {
        if (table.Shown(i).friends.empty() && !table.Shown(i).server->password) {
            servers->SelectAddress(table.Shown(i).address);
            servers->Button("btnFavourite")->click();
            break;
        }
    }
    servers->SelectAddress(veteran);
    servers->Servers()->scrollTo(servers->Servers()->currentIndex(),
                                 QAbstractItemView::PositionAtCenter);
    SaveWithCaption(*servers, prefix + "servers-window");
    servers->FilterText()->setText("Karkand");
    servers->Check("chkNotFull")->setChecked(true);
    servers->Servers()->scrollToTop();
    SaveWithCaption(*servers, prefix + "servers-window-filtered");
    servers->FilterText()->clear();
    servers->Check("chkNotFull")->setChecked(false);
    std::string name;
    for (int i = 0; i < table.ShownCount() && name.empty(); ++i) {
        if (table.Shown(i).server->password) {
            name = table.Shown(i).server->name;
        }
    }
    TdlgServerPassword question(Latin1Text(name), servers);
    question.Edit()->setText("hemmelig");
    SaveWithCaption(question, prefix + "servers-password");
    servers->close();
}

// The career tab of a player, once its career has come (fetched in the background).
void ShowCareer(TlocTallvik& window, const std::string& pid, const QString& name) {
    window.findChild<TPlayerGrid*>()->SelectPid(pid);
    window.ShowPlayerDetails(pid);
    window.findChild<TPlayerDetails*>()->PageControl()->setCurrentIndex(3);
    auto* careers = window.findChild<TCareerActions*>();
    QElapsedTimer waited;
    waited.start();
    while (careers->Busy() && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    Save(window, name);
    // And the whole tab, as far as it scrolls.
    QWidget* body = window.findChild<QWidget*>("careerBody");
    QString path = QDir(g_out).filePath(name + "-whole.png");
    body->grab(QRect(QPoint(0, 0), body->sizeHint().expandedTo(body->size()))).save(path);
    std::printf("%s\n", qPrintable(path));
}

// The career tab of a player on a road of the rank rules, from a career made up for it: what
// the tab shows of a Gunnery Sergeant with and without the combat badges, and of a Colonel
// short of veteran combat badges and of time.
void ShowCareerRoads(const TdmPlayerData& data, const QString& prefix) {
    const std::vector<const char*> combat = {"1031406", "1031619", "1031119", "1031120", "1031109",
                                             "1031115", "1031121", "1031105", "1031113"};
    struct Road {
        const char* name;
        const char* rank;
        const char* score;
        std::int64_t hours;
        int level; // the combat badges' level (0: none)
    } roads[] = {
        {"career-road-gunnery-with-badges", "6", "14210", 180, 1},
        {"career-road-gunnery-without-badges", "6", "14210", 180, 0},
        {"career-road-colonel-short-of-veteran", "17", "176400", 1010, 1},
    };
    for (const Road& road : roads) {
        TPlayer player;
        player.Pid = "45300009";
        player.Nick = "Ola";
        player.Rank = road.rank;
        player.Score = road.score;
        player.SecondsPlayed = road.hours * 3600;
        TCareer career;
        career.fetched = 1765620000;
        for (std::size_t i = 0; road.level > 0 && i < combat.size(); ++i) {
            // The Colonel: veteran in all but two.
            int level = road.level + (std::string(road.rank) == "17" && i >= 2 ? 1 : 0);
            career.awards.push_back({combat[i], level, 1760000000, 1700000000});
        }
        career.awards.push_back({"2051907", 3, 1760000000, 1700000000});
        TCareerTab tab;
        tab.resize(1042, 420);
        tab.Show(BuildCareerView(player, career, data), player.Pid);
        Save(tab, prefix + road.name);
    }
}

// A desktop notification as a notification daemon draws one: the program's icon, the title
// in bold and the text below, on a dark rounded card.
void SaveAlert(const QString& title, const QString& text, const QString& name) {
    QImage card(380, 84, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x55, 0x5B, 0x66), 1));
    p.setBrush(QColor(0x2B, 0x30, 0x38));
    p.drawRoundedRect(QRectF(0.5, 0.5, 379, 83), 10, 10);
    QIcon icon = QApplication::windowIcon();
    p.drawPixmap(14, 18, icon.pixmap(48, 48));
    QFont bold("DejaVu Sans");
    bold.setPixelSize(14);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::white);
    p.drawText(QRect(74, 12, 292, 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    QFont plain("DejaVu Sans");
    plain.setPixelSize(12);
    p.setFont(plain);
    p.setPen(QColor(0xDD, 0xE2, 0xEA));
    p.drawText(QRect(74, 36, 292, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.end();
    QString path = QDir(g_out).filePath(name + ".png");
    card.save(path);
    std::printf("%s\n", qPrintable(path));
}

// A friend's sessions, the week's table and the notice of a session's end, from the demo's
// evenings.
void ShowSessions(TlocTallvik& window, const QString& prefix) {
    TSessionActions* sessions = window.Sessions();
    sessions->ShowSessions("45300002");
    TdlgOkter* shown = sessions->SessionsWindow();
    shown->resize(1180, 640);
    shown->move(60, 60);
    SaveWithCaption(*shown, prefix + "sessions-window");
    shown->close();
    sessions->ShowWeek();
    TdlgDenneUken* week = sessions->WeekWindow();
    week->move(80, 80);
    SaveWithCaption(*week, prefix + "week-window");
    week->close();
    TSession& s = window.Session();
    for (const TPlaySession& session : SessionsOf(*s.history, "45300002", "playbf2", 0)) {
        if (!session.between && session.endKnown) {
            SaveAlert("Tallvik (PlayBF2)",
                      Utf8Text(SessionEndText(s.data->FindPlayer("45300002")->Nick, session,
                                              s.data->Locale())),
                      prefix + "session-alert");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    TTallvikApplication app(argc, argv);
    if (std::optional<QImage> icon = LoadResourcePicture("TALLVIK_ICON", pkPng)) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: tallvik_screenshots OUT_DIR\n");
        return 2;
    }
    g_out = argv[1];
    const bool scaledOnly = argc > 2 && std::string(argv[2]) == "--scaled";
    // The demo's unknown player is reported by the refresh; here on standard error, not in a
    // dialog nobody closes.
    SetErrorReportHandler([](const TErrorReport& report) {
        std::fprintf(stderr, "reported: %s\n", report.message.c_str());
    });
    QDir().mkpath(g_out);
    std::filesystem::path data = std::filesystem::path(argv[1]) / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(TALLVIK_DEMO_INI, data / "Players.ini",
                               std::filesystem::copy_options::overwrite_existing);
    for (const char* file : {"History.sqlite", "History.sqlite-wal", "History.sqlite-shm"}) {
        std::filesystem::remove(data / file);
    }
    tools::SeedDemoHistory((data / "Players.ini").string(), QDateTime::currentSecsSinceEpoch(), 28,
                           TALLVIK_SIMULATOR_PLAYERS);

    tools::TServiceSimulator simulator(TALLVIK_SIMULATOR_PLAYERS);
    simulator.Start();
    // A live list like a real one, the friends spread over it.
    simulator.SetServerList(3000, false, true);
    TStatsClients::Options clientOptions = TStatsClients::DefaultOptions();
    clientOptions.addressOverride = simulator.BaseUrl();
    TStatsClients client(clientOptions);

    TQtDesktop desktop;
    TStartOptions options{false,
                          (data / "Players.ini").string(),
                          TLocale::WithDecimalComma(),
                          std::make_shared<THomeSite>("1.0.0.0"),
                          simulator.BaseUrl(),
                          "http://bf2s.com",
                          simulator.BaseUrl()};
    if (scaledOnly) {
        // A large scale factor on a small screen: the window opens inside the screen.
        TlocTallvik window(client, options, desktop);
        window.Startup();
        window.WaitForStartup();
        window.show();
        for (int i = 0; i < 40; ++i) {
            QApplication::processEvents();
        }
        QScreen* screen = QApplication::primaryScreen();
        screen->grabWindow(0).save(QDir(g_out).filePath("scaled-main-window.png"));
        std::printf("%s\n", qPrintable(QDir(g_out).filePath("scaled-main-window.png")));
        // The server window too opens inside the screen.
        window.ShowServers();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000 && window.Servers()->Model()->rowCount() == 0) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        for (int i = 0; i < 40; ++i) {
            QApplication::processEvents();
        }
        screen->grabWindow(0).save(QDir(g_out).filePath("scaled-servers-window.png"));
        std::printf("%s\n", qPrintable(QDir(g_out).filePath("scaled-servers-window.png")));
        window.Servers()->close();
        window.Session().saveOnExit = false;
        window.close();
        simulator.Stop();
        return 0;
    }
    {
        TlocTallvik window(client, options, desktop);
        window.Startup();
        window.WaitForStartup();
        auto* grid = window.findChild<TPlayerGrid*>();
        auto* details = window.findChild<TPlayerDetails*>();
        auto* menu = window.findChild<TListActions*>()->PopupGrid();
        auto* hover = window.findChild<TGridHover*>();
        auto* passes = window.findChild<TPlayerPasses*>();
        window.resize(1042, 750);
        // Sorted by score per hour, highest first, with the veteran chosen.
        window.SortByColumn(3);
        grid->SelectPid("45300003");
        grid->SelectPid("45298761");
        Save(window, "main-window");
        for (int tab : {1, 2}) {
            details->PageControl()->setCurrentIndex(tab);
            Save(window, tab == 1 ? "main-window-fav-tab" : "main-window-misc-tab");
        }
        details->PageControl()->setCurrentIndex(0);

        // Everyone refreshed and looked up online; the hover over the veteran's status shows the
        // map of its server, and over a figure the change since the last exit.
        try {
            passes->RefreshAll(); // the demo's last player is unknown to the service: it stays grey
        } catch (const std::exception&) {
        }
        passes->UpdateAllOnlineStatus();
        grid->SelectPid("45298761");
        window.ShowPlayerDetails("45298761");
        int veteranRow = 0;
        for (int i = 0; i < window.Session().data->PlayerCount(); ++i) {
            if (window.Session().data->PlayerAt(i)->Pid == "45298761") {
                veteranRow = i + 1;
            }
        }
        QRect cell = grid->visualRect(grid->model()->index(veteranRow - 1, 9));
        hover->HoverAt(veteranRow, 9, grid->viewport()->mapToGlobal(cell.center()));
        Save(window, "main-window-online-map");
        QRect figure = grid->visualRect(grid->model()->index(veteranRow - 1, 7));
        QPoint at = grid->viewport()->mapToGlobal(figure.center());
        hover->HoverAt(veteranRow, 7, at);
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
        }
        QScreen* screen = QApplication::primaryScreen();
        screen->grabWindow(0, window.x(), window.y() + 380, 1042, 300)
            .save(QDir(g_out).filePath("hover-hint.png"));

        // Over a figure with history: the change since the exit, then the last 7 and 30 days.
        QToolTip::hideText();
        for (int i = 0; i < 40; ++i) {
            QApplication::processEvents();
        }
        QRect perHour = grid->visualRect(grid->model()->index(veteranRow - 1, 3));
        hover->HoverAt(veteranRow, 3, grid->viewport()->mapToGlobal(perHour.center()));
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
        }
        screen->grabWindow(0, window.x(), window.y() + 380, 1042, 300)
            .save(QDir(g_out).filePath("hover-hint-history.png"));
        // Over a new player's rank: the points to the next rank.
        int newRow = 0;
        for (int i = 0; i < window.Session().data->PlayerCount(); ++i) {
            if (window.Session().data->PlayerAt(i)->Pid == "45300001") {
                newRow = i + 1;
            }
        }
        QRect newRank = grid->visualRect(grid->model()->index(newRow - 1, 1));
        hover->HoverAt(newRow, 1, grid->viewport()->mapToGlobal(newRank.center()));
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
        }
        // The hint opens under the pointer, below the lower rows: the grab reaches further.
        screen->grabWindow(0, window.x(), window.y() + 480, 1042, 300)
            .save(QDir(g_out).filePath("hover-rank.png"));
        // The last hint gone first: raising the window would leave it hidden behind.
        QToolTip::hideText();
        for (int i = 0; i < 40; ++i) {
            QApplication::processEvents();
        }
        // The career tab: the veteran with every award, then a new player with none.
        ShowCareer(window, "45298761", "main-window-career-veteran");
        ShowCareer(window, "45300001", "main-window-career-new-player");
        ShowCareerRoads(*window.Session().data, "");
        QToolTip::hideText();
        details->PageControl()->setCurrentIndex(0);
        grid->SelectPid("45298761");
        window.ShowPlayerDetails("45298761");

        ShowServerWindows(window, "");

        // The chart of the veteran's score per hour, then three players compared on two
        // figures.
        window.findChild<TListActions*>()->ShowHistory();
        auto* chart = window.findChild<TdlgHistorikk*>();
        chart->move(120, 120);
        SaveWithCaption(*chart, "history-chart");
        auto* players = chart->findChild<QListWidget*>("lstPlayers");
        for (int i = 0; i < players->count(); ++i) {
            QString nick = players->item(i)->text();
            if (nick.startsWith("SF_Operator") ||
                nick.startsWith(QString::fromUtf8("\u00C6rlig"))) {
                players->item(i)->setCheckState(Qt::Checked);
            }
        }
        auto* second = chart->findChild<QComboBox*>("cmbSecond");
        second->setCurrentIndex(second->findText("K/D"));
        SaveWithCaption(*chart, "history-chart-compared");
        chart->close();
        ShowSessions(window, "");

        // The grid's menu, opened on the veteran's row.
        // Opened over the rank column, so the submenu has room on the right.
        QRect rankCell = grid->visualRect(grid->model()->index(veteranRow - 1, 1));
        // Raised a little, so the submenu stays inside the window.
        menu->popup(grid->viewport()->mapToGlobal(rankCell.center()) - QPoint(0, 120));
        int refreshItem = 0;
        while (menu->actions()[refreshItem]->menu() == nullptr) {
            ++refreshItem;
        }
        QMenu* sub = menu->actions()[refreshItem]->menu();
        menu->setActiveAction(menu->actions()[refreshItem]);
        sub->popup(menu->geometry().topRight() + QPoint(0, 60));
        sub->setActiveAction(sub->actions()[2]);
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
        }
        QRect both = menu->geometry().united(sub->geometry()).adjusted(-4, -4, 4, 4);
        screen->grabWindow(0, both.x(), both.y(), both.width(), both.height())
            .save(QDir(g_out).filePath("grid-menu.png"));
        sub->hide();
        menu->hide();

        // The tray's menu with the followed players online (the tray drawn as a desktop would).
        {
            TTray tray(QApplication::windowIcon());
            tray.Show(BuildTrayView(*window.Session().data));
            tray.Menu()->popup(QPoint(700, 80));
            for (int i = 0; i < 20; ++i) {
                QApplication::processEvents();
            }
            QRect area = tray.Menu()->geometry().adjusted(-4, -4, 4, 4);
            QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            QPixmap card(shot.width(), shot.height() + 28);
            card.fill(QColor(0x2B, 0x30, 0x38));
            QPainter p(&card);
            p.drawPixmap(0, 28, shot);
            p.setPen(Qt::white);
            QFont font("DejaVu Sans");
            font.setPixelSize(12);
            p.setFont(font);
            p.drawPixmap(6, 5, QApplication::windowIcon().pixmap(18, 18));
            p.drawText(QRect(30, 0, card.width() - 34, 28), Qt::AlignVCenter | Qt::AlignLeft,
                       tray.ToolTip());
            p.end();
            card.save(QDir(g_out).filePath("tray-menu.png"));
            tray.Menu()->hide();
        }

        TdlgLeggTilSpiller add(&window);
        add.Edit()->setText("Tallvik Veteran, 45300002");
        Save(add, "add-player");

        TdlgSplashScreen splash;
        Save(splash, "splash");

        TdlgOppsett setup(&window);
        TSettings settings = window.Session().settings;
        settings.CustomUrl = "http://stats.example.org/ASP/";
        setup.Show(settings);
        SaveWithCaption(setup, "setup");

        TdlgVelkommen welcome(&window);
        welcome.Show({"bf2hub", "", "", ""});
        welcome.Edit()->setText("Tallvik Veteran");
        SaveWithCaption(welcome, "first-start-greeting");
        // The custom network asks for its address, and waits for one a request can go to.
        TdlgVelkommen custom(&window);
        custom.Show({"custom", "", "http://", ""});
        custom.Edit()->setText("Tallvik Veteran");
        SaveWithCaption(custom, "first-start-greeting-custom");

        // A friend came online: the alert as the desktop shows it.
        const TPlayer* hub = window.Session().data->FindPlayer("110000001");
        SaveAlert("Tallvik", Latin1Text(TFriendAlerts::AlertText(*hub)), "friend-alert");

        TdlgExcept report;
        // A fault of the program (a failure of the network is said in the bar, not here).
        report.SetTitle("TConvertError");
        report.SetMessage("'12x' is not a valid integer value");
        report.SetCallStack(
            " 0# tallvik::TStatsReplies::TimeValue(tallvik::TStatsReplies::Reply const&, "
            "std::string const&) at service/TStatsReplies.cpp:126\n 1# "
            "tallvik::TStatsReplies::FillPlayer(tallvik::TPlayer&, tallvik::TdmPlayerData "
            "const&) const at service/TStatsReplies.cpp:171\n 2# tallvik::TPHPData::FillPlayer "
            "at service/TPHPData.cpp:160\n 3# tallvik::TlocTallvik::FetchPlayer at "
            "ui/TlocTallvik.cpp:291");
        Save(report, "error-report-folded");
        report.DetailsButton()->click();
        Save(report, "error-report-details");
        window.Session().saveOnExit = false;
        window.close();
    }

    // Offline: every request to the statistics service fails. The bar above the grid says so
    // with the reason and "Prøv igjen"; the player's row is marked, the reason in its hover.
    simulator.InjectFault({tools::TServiceSimulator::FaultKind::Close, 0, "/ASP/", 1000});
    {
        TlocTallvik window(client, options, desktop);
        window.Startup();
        window.WaitForStartup();
        window.resize(1042, 750);
        auto* grid = window.findChild<TPlayerGrid*>();
        grid->SelectPid("45298761");
        Save(window, "main-window-offline");
        // More than one message: the list that opens from the bar, what waits for the user
        // first.
        window.SayProblem("history", "Historikken er av: /home/ola/.local/share/Tallvik/"
                                     "History.sqlite er skadet; filen får være som den er.");
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
        }
        auto* more = window.findChild<QToolButton*>("btnMoreMessages");
        if (more != nullptr && more->menu() != nullptr) {
            more->menu()->popup(more->mapToGlobal(QPoint(0, more->height())));
            for (int i = 0; i < 20; ++i) {
                QApplication::processEvents();
            }
            QApplication::primaryScreen()
                ->grabWindow(0, window.x(), window.y() + 300, 1042, 300)
                .save(QDir(g_out).filePath("message-bar-list.png"));
            more->menu()->hide();
        }
        int row = 0;
        for (int i = 0; i < window.Session().data->PlayerCount(); ++i) {
            if (window.Session().data->PlayerAt(i)->Pid == "45298761") {
                row = i;
            }
        }
        QRect name = grid->visualRect(grid->model()->index(row, 0));
        window.findChild<TGridHover*>()->HoverAt(row + 1, 0,
                                                 grid->viewport()->mapToGlobal(name.center()));
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
        }
        QApplication::primaryScreen()
            ->grabWindow(0, window.x(), window.y() + 380, 1042, 300)
            .save(QDir(g_out).filePath("row-mark-hover.png"));
        QToolTip::hideText();
        window.Session().saveOnExit = false;
        window.close();
    }
    // A first start offline: no Players.ini, the greeting answered with "later", the built-in
    // player never fetched: its figures are not known yet, and say so.
    {
        QTemporaryDir fresh;
        TStartOptions first = options;
        first.settingsPath = fresh.filePath("Players.ini").toStdString();
        struct TLater : TQtDesktop {
            bool AskWhoYouAre(QWidget*, TWelcomeAnswer&) override { return false; }
        } later;
        TlocTallvik window(client, first, later);
        window.Startup();
        window.WaitForStartup();
        window.resize(1042, 750);
        Save(window, "first-start-offline");
        window.Session().saveOnExit = false;
        window.close();
    }
    simulator.ClearFaults();

    // A newer version published: the animated caption and the "Last ned" bar.
    simulator.SetPublishedVersion("1.1");
    {
        TStartOptions newer = options;
        newer.homeSite = std::make_shared<THomeSite>("1.0.0.0", simulator.BaseUrl());
        TlocTallvik window(client, newer, desktop);
        window.Startup();
        window.WaitForStartup();
        window.resize(1042, 750);
        window.findChild<TPresenceActions*>()->AnimTimer().stop();
        window.setWindowTitle(QString::fromStdString(NewerVersionCaption("1.0", "1.1")));
        window.findChild<TToolStrip*>()->BlinkButton(window.findChild<QToolButton*>("btnLastNed"));
        SaveWithCaption(window, "main-window-newer-version");

        TdlgInnstillinger login(&window);
        login.UserName = "Ola Nordmann";
        login.Password = "hemmelig";
        login.GamePath = "/home/ola/.wine/drive_c/Program Files/EA GAMES/Battlefield 2/BF2.exe";
        login.PackChoice = 0;
        login.Fill();
        SaveWithCaption(login, "login-setup");

        TdlgNyheter news(&window);
        news.SetNewsText(
            window.Session().data->MatchNews(NewsLines(tools::TServiceSimulator::NewsText())));
        news.SetNewsColor(QColor(0xDA, 0xEA, 0xFD));
        news.show();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2500) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        SaveWithCaption(news, "news-scrolling");
        news.close();

        TfrmDownload download(&window);
        SaveWithCaption(download, "download");
        window.Session().saveOnExit = false;
        window.close();
    }

    // The same program in English: the main window, the add-player dialog and the setup.
    simulator.SetPublishedVersion("1.0");
    InstallLanguage("en");
    {
        TlocTallvik window(client, options, desktop);
        window.Startup();
        window.WaitForStartup();
        window.resize(1042, 750);
        window.SortByColumn(3);
        window.findChild<TPlayerGrid*>()->SelectPid("45298761");
        window.ShowPlayerDetails("45298761");
        Save(window, "en-main-window");
        try {
            window.findChild<TPlayerPasses*>()->RefreshAll();
        } catch (const std::exception&) {
        }
        ShowCareer(window, "45298761", "en-main-window-career-veteran");
        ShowCareer(window, "45300001", "en-main-window-career-new-player");
        ShowCareerRoads(*window.Session().data, "en-");
        ShowServerWindows(window, "en-");
        ShowSessions(window, "en-");
        TdlgLeggTilSpiller add(&window);
        add.Edit()->setText("Tallvik Veteran, 45300002");
        Save(add, "en-add-player");
        TdlgOppsett setup(&window);
        TSettings settings = window.Session().settings;
        settings.Language = "en";
        setup.Show(settings);
        SaveWithCaption(setup, "en-setup");
        window.Session().saveOnExit = false;
        window.close();
    }
    InstallLanguage("nb");

    // A dark desktop (Fusion with a dark palette): every text still readable.
    {
        QPalette original = QApplication::palette();
        QString originalStyle = QApplication::style()->name(); // setStyle deletes the old one
        QApplication::setStyle("Fusion");
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
        dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
        dark.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, QColor(0xE6, 0xE6, 0xE6));
        dark.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ToolTipText, QColor(0xE6, 0xE6, 0xE6));
        dark.setColor(QPalette::Highlight, QColor(0x2F, 0x5F, 0xB3));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(dark);
        TlocTallvik window(client, options, desktop);
        window.Startup();
        window.WaitForStartup();
        window.resize(1042, 750);
        window.findChild<TPlayerGrid*>()->SelectPid("45298761");
        window.ShowPlayerDetails("45298761");
        Save(window, "dark-main-window");
        window.findChild<TPlayerDetails*>()->PageControl()->setCurrentIndex(2);
        Save(window, "dark-main-window-misc-tab");
        TdlgLeggTilSpiller add(&window);
        add.Edit()->setText("Tallvik Veteran, 45300002");
        Save(add, "dark-add-player");
        TdlgOppsett setup(&window);
        setup.Show(window.Session().settings);
        SaveWithCaption(setup, "dark-setup");
        ShowCareer(window, "45298761", "dark-main-window-career-veteran");
        ShowServerWindows(window, "dark-");
        window.Session().saveOnExit = false;
        window.close();
        QApplication::setPalette(original);
        QApplication::setStyle(originalStyle);
    }
    simulator.Stop();
    return 0;
}
