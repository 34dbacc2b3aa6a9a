// Renders the windows with the demo data into PNG files, so they can be looked at:
//   tallvik_screenshots OUT_DIR
// It plays the statistics service itself (the simulator, in process) and starts the main
// window on a copy of the demo Players.ini. "make screenshots" runs it under Xvfb.
#include "app/TTallvikApplication.h"
#include "platform/SystemLocale.h"
#include "service/TPHPData.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgExcept.h"
#include "ui/dialogs/TdlgSplashScreen.h"
#include "ui/main/TPlayerDetails.h"
#include "ui/main/TPlayerGrid.h"
#include "ui/main/TlocTallvik.h"

#include <QTabWidget>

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

} // namespace

int main(int argc, char** argv) {
    TTallvikApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tallvik_screenshots OUT_DIR\n");
        return 2;
    }
    g_out = argv[1];
    QDir().mkpath(g_out);
    std::filesystem::path data = std::filesystem::path(argv[1]) / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(TALLVIK_DEMO_INI, data / "Players.ini",
                               std::filesystem::copy_options::overwrite_existing);

    tools::TServiceSimulator simulator(TALLVIK_SIMULATOR_PLAYERS);
    simulator.Start();
    TPHPData::Options clientOptions = TPHPData::DefaultOptions();
    clientOptions.statsUrl = simulator.BaseUrl();
    TPHPData client(clientOptions);

    TStartOptions options{false, (data / "Players.ini").string(), TLocale::WithDecimalComma(),
                          std::make_shared<TVersionCheck>("1.0.0.0"), simulator.BaseUrl(),
                          "http://bf2s.com"};
    {
        TlocTallvik window(client, options);
        window.Startup();
        window.resize(1042, 750);
        // Sorted by score per hour, highest first, with the veteran chosen.
        window.SortByColumn(3);
        window.Grid()->SelectPid("45300003");
        window.Grid()->SelectPid("45298761");
        Save(window, "main-window");
        for (int tab : {1, 2}) {
            window.Details()->PageControl()->setCurrentIndex(tab);
            Save(window, tab == 1 ? "main-window-fav-tab" : "main-window-misc-tab");
        }
        window.Details()->PageControl()->setCurrentIndex(0);

        TdlgSplashScreen splash;
        Save(splash, "splash");

        TdlgExcept report;
        report.SetTitle("TallvikError");
        report.SetMessage("Fant ingen statistikk for spiller 45298761 (Failed to connect to "
                          "bf2web.playbf2.ru port 80: Connection refused).");
        report.SetCallStack(" 0# tallvik::TStatsReplies::CheckHasStatistics(std::string const&) const at "
                            "service/TStatsReplies.cpp:141\n 1# tallvik::TStatsReplies::FillPlayer("
                            "tallvik::TPlayer&, tallvik::TdmPlayerData const&) const at "
                            "service/TStatsReplies.cpp:159\n 2# tallvik::TPHPData::FillPlayer at "
                            "service/TPHPData.cpp:160\n 3# tallvik::TlocTallvik::FetchPlayer at "
                            "ui/main/TlocTallvik.cpp:291");
        Save(report, "error-report-folded");
        report.DetailsButton()->click();
        Save(report, "error-report-details");
        window.SetSaveOnExit(false);
        window.close();
    }
    simulator.Stop();
    return 0;
}
