/*
 * Shows an error report in a dialog that opens folded to its top and bottom panels and unfolds a
 * read-only call stack below the message. The setters store each part in report_ and show it at
 * once. BuildReport adds the system's name and release, and both saving and mailing use that text.
 * Saving and mailing go through replaceable callbacks, which the constructor sets to a file dialog
 * and the platform's mail composer. Escape acts on its release through an event filter on the
 * three buttons, and saveDialogOpen_ with a one-second timer stops the release that closed the
 * file dialog from also closing the report.
 */
#include "ui/dialogs/TdlgExcept.h"

#include "ui/QtText.h"

#include "pictures/ResourcePictures.h"
#include "platform/AtomicFile.h"
#include "platform/SystemInfo.h"
#include "ui/TGradientPanel.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallvik {

namespace {

const int kTopHeight = 123;
const int kBottomHeight = 56;

// An empty icon when the picture cannot be loaded, so the button then shows only its text.
QIcon IconOf(const char* name) {
    std::optional<QImage> image = LoadResourcePicture(name, pkPng);
    return image ? QIcon(QPixmap::fromImage(*image)) : QIcon();
}

} // namespace

// A set, non-empty TALLVIK_SUPPORT_MAIL wins; an unset or empty one falls back to the address
// built into the program.
std::string TdlgExcept::SupportAddress() {
    const char* address = std::getenv("TALLVIK_SUPPORT_MAIL");
    return address != nullptr && *address != '\0' ? address : TALLVIK_DEFAULT_SUPPORT_MAIL;
}

