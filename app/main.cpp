// Tallvik: follows Battlefield 2 players and shows their statistics.
#include "app/TCommandLine.h"
#include "app/TTallvikApplication.h"
#include "pictures/ResourcePictures.h"
#include "platform/DataFolder.h"
#include "platform/SystemLocale.h"
#include "platform/TInstanceLock.h"
#include "presentation/Language.h"
#include "presentation/StartArguments.h"
#include "service/Endpoints.h"
#include "service/TStatsClients.h"
#include "storage/TSettingsFile.h"
#include "ui/QtText.h"
#include "ui/TLanguage.h"
#include "ui/TQtDesktop.h"
#include "ui/TSignalWatch.h"
#include "ui/TSingleInstance.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QSessionManager>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace tallvik;

namespace {

// The language the setup chose, read before anything else so every window speaks it; a file
// that cannot be read chooses nothing (the window reports it).
std::string LanguageSetting(const std::string& settingsPath) {
    try {
        return TSettingsFile(settingsPath)
            .Document()
            .ReadString(TSettingsFile::kSettings, "Language");
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

int main(int argc, char** argv) {
    // "--report" and friends: no window, no display.
    if (TCommandLine::Wanted(argc, argv)) {
        return TCommandLine::Run(argc, argv);
    }
    const bool showSaveButton = SaveButtonRequested(std::vector<std::string>(argv, argv + argc));
    TTallvikApplication app(argc, argv);
    if (std::optional<QImage> icon = LoadResourcePicture("TALLVIK_ICON", pkPng)) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    const std::string settingsPath = platform::SettingsFilePath();
    InstallLanguage(ChooseLanguage(LanguageSetting(settingsPath), SystemLocaleName()));
    // One program per Players.ini: a second one would overwrite the first one's changes at exit.
    // The folder is made first when it is not there (a new account).
    const std::string folder = std::filesystem::path(settingsPath).parent_path().string();
    platform::TInstanceLock lock(folder);
    // A second start: the running program shows its window (from the tray too), and this one
    // ends without a word.
    if (lock.State() == platform::TInstanceLock::TState::HeldByOther &&
        TSingleInstance::RaiseRunning(folder)) {
        return 0;
    }
    if (!lock.Held()) {
        QString message =
            lock.State() == platform::TInstanceLock::TState::HeldByOther
                ? QCoreApplication::translate("main", "Tallvik kjører allerede med %1.")
                      .arg(Utf8Text(settingsPath))
                : QCoreApplication::translate("main", "Tallvik kan ikke bruke mappen %1 (%2).")
                      .arg(Utf8Text(folder), Utf8Text(lock.Reason()));
        std::fprintf(stderr, "tallvik: %s\n", message.toLocal8Bit().constData());
        QMessageBox box(QMessageBox::Information, "Tallvik", message, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return lock.State() == platform::TInstanceLock::TState::HeldByOther ? 0 : 1;
    }
    // The statistics client lives from before the window until after it; its engine starts now.
    TStatsClients clients(TStatsClients::DefaultOptions());
    int result = 0;
    {
        TStartOptions options;
        options.showSaveButton = showSaveButton;
        options.settingsPath = settingsPath;
        options.locale = LocaleForLanguage(CurrentLanguage(), platform::ReadSystemLocale());
        options.homeSite = std::make_shared<THomeSite>(TALLVIK_FILE_VERSION, HomeSiteUrl());
        options.browserUrl = ServerBrowserUrl();
        options.playerSiteUrl = PlayerSiteUrl();
        TQtDesktop desktop;
        options.startHidden = StartHiddenRequested(std::vector<std::string>(argv, argv + argc));
        TlocTallvik window(clients, options, desktop);
        TSingleInstance instance;
        if (!instance.Listen(folder, [&window] { window.ShowAndRaise(); })) {
            // Neither the bus nor a socket: a second start cannot show this window; said.
            QString message =
                QCoreApplication::translate(
                    "main", "En ny start av Tallvik kan ikke vise dette vinduet (%1).")
                    .arg(instance.Problem());
            std::fprintf(stderr, "tallvik: %s\n", message.toLocal8Bit().constData());
            window.SayProblem("instance", message.toStdString());
        }
        // Ended by the desktop (logout, shutdown) as by "Avslutt": the exit save runs first. The
        // session manager's request to save saves without ending.
        TSignalWatch ending;
        QObject::connect(&ending, &TSignalWatch::EndRequested, &window, &TlocTallvik::Quit);
        QObject::connect(&window, &TlocTallvik::Closed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                         [&window](QSessionManager&) { window.SaveForSession(); });
        try {
            window.Startup();
        } catch (const std::exception& e) {
            ReportError(e);
        }
        // Started at login to wait in the tray: the window shows when it is asked for.
        if (!options.startHidden || !desktop.TrayAvailable()) {
            window.show();
        }
        result = app.exec();
    }
    return result;
}
