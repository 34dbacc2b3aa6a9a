/*
 * Asks for the game login in a fixed-size dialog painted with a light gradient. Callers set the
 * public fields and exec fills the boxes from them. OK writes the edited name, password and pack
 * choice back before accepting, and cancel leaves the fields as they were.
 */
#include "ui/dialogs/TdlgInnstillinger.h"

#include "ui/QtText.h"

#include "ui/TGradientPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace tallvik {

namespace {

QFont Times() {
    QFont font("Times New Roman");
    font.setPixelSize(16);
    return font;
}

} // namespace

TdlgInnstillinger::TdlgInnstillinger(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint) {
    setObjectName("dlgInnstillinger");
    setPalette(TGradientPanel::LightPalette()); // dark text on its light gradient
    setWindowTitle("BF2 -  Login setup");
    setFixedSize(374, 175);
    // Only the first two captions are marked for translation; each caption goes through tr when
    // its label is made, one row every 32 px from y 12.
    const char* captions[] = {QT_TRANSLATE_NOOP("tallvik::TdlgInnstillinger", "Brukernavn:"),
                              QT_TRANSLATE_NOOP("tallvik::TdlgInnstillinger", "Passord:"),
                              "BF2.exe"};
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(tr(captions[i]), this);
        label->setFont(Times());
        label->setGeometry(10, 12 + i * 32, 88, 24);
        edits[i] = new QLineEdit(this);
        edits[i]->setFont(Times());
        edits[i]->setGeometry(92, 12 + i * 32, 273, 26);
    }
    edtBrukernavn_ = edits[0];
    edtBrukernavn_->setObjectName("edtBrukernavn");
    edtPassord_ = edits[1];
    edtPassord_->setObjectName("edtPassord");
    edtPassord_->setEchoMode(QLineEdit::Password);
    edtProgKatalog_ = edits[2];
    edtProgKatalog_->setObjectName("edtProgKatalog");
    // Where the game was found, to read: the game is found where its installer registered it,
    // so nothing typed here would be used.
    edtProgKatalog_->setReadOnly(true);
    edtProgKatalog_->setFocusPolicy(Qt::NoFocus);
    edtProgKatalog_->setStyleSheet("QLineEdit { background: #E9EEF5; color: #303030; }");
    rbtnBF_ = new QRadioButton("BF2", this);
    rbtnBF_->setObjectName("rbtnBF");
    rbtnBF_->setGeometry(92, 110, 70, 24);
    rbtnBF_->setChecked(true);
    rbtnSF_ = new QRadioButton("SF", this);
    rbtnSF_->setObjectName("rbtnSF");
    rbtnSF_->setGeometry(170, 110, 70, 24);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    ok->setGeometry(208, 140, 75, 26);
    auto* cancel = new QPushButton(tr("&Avbryt"), this);
    cancel->setObjectName("btnAvbryt");
    cancel->setGeometry(290, 140, 75, 26);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Stored as Latin-1 text. PackChoice becomes 0 or 1 from the radio buttons even when Fill
        // hid them.
        UserName = ToLatin1(edtBrukernavn_->text());
        Password = ToLatin1(edtPassord_->text());
        PackChoice = rbtnBF_->isChecked() ? 0 : 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgInnstillinger::Fill() {
    edtBrukernavn_->setText(Latin1Text(UserName));
    edtPassord_->setText(Latin1Text(Password));
    // An empty path shows a placeholder. The tooltip holds the full text, which the box may cut
    // off, and the cursor at 0 shows its start.
    edtProgKatalog_->setText(GamePath.empty() ? tr("(ikke funnet)") : Utf8Text(GamePath));
    edtProgKatalog_->setToolTip(edtProgKatalog_->text());
    edtProgKatalog_->setCursorPosition(0);
    if (PackChoice == 1) {
        rbtnSF_->setChecked(true);
    } else if (PackChoice == 4) {
        // No choice to make: both hidden, the selection as it was ("BF2").
        rbtnBF_->hide();
        rbtnSF_->hide();
    } else {
        rbtnBF_->setChecked(true);
    }
}

int TdlgInnstillinger::exec() {
    // The boxes are filled on each exec, so fields changed between showings appear.
    Fill();
    return QDialog::exec();
}

void TdlgInnstillinger::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient covers the whole dialog; the palette set in the constructor keeps the text dark
    // on it.
    TGradientPanel::Paint(p, rect());
}

} // namespace tallvik
