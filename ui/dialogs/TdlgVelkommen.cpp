#include "ui/dialogs/TdlgVelkommen.h"

#include "ui/QtText.h"
#include "ui/TGradientPanel.h"
#include "ui/TNetworkChoice.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallvik {

TdlgVelkommen::TdlgVelkommen(QWidget* parent) : TGradientDialog(parent) {
    setObjectName("dlgVelkommen");
    setWindowTitle(tr("Velkommen til Tallvik"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    auto* title = new QLabel(tr("Velkommen til Tallvik!"), this);
    QFont big("Times New Roman");
    big.setPixelSize(22);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* text = new QLabel(
        tr("Tallvik følger deg og vennene dine i Battlefield 2. Hvilket nettverk spiller du på, "
           "og hva er nicket eller spiller-id-en din?"),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(10);
    cmbNetwork_ = new TNetworkChoice(this);
    form->addRow(tr("Nettverk:"), cmbNetwork_);
    edtWho_ = new QLineEdit(this);
    edtWho_->setObjectName("edtWho");
    edtWho_->setPlaceholderText(tr("Nick eller spiller-id"));
    form->addRow(tr("Deg:"), edtWho_);
    layout->addSpacing(4);
    layout->addLayout(form);
    AddButtons(layout, tr("&Senere"), "btnSenere");
    setFixedWidth(420);
    edtWho_->setFocus();
}

void TdlgVelkommen::SetNetwork(const std::string& network) {
    cmbNetwork_->SetNetwork(network);
}

std::string TdlgVelkommen::Network() const {
    return cmbNetwork_->Network();
}

std::string TdlgVelkommen::Input() const {
    return ToLatin1(edtWho_->text());
}

} // namespace tallvik
