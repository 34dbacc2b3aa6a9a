/*
 * Carries out the desktop requests with Qt. Each modal dialog is filled from the caller's values
 * and copies the results back only on OK, returning false or nullopt otherwise. Notices go through
 * a TNotifier that is created on first use and falls back to a tray message. Secrets are kept in
 * the system keychain through QtKeychain, each job run to its end in a nested event loop. Finding
 * and starting the game are passed on to the platform layer.
 */
#include "ui/TQtDesktop.h"

#include "platform/SystemInfo.h"
#include "ui/QtText.h"
#include "ui/TNotifier.h"
#include "ui/dialogs/TdlgInnstillinger.h"
#include "ui/dialogs/TdlgLeggTilSpiller.h"
#include "ui/dialogs/TdlgNetwork.h"
#include "ui/dialogs/TdlgNyheter.h"
#include "ui/dialogs/TdlgOppsett.h"
#include "ui/dialogs/TdlgServerPassword.h"
#include "ui/dialogs/TdlgVelkommen.h"
#include "ui/dialogs/TfrmDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace tallvik {

namespace {

QString TitleOf(QWidget* over) {
    return over != nullptr ? over->windowTitle() : QString("Tallvik");
}

} // namespace

TQtDesktop::TQtDesktop() = default;
TQtDesktop::~TQtDesktop() = default;

QString TQtDesktop::AskSaveFile(QWidget* over, const QString& caption, const QString& suggested,
                                const QString& filter) {
    // The suggested name is placed in the user's documents folder.
    return QFileDialog::getSaveFileName(
        over, caption,
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(suggested),
        filter);
}

void TQtDesktop::Notify(QWidget* over, const TDesktopNotice& notice,
                        std::function<void(const QString& key)> onAction) {
    // Created on the first notice. The fallback keeps the icon of the window from that first call.
    if (!notifier_) {
        notifier_ = std::make_unique<TNotifier>();
        // Where no notification service answers: a tray icon's message, where there is a tray.
        notifier_->SetFallback([this, icon = over != nullptr ? over->windowIcon() : QIcon()](
                                   const TDesktopNotice& notice) {
            if (!QSystemTrayIcon::isSystemTrayAvailable()) {
                return;
            }
            // The tray icon is created on the first fallback message and then kept shown.
            if (!tray_) {
                tray_ = std::make_unique<QSystemTrayIcon>(icon);
                tray_->show();
            }
            tray_->showMessage(notice.title, notice.body);
        });
    }
    notifier_->Notify(notice, std::move(onAction));
}

namespace {

// Runs a keychain job to its end, the window breathing meanwhile (a store may ask the user to
// unlock it); a store that does not answer in time counts as none.
bool RunJob(QKeychain::Job& job) {
    QEventLoop loop;
    bool finished = false;
    // Connected before start(), so a job that finishes inside start() is seen and the loop is
    // skipped.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // After 60 s the loop quits with finished still false, and the caller treats the store as
    // absent.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack, so QtKeychain must not delete it after it finishes.
    job.setAutoDelete(false);
    job.start();
    if (!finished) {
        loop.exec();
    }
    return finished;
}

bool NoStore(QKeychain::Error error) {
    // These errors mean no usable store at all. EntryNotFound is not among them, so reading a
    // missing key gives a found store with an empty secret.
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::AccessDenied || error == QKeychain::AccessDeniedByUser ||
           error == QKeychain::OtherError;
}

const char* const kService = "Tallvik";

} // namespace

TDesktop::TSecret TQtDesktop::ReadSecret(const std::string& key) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(QString::fromStdString(key));
    if (!RunJob(job) || NoStore(job.error())) {
        return {};
    }
    // A store that answered with any other error also yields an empty text, but still marks the
    // store as present.
    return {true, job.error() == QKeychain::NoError ? ToLatin1(job.textData()) : std::string()};
}

bool TQtDesktop::WriteSecret(const std::string& key, const std::string& value) {
    // An empty value deletes the entry, and a key that was already missing counts as success.
    if (value.empty()) {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(QString::fromStdString(key));
        return RunJob(job) &&
               (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
    }
    QKeychain::WritePasswordJob job(kService);
    job.setKey(QString::fromStdString(key));
    // Secrets are converted to and from Latin-1 text.
    job.setTextData(Latin1Text(value));
    return RunJob(job) && job.error() == QKeychain::NoError;
}

bool TQtDesktop::TrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TQtDesktop::AskSetup(QWidget* over, TSettings& settings) {
    TdlgOppsett dialog(over);
    dialog.Show(settings);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    dialog.Take(settings);
    return true;
}

bool TQtDesktop::AskWhoYouAre(QWidget* over, TWelcomeAnswer& answer) {
    TdlgVelkommen dialog(over);
    dialog.Show(answer);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    dialog.Take(answer);
    // Accepting with an empty name counts as not answered.
    return !answer.who.empty();
}

bool TQtDesktop::Confirm(QWidget* over, const QString& question) {
    QMessageBox box(QMessageBox::Question, TitleOf(over), question,
                    QMessageBox::Yes | QMessageBox::No, over);
    // Plain text, so names taken from lists or pages are never rendered as markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void TQtDesktop::Inform(QWidget* over, const QString& message) {
    QMessageBox box(QMessageBox::Information, TitleOf(over), message, QMessageBox::Ok, over);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool TQtDesktop::OpenAddress(const std::string& address) {
    return platform::OpenWithSystem(address);
}

platform::TGameInstall TQtDesktop::FindGame() {
    return platform::FindGame();
}

bool TQtDesktop::StartGame(const platform::TGameInstall& game,
                           const std::vector<std::string>& arguments) {
    return platform::StartGame(game, arguments);
}

std::optional<std::string> TQtDesktop::AskForPlayers(QWidget* over, std::string& network) {
    TdlgLeggTilSpiller dialog(over);
    dialog.SetNetwork(network);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The network is changed only on OK.
    network = dialog.Network();
    return dialog.Input();
}

bool TQtDesktop::AskNetwork(QWidget* over, const QString& question, std::string& network) {
    TdlgNetwork dialog(question, over);
    dialog.SetNetwork(network);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    network = dialog.Network();
    return true;
}

std::optional<std::string> TQtDesktop::AskServerPassword(QWidget* over,
                                                         const std::string& serverName) {
    TdlgServerPassword dialog(Latin1Text(serverName), over);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Password();
}

bool TQtDesktop::AskLogin(QWidget* over, TLoginValues& values) {
    TdlgInnstillinger dialog(over);
    dialog.UserName = values.userName;
    dialog.Password = values.password;
    dialog.GamePath = values.gamePath;
    dialog.PackChoice = values.packChoice;
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The game path is shown in the dialog but not copied back.
    values.userName = dialog.UserName;
    values.password = dialog.Password;
    values.packChoice = dialog.PackChoice;
    return true;
}

void TQtDesktop::ShowNews(QWidget* over, const std::string& news) {
    TdlgNyheter dialog(over);
    dialog.SetNewsText(news);
    dialog.SetNewsColor(QColor(0xDA, 0xEA, 0xFD)); // the tool bar's colour
    dialog.exec();
}

bool TQtDesktop::AskDownload(QWidget* over) {
    TfrmDownload form(over);
    return form.exec() == QDialog::Accepted;
}

} // namespace tallvik
