#include "ui/dialogs/TdlgOppsett.h"

#include "ui/QtText.h"
#include "ui/TGradientPanel.h"
#include "ui/TNetworkChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tallvik {

TdlgOppsett::TdlgOppsett(QWidget* parent) : TGradientDialog(parent) {
    setObjectName("dlgOppsett");
    setWindowTitle("Oppsett");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);

    cmbNetwork_ = new TNetworkChoice(this);
    form->addRow(Latin1Text("Nettverk for nye spillere:"), cmbNetwork_);
    edtAddress_ = new QLineEdit(this);
    edtAddress_->setObjectName("edtAddress");
    edtAddress_->setPlaceholderText("http://stats.example.org/ASP/");
    form->addRow(Latin1Text("Egen server, adresse:"), edtAddress_);
    edtHeaders_ = new QLineEdit(this);
    edtHeaders_->setObjectName("edtHeaders");
    edtHeaders_->setPlaceholderText("Navn: verdi | Navn: verdi");
    form->addRow(Latin1Text("Egen server, hoder:"), edtHeaders_);
    cmbSource_ = new QComboBox(this);
    cmbSource_->setObjectName("cmbSource");
    cmbSource_->addItem(Latin1Text("Serverlisten (alle servere)"), "serverlist");
    cmbSource_->addItem(Latin1Text("Servernettleseren (s\xF8k per spiller)"), "browser");
    form->addRow(Latin1Text("Online status fra:"), cmbSource_);
    spnMinutes_ = new QSpinBox(this);
    spnMinutes_->setObjectName("spnMinutes");
    spnMinutes_->setRange(0, 24 * 60);
    spnMinutes_->setSuffix(" min");
    spnMinutes_->setSpecialValueText("Av");
    form->addRow(Latin1Text("Sjekk online status hvert:"), spnMinutes_);
    chkAlerts_ = new QCheckBox(Latin1Text("Varsle n\xE5r en venn begynner \xE5 spille"), this);
    chkAlerts_->setObjectName("chkAlerts");
    form->addRow(QString(), chkAlerts_);
    layout->addLayout(form);

    AddButtons(layout, "&Avbryt", "btnAvbryt");
    setMinimumWidth(470);
}

void TdlgOppsett::Show(const TSettings& settings) {
    cmbNetwork_->SetNetwork(settings.Network);
    edtAddress_->setText(Latin1Text(settings.CustomUrl));
    edtHeaders_->setText(Latin1Text(settings.CustomHeaders));
    cmbSource_->setCurrentIndex(settings.OnlineSource == "browser" ? 1 : 0);
    spnMinutes_->setValue(settings.OnlineMinutes);
    chkAlerts_->setChecked(settings.Alerts);
}

void TdlgOppsett::Take(TSettings& settings) const {
    settings.Network = cmbNetwork_->Network();
    settings.CustomUrl = ToLatin1(edtAddress_->text().trimmed());
    settings.CustomHeaders = ToLatin1(edtHeaders_->text().trimmed());
    settings.OnlineSource = ToLatin1(cmbSource_->currentData().toString());
    settings.OnlineMinutes = spnMinutes_->value();
    settings.Alerts = chkAlerts_->isChecked();
}

} // namespace tallvik