TdlgExcept::TdlgExcept(QWidget* parent) : QDialog(parent) {
    setObjectName("dlgExcept");
    QFont font("Tahoma");
    font.setPixelSize(11);
    setFont(font);
    // Default callbacks; SetMailSender and SetFileChooser can replace them before a button is
    // clicked.
    mail_ = [](const std::string& to, const std::string& subject, const std::string& body) {
        return platform::ComposeMail(to, subject, body);
    };
    chooseFile_ = [this](QWidget* p) { return DefaultChooseFile(p); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new TGradientPanel(this);
    top->setFixedHeight(kTopHeight);
    auto* picture = new QLabel(top);
    picture->setGeometry(36, 22, 48, 48);
    if (std::optional<QImage> image = LoadResourcePicture("ERROR_PICTURE", pkPng)) {
        picture->setPixmap(QPixmap::fromImage(*image));
    }
    lblException_ = new QLabel(top);
    lblException_->setObjectName("lblException");
    lblException_->setTextFormat(Qt::PlainText); // a message can carry a nick or a server's text
    lblException_->setWordWrap(true);
    lblException_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblException_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblException_->setGeometry(120, 10, 306, 100);
    btnDetaljer_ = new QPushButton(tr("Vis &detaljer"), top);
    btnDetaljer_->setObjectName("btnDetaljer");
    btnDetaljer_->setGeometry(24, 90, 75, 20);
    layout->addWidget(top);

    pnlMiddle_ = new QWidget(this);
    pnlMiddle_->setObjectName("pnlMiddle");
    auto* middle = new QVBoxLayout(pnlMiddle_);
    middle->setContentsMargins(0, 0, 0, 0);
    richCallstack_ = new QPlainTextEdit(pnlMiddle_);
    richCallstack_->setObjectName("RichCallstack");
    richCallstack_->setFrameShape(QFrame::NoFrame);
    richCallstack_->setLineWrapMode(QPlainTextEdit::NoWrap);
    richCallstack_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richCallstack_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richCallstack_->setReadOnly(true);
    middle->addWidget(richCallstack_);
    layout->addWidget(pnlMiddle_, 1);

    auto* bottom = new TGradientPanel(this);
    bottom->setFixedHeight(kBottomHeight);
    btnSaveFeil_ = new QPushButton(IconOf("BUTTON_SAVE"), tr("&Lagre til fil"), bottom);
    btnSaveFeil_->setObjectName("btnSaveFeil");
    lblSaveFailed_ = new QLabel(bottom);
    lblSaveFailed_->setObjectName("lblSaveFailed");
    lblSaveFailed_->setWordWrap(true);
    lblSaveFailed_->setStyleSheet("color: #B00000;");
    lblSaveFailed_->setGeometry(8, 4, 170, 44);
    lblSaveFailed_->hide();
    btnSendFeil_ = new QPushButton(IconOf("BUTTON_SEND"), tr("&Send feilen"), bottom);
    btnSendFeil_->setObjectName("btnSendFeil");
    for (QPushButton* b : {btnSaveFeil_, btnSendFeil_}) {
        b->setFixedSize(100, 30);
        b->setIconSize(QSize(16, 16));
    }
    layout->addWidget(bottom);

    for (QPushButton* b : {btnDetaljer_, btnSaveFeil_, btnSendFeil_}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    connect(btnDetaljer_, &QPushButton::clicked, this, &TdlgExcept::ToggleDetails);
    connect(btnSaveFeil_, &QPushButton::clicked, this, &TdlgExcept::SaveToFile);
    connect(btnSendFeil_, &QPushButton::clicked, this, &TdlgExcept::SendMail);
    timerCloseSave_.setSingleShot(true);
    timerCloseSave_.setInterval(1000);
    // Cleared only when the timer runs out, one second after a save dialog returned; until then
    // eventFilter ignores an Escape release on the save button.
    connect(&timerCloseSave_, &QTimer::timeout, this, [this] { saveDialogOpen_ = false; });

    // Designed at 439 x 478 with the details shown; it opens folded.
    pnlMiddle_->hide();
    // Folded height is 123 + 56 = 179; unfolding adds detailsHeight_ (299 at first), giving the
    // designed 478.
    resize(439, kTopHeight + kBottomHeight);
    // Locks the folded size, so the window cannot be dragged open without the details button.
    FixBorder(false);
    btnDetaljer_->setFocus();
}

void TdlgExcept::SetTitle(const std::string& title) {
    report_.title = title;
    // The title bar shows the report's caption built from the stored title, not the bare title.
    setWindowTitle(Utf8Text(report_.Caption()));
}

void TdlgExcept::SetMessage(const std::string& message) {
    report_.message = message;
    lblException_->setText(Utf8Text(message));
}

void TdlgExcept::SetCallStack(const std::string& callStack) {
    report_.callStack = callStack;
    richCallstack_->setPlainText(Utf8Text(callStack));
}

std::string TdlgExcept::BuildReport() const {
    return report_.Build(platform::SystemName(), platform::SystemRelease());
}

bool TdlgExcept::DetailsShown() const {
    return pnlMiddle_->isVisible();
}

// Folded, the current size becomes both minimum and maximum; unfolded, only a floor of 300 x 219
// (both panels plus 40) remains.
void TdlgExcept::FixBorder(bool sizeable) {
    if (sizeable) {
        setMinimumSize(300, kTopHeight + kBottomHeight + 40);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

void TdlgExcept::ToggleDetails() {
    if (!DetailsShown()) {
        btnDetaljer_->setText(tr("Skjul &detaljer"));
        // The target height is taken first, then the limits are lifted: the fixed size from
        // FixBorder(false) must go, or resize could not grow the window.
        int height = this->height() + detailsHeight_;
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        pnlMiddle_->show();
        resize(width(), height);
        FixBorder(true);
    } else {
        btnDetaljer_->setText(tr("Vis &detaljer"));
        // Kept across hiding the panel, so a resize event arriving meanwhile cannot change the
        // amount that folding removes.
        int kept = detailsHeight_;
        setMinimumSize(0, 0);
        pnlMiddle_->hide();
        detailsHeight_ = kept;
        // Folding takes what unfolding gave, so the window does not creep shorter.
        resize(width(), height() - kept);
        FixBorder(false);
    }
}

void TdlgExcept::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The message takes the width less 133, at least 100: at 439 px that is the designed 306.
    lblException_->resize(std::max(100, width() - 133), 100);
    QWidget* bottom = btnSaveFeil_->parentWidget();
    // Both buttons keep their distance to the right edge (designed for 439 px).
    btnSaveFeil_->move(bottom->width() - (439 - 184), 14);
    // At 439 px the save button sits at x 184 and the send button at 305, each 100 wide.
    btnSendFeil_->move(bottom->width() - (439 - 305), 14);
    if (DetailsShown()) {
        // Recorded on each resize while unfolded, so a height the user dragged is what the next
        // fold takes away.
        detailsHeight_ = pnlMiddle_->height();
    }
}

QString TdlgExcept::DefaultChooseFile(QWidget* parent) {
    QFileDialog dialog(parent, QString(), QString(), tr("Log files (*.Log)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("log");
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.selectFile("Weather.log");
    dialog.setSizeGripEnabled(true);
    // Marked before exec, so an Escape released while the file dialog is open is not taken as
    // closing the report.
    saveDialogOpen_ = true;
    int result = dialog.exec();
    return result == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

void TdlgExcept::SaveToFile() {
    saveDialogOpen_ = true;
    // An empty result means cancelled: nothing is written and any earlier failure note stays.
    QString file = chooseFile_(this);
    // The Escape that closed the save dialog must not close the report as well.
    timerCloseSave_.start();
    if (file.isEmpty()) {
        return;
    }
    // A failed save is shown here; no error may leave the button's click.
    try {
        // A success hides a failure note left by an earlier attempt.
        platform::WriteFileAtomically(file.toStdString(), BuildReport());
        lblSaveFailed_->hide();
    } catch (const std::exception& e) {
        SetPlainText(lblSaveFailed_, tr("Rapporten ble ikke lagret: %1").arg(Utf8Text(e.what())));
        lblSaveFailed_->show();
    }
}

void TdlgExcept::SendMail() {
    // The recipient line: a display name with the support address in angle brackets.
    std::string to = "Support programmet Tallvik <" + SupportAddress() + ">";
    bool sent = false;
    try {
        // A throwing sender counts as a failure, the same as one returning false; the body ends
        // with a CRLF.
        sent = mail_(to, report_.Subject(), BuildReport() + "\r\n");
    } catch (...) {
        sent = false;
    }
    if (!sent) {
        // After a failed hand-off the send button stays disabled for the life of the dialog; a
        // success leaves it enabled.
        btnSendFeil_->setEnabled(false);
    }
}

void TdlgExcept::keyPressEvent(QKeyEvent* event) {
    // Escape acts when it is released (below), so a press alone must not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TdlgExcept::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (watched == btnDetaljer_ || watched == btnSendFeil_ ||
            (watched == btnSaveFeil_ && !saveDialogOpen_)) {
            // Escape released on the details or send button always rejects the dialog; on the save
            // button it does so only while no save dialog has returned within the last second.
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tallvik
