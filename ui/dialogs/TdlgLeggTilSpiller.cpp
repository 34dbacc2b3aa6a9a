/*
 * Asks for players as comma-separated nicks or player ids, together with their network, in a fixed
 * 282 x 133 dialog painted with a light gradient. OK stores the typed text as Latin-1 in input_
 * and accepts the dialog; cancel leaves input_ as it was. The network is passed to and read back
 * from a TNetworkChoice.
 */
#include "ui/dialogs/TdlgLeggTilSpiller.h"

#include "ui/QtText.h"
#include "ui/TNetworkChoice.h"

#include "ui/TGradientPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace tallvik {

namespace {

// Times New Roman at a pixel size: 16 px for the title and the edit box, 13 px for the hint.
QFont Times(int px) {
    QFont font("Times New Roman");
    font.setPixelSize(px);
    return font;
}

} // namespace

TdlgLeggTilSpiller::TdlgLeggTilSpiller(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint) {
    setObjectName("dlgLeggTilSpiller");
    setPalette(TGradientPanel::LightPalette()); // dark text on its light gradient
    setWindowTitle(tr("Legg til spiller(e)."));
    setFixedSize(282, 133);
    auto* title = new QLabel(tr("Oppgi NICK eller PID (PlayerID)"), this);
    title->setFont(Times(16));
    title->setGeometry(8, 8, 266, 20);
    auto* hint = new QLabel(tr("(Flere skilles med komma)"), this);
    hint->setFont(Times(13));
    hint->setGeometry(8, 30, 266, 16);
    edtData_ = new QLineEdit(this);
    edtData_->setObjectName("edtData");
    edtData_->setFont(Times(16));
    edtData_->setGeometry(8, 52, 265, 26);
    // The network beside the buttons, so the dialog keeps its size.
    cmbNetwork_ = new TNetworkChoice(this);
    cmbNetwork_->setToolTip(tr("Nettverket spillerne er på"));
    // It spans x 8 to 110, left of the buttons at 116 and 198, which end at 273 like the edit box.
    cmbNetwork_->setGeometry(8, 94, 102, 26);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    ok->setGeometry(116, 94, 75, 26);
    auto* cancel = new QPushButton(tr("&Avbryt"), this);
    cancel->setObjectName("btnAvbryt");
    cancel->setGeometry(198, 94, 75, 26);
    connect(ok, &QPushButton::clicked, this, [this] {
        input_ = ToLatin1(edtData_->text());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The edit box has the focus when the dialog opens, so typing goes straight in and Enter
    // triggers the default OK button.
    edtData_->setFocus();
}

void TdlgLeggTilSpiller::SetNetwork(const std::string& network) {
    // Passed straight to the choice box; Network reads it back from there.
    cmbNetwork_->SetNetwork(network);
}

std::string TdlgLeggTilSpiller::Network() const {
    return cmbNetwork_->Network();
}

void TdlgLeggTilSpiller::paintEvent(QPaintEvent*) {
    QPainter p(this);
    TGradientPanel::Paint(p, rect());
}

} // namespace tallvik
