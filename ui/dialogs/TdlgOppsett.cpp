/*
 * Edits the program's settings. Show copies a TSettings into the fields and keeps it in shown_.
 * Take later compares each field with shown_ and writes only the fields that differ into the
 * caller's settings. CheckFields runs while the custom address or headers are typed. It lists
 * their problems in red and disables OK until none remain.
 */
#include "ui/dialogs/TdlgOppsett.h"

#include "model/Latin1.h"
#include "model/NetworkNames.h"
#include "presentation/CustomNetworkProblems.h"
#include "presentation/OnlineSource.h"
#include "presentation/PasswordPlace.h"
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
    setWindowTitle(tr("Oppsett"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);

    cmbNetwork_ = new TNetworkChoice(this);
    form->addRow(tr("Nettverk for nye spillere:"), cmbNetwork_);
    edtAddress_ = new QLineEdit(this);
    edtAddress_->setObjectName("edtAddress");
    // The placeholder shows the form of an address and is never used as a value.
    edtAddress_->setPlaceholderText("http://stats.example.org/ASP/");
    form->addRow(tr("Egen server, adresse:"), edtAddress_);
    edtHeaders_ = new QLineEdit(this);
    edtHeaders_->setObjectName("edtHeaders");
    edtHeaders_->setPlaceholderText(tr("Navn: verdi | Navn: verdi"));
    form->addRow(tr("Egen server, hoder:"), edtHeaders_);
    lblProblem_ = new QLabel(this);
    lblProblem_->setObjectName("lblProblem");
    lblProblem_->setTextFormat(Qt::PlainText);
    lblProblem_->setWordWrap(true);
    lblProblem_->setStyleSheet("color: #B00000");
    lblProblem_->hide();
    // Hidden until CheckFields finds a problem.
    form->addRow(QString(), lblProblem_);
    cmbSource_ = new QComboBox(this);
    cmbSource_->setObjectName("cmbSource");
    cmbSource_->addItem(tr("Serverlisten (alle servere)"), "serverlist");
    cmbSource_->addItem(tr("Servernettleseren (søk per spiller)"), "browser");
    form->addRow(tr("Online status fra:"), cmbSource_);
    spnMinutes_ = new QSpinBox(this);
    spnMinutes_->setObjectName("spnMinutes");
    // The range is 0 to 1440 minutes. At 0 the special value text "Av" is shown instead of a
    // number.
    spnMinutes_->setRange(0, 24 * 60);
    spnMinutes_->setSuffix(" min");
    spnMinutes_->setSpecialValueText(tr("Av"));
    form->addRow(tr("Sjekk online status hvert:"), spnMinutes_);
    chkAlerts_ = new QCheckBox(tr("Varsle når en venn begynner å spille"), this);
    chkAlerts_->setObjectName("chkAlerts");
    form->addRow(QString(), chkAlerts_);
    chkSessionAlerts_ = new QCheckBox(tr("Varsle når en venn slutter å spille, med økten"), this);
    chkSessionAlerts_->setObjectName("chkSessionAlerts");
    form->addRow(QString(), chkSessionAlerts_);
    spnFavourite_ = new QSpinBox(this);
    spnFavourite_->setObjectName("spnFavourite");
    // At 0 the spin box shows "Aldri".
    spnFavourite_->setRange(0, 256);
    spnFavourite_->setSuffix(tr(" spillere"));
    spnFavourite_->setSpecialValueText(tr("Aldri"));
    spnFavourite_->setToolTip(tr("Varsle når en favorittserver har minst så mange spillere"));
    form->addRow(tr("Varsle om favorittserver fra:"), spnFavourite_);
    chkTray_ = new QCheckBox(tr("Kjør videre i systemfeltet når vinduet lukkes"), this);
    chkTray_->setObjectName("chkTray");
    form->addRow(QString(), chkTray_);
    chkStartInTray_ = new QCheckBox(tr("Start i systemfeltet ved innlogging"), this);
    chkStartInTray_->setObjectName("chkStartInTray");
    form->addRow(QString(), chkStartInTray_);
    // Where the game login's password is kept.
    lblSecrets_ = new QLabel(this);
    lblSecrets_->setObjectName("lblSecrets");
    lblSecrets_->setWordWrap(true);
    lblSecrets_->setTextFormat(Qt::PlainText);
    form->addRow(tr("Passord:"), lblSecrets_);
    layout->addLayout(form);

    cmbLanguage_ = new QComboBox(this);
    cmbLanguage_->setObjectName("cmbLanguage");
    // The system row carries empty data, so choosing it makes Take store an empty language.
    cmbLanguage_->addItem(tr("Som systemet"), QString());
    // Each language by its own name.
    cmbLanguage_->addItem("Norsk", "nb");
    cmbLanguage_->addItem("English", "en");
    cmbLanguage_->setToolTip(tr("Gjelder fra neste start"));
    form->addRow(tr("Språk:"), cmbLanguage_);
    AddButtons(layout, tr("&Avbryt"), "btnAvbryt");
    setMinimumWidth(470);
    // There is no check in the constructor. Show's setText fires these signals when the new text
    // differs from the field's, which checks the loaded values.
    connect(edtAddress_, &QLineEdit::textChanged, this, &TdlgOppsett::CheckFields);
    connect(edtHeaders_, &QLineEdit::textChanged, this, &TdlgOppsett::CheckFields);
}

