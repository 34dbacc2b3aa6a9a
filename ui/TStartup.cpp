// The window's start-up, in its fixed order: the splash, the settings file and the stored
// players, the placement; then, with the window up, the history, the greeting, the main
// player's fetch, the version check and the first online check.
#include "ui/TStartup.h"

#include "model/TallvikError.h"
#include "platform/TSystemCollator.h"
#include "presentation/MapPacks.h"
#include "ui/TGridHover.h"
#include "ui/TListActions.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPlayerPasses.h"
#include "ui/TPresenceActions.h"
#include "ui/TTallvikStyle.h"
#include "ui/TToolGroup.h"
#include "ui/TToolStrip.h"
#include "ui/TWindowContext.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgSplashScreen.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QScreen>

namespace tallvik {

TStartup::TStartup(TWindowContext& context, TPlayerPasses& passes, TPresenceActions& presence,
                   TListActions& list, TGridHover& hover)
    : QObject(context.window), c_(context), passes_(passes), presence_(presence), list_(list),
      hover_(hover) {}

void TStartup::Begin() {
    TSession& s = c_.session;
    // Without its cursor the start-up stops here, before anything is read.
    c_.cursor = TAnimatedCursor::FromCatalogue("BF2_CURSOR");
    TBusyCursor busy(c_.cursor.get());
    auto splash = std::make_unique<TdlgSplashScreen>(nullptr);
    QRect screen = QApplication::primaryScreen()
                       ? QApplication::primaryScreen()->availableGeometry()
                       : QRect(0, 0, 1280, 1024);
    splash->move(screen.center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    TTallvikStyle::Install();
    hover_.TakeDefaultColour();
    c_.strip->Action("actSave")->setVisible(c_.options.showSaveButton);
    c_.strip->ToolGroup("Spiller")->adjustSize();
    s.mapPacks = MapPackTable();
    s.saveOnExit = true;
    s.data = std::make_unique<TdmPlayerData>(c_.options.locale);
    s.data->SetCollator(std::make_shared<platform::TSystemCollator>(c_.options.locale.collation));
    auto mainId = [this] { return c_.session.settings.MainID; };
    c_.grid->SetSources(s.data.get(), nullptr, mainId);

    try {
        s.settingsFile = std::make_unique<TSettingsFile>(c_.options.settingsPath);
        s.settings = s.settingsFile->LoadPlayers(*s.data);
        c_.grid->SetSources(s.data.get(), s.settingsFile.get(), mainId);
    } catch (const std::exception& e) {
        // Never read, so never saved: the file stays as the user has it, and the bar says why
        // (a file that cannot be read is the world's doing, not the program's).
        s.settingsFile.reset();
        splash.reset();
        c_.Post({"settings", TNoticeKind::Problem, e.what(), false});
        return;
    }

    try {
        // What is stored shows at once; the fetch of the main player comes behind the window.
        c_.ShowPlayerDetails(s.settings.MainID);
        c_.ReloadGrid();
        list_.BuildGridMenu();
    } catch (const std::exception& e) {
        splash.reset();
        ReportError(e, c_.window);
        return;
    }
    splash.reset();
    if (onReadyToShow) {
        onReadyToShow();
    }
    // The window appears now, whatever the service does; the rest of the start-up runs once it
    // is up, and closing the window meanwhile cancels it.
    finishing_ = true;
    QTimer::singleShot(0, this, &TStartup::Finish);
}

void TStartup::Wait() {
    if (!finishing_) {
        return;
    }
    QEventLoop loop;
    connect(this, &TStartup::Finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void TStartup::FollowHistoryWrites() {
    // The details' snapshot count catches up once a pass's snapshots are written: one refresh
    // of the panel a moment after the last write, however many end meanwhile.
    detailsTimer_.setSingleShot(true);
    detailsTimer_.setInterval(150);
    connect(&detailsTimer_, &QTimer::timeout, this, [this] { c_.ShowPlayerDetails(c_.shownPid); });
    c_.session.history->SetOnWritten([this] {
        // Also when a write turned history off (a full disk, damage): said in the bar.
        if (!detailsRefreshPending_.exchange(true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    detailsRefreshPending_ = false;
                    detailsTimer_.start();
                    SayHistoryProblem();
                },
                Qt::QueuedConnection);
        }
    });
}

void TStartup::Finish() {
    TSession& s = c_.session;
    std::optional<TErrorReport> fetchError;
    try {
        // The history opens once the window is up (its first paint does not wait for the disk);
        // when it cannot be used that is said once, and the program works on without it.
        s.OpenHistory();
        if (s.history) {
            FollowHistoryWrites();
        }
        // Until they are refreshed, the players show what the history last saw of them.
        s.ShowLastSnapshots();
        c_.ShowPlayerDetails(s.settings.MainID);
        c_.ReloadGrid();
        SayHistoryProblem();
        // A first start greets the user, to follow the user instead of the built-in player.
        // The questions come before the busy cursor: here the program waits for the user.
        if (!s.settingsFile->Existed() ? passes_.WelcomeNewUser() : passes_.LookUpWaitingUser()) {
            c_.ShowPlayerDetails(s.settings.MainID);
        }
        TBusyCursor busy(c_.cursor.get());
        // The main player is fetched at every start; a failure is shown once the start-up has
        // run to its end.
        try {
            passes_.FetchPlayer(s.settings.MainID);
        } catch (const TRequestAbandoned&) {
            throw;
        } catch (const TServiceError& e) {
            c_.Post({"refresh", TNoticeKind::Problem, e.what(), e.Retryable()});
        } catch (const std::exception& e) {
            fetchError = ReportOf(e);
        }
        c_.ShowPlayerDetails(s.settings.MainID);
        c_.ReloadGrid();
        presence_.CheckVersion();
        s.settings.StoredVersion = s.ownVersion;
        list_.BuildGridMenu();
    } catch (const TRequestAbandoned&) {
        finishing_ = false;
        emit Finished(); // ended early: the window is closing
        return;
    } catch (const std::exception& e) {
        ReportError(e, c_.window);
    }
    started_ = true;
    finishing_ = false;
    if (onStarted) {
        onStarted();
    }
    passes_.StartPeriodicCheck(s.settings.OnlineMinutes);
    // Who is online is known from the start, not only after the first period.
    if (s.settings.OnlineMinutes > 0) {
        passes_.RunPeriodicCheck();
    }
    emit Finished();
    if (fetchError) {
        ReportError(*fetchError, c_.window);
    }
}

void TStartup::SayHistoryProblem() {
    const TSession& s = c_.session;
    if (s.history && !s.history->Available()) {
        c_.Post({"history", TNoticeKind::Problem, s.history->Problem(), false});
    }
}

} // namespace tallvik