// The address is checked trimmed and the headers as typed, with CustomAddress::Optional. The
// welcome dialog uses Required. OK is found by its object name, and if it is missing only the
// label changes.
void TdlgOppsett::CheckFields() {
    QStringList problems;
    for (const std::string& problem :
         CustomNetworkProblems(ToLatin1(edtAddress_->text().trimmed()),
                               ToLatin1(edtHeaders_->text()), CustomAddress::Optional)) {
        problems << Utf8Text(problem);
    }
    lblProblem_->setText(problems.join("\n"));
    lblProblem_->setVisible(!problems.isEmpty());
    if (auto* ok = findChild<QPushButton*>("btnOK")) {
        ok->setEnabled(problems.isEmpty());
    }
}

// Row 1 is the browser and row 0 the server list, in the order the items were added. Show and Take
// both use this, so a source left unchosen in the settings counts as unchanged while its row is
// kept.
int TdlgOppsett::SourceIndex(const TSettings& settings) {
    // The source in use, chosen or not.
    return ChooseOnlineSource(settings.OnlineSource, settings.BrowserConfigured) ==
                   TOnlineSource::Browser
               ? 1
               : 0;
}

// shown_ is a copy of the settings as shown, and Take compares against it.
void TdlgOppsett::Show(const TSettings& settings) {
    shown_ = settings;
    cmbNetwork_->SetNetwork(settings.Network);
    edtAddress_->setText(Latin1Text(settings.CustomUrl));
    edtHeaders_->setText(Latin1Text(settings.CustomHeaders));
    cmbSource_->setCurrentIndex(SourceIndex(settings));
    spnMinutes_->setValue(settings.OnlineMinutes);
    chkAlerts_->setChecked(settings.Alerts);
    chkSessionAlerts_->setChecked(settings.SessionAlerts);
    spnFavourite_->setValue(settings.FavouriteAlert);
    chkTray_->setChecked(settings.KeepInTray);
    chkStartInTray_->setChecked(settings.StartInTray);
    QString where = Utf8Text(PasswordPlaceText(settings));
    // The game takes its login as arguments: while it runs, the process list shows them.
    lblSecrets_->setText(where + " " +
                         tr("Spillet får brukernavn og passord som argumenter, så andre brukere "
                            "på maskinen kan se dem i prosesslisten mens spillet kjører."));
    // A language not among the items falls back to row 0, "Som systemet".
    int language = cmbLanguage_->findData(Latin1Text(settings.Language));
    cmbLanguage_->setCurrentIndex(language < 0 ? 0 : language);
}

void TdlgOppsett::Take(TSettings& settings) const {
    // Each field as it was shown, to tell what the user changed.
    auto changed = [](const auto& now, const auto& before) { return now != before; };
    std::string network = cmbNetwork_->Network();
    std::string address = ToLatin1(edtAddress_->text().trimmed());
    std::string headers = ToLatin1(edtHeaders_->text().trimmed());
    int source = cmbSource_->currentIndex();
    int shownSource = SourceIndex(shown_);
    std::string language = ToLatin1(cmbLanguage_->currentData().toString());
    int shownLanguage = cmbLanguage_->findData(Latin1Text(shown_.Language));
    if (changed(network, NormalNetworkName(shown_.Network))) {
        settings.Network = network;
    }
    if (changed(address, std::string(Trim(shown_.CustomUrl)))) {
        settings.CustomUrl = address;
    }
    if (changed(headers, std::string(Trim(shown_.CustomHeaders)))) {
        settings.CustomHeaders = headers;
    }
    // Rows are compared, and the row's data ("serverlist" or "browser") is written.
    if (changed(source, shownSource)) {
        settings.OnlineSource = ToLatin1(cmbSource_->currentData().toString());
    }
    if (changed(spnMinutes_->value(), shown_.OnlineMinutes)) {
        settings.OnlineMinutes = spnMinutes_->value();
    }
    if (changed(chkAlerts_->isChecked(), shown_.Alerts)) {
        settings.Alerts = chkAlerts_->isChecked();
    }
    if (changed(chkSessionAlerts_->isChecked(), shown_.SessionAlerts)) {
        settings.SessionAlerts = chkSessionAlerts_->isChecked();
    }
    if (changed(spnFavourite_->value(), shown_.FavouriteAlert)) {
        settings.FavouriteAlert = spnFavourite_->value();
    }
    if (changed(chkTray_->isChecked(), shown_.KeepInTray)) {
        settings.KeepInTray = chkTray_->isChecked();
    }
    if (changed(chkStartInTray_->isChecked(), shown_.StartInTray)) {
        settings.StartInTray = chkStartInTray_->isChecked();
    }
    // An unknown stored language counts as row 0, as Show chose. So the language is written only
    // when the user picks another row.
    if (changed(cmbLanguage_->currentIndex(), shownLanguage < 0 ? 0 : shownLanguage)) {
        settings.Language = language;
    }
}

} // namespace tallvik
