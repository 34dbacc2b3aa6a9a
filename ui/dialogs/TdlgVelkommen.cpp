/*
 * Asks on first start for the user's network and nick or player id. When the custom network is
 * chosen, it also asks for that network's address and headers. FollowNetwork runs on each network
 * change and each edit. It shows the custom rows only for "custom", lists their problems, and
 * enables OK only when there are none. Show preloads the network and custom fields. Take reads the
 * answer back.
 */
#include "ui/dialogs/TdlgVelkommen.h"

#include "presentation/CustomNetworkProblems.h"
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
    // The title uses a larger bold font than the rest of the dialog.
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

    // The custom network's address and headers, as the setup asks for them.
    customRows_ = new QWidget(this);
    auto* custom = new QFormLayout(customRows_);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->setHorizontalSpacing(10);
    edtAddress_ = new QLineEdit(customRows_);
    edtAddress_->setObjectName("edtAddress");
    edtAddress_->setPlaceholderText("http://stats.example.org/ASP/");
    custom->addRow(tr("Adresse:"), edtAddress_);
    edtHeaders_ = new QLineEdit(customRows_);
    edtHeaders_->setObjectName("edtHeaders");
    edtHeaders_->setPlaceholderText(tr("Navn: verdi | Navn: verdi"));
    custom->addRow(tr("Hoder:"), edtHeaders_);
    lblProblem_ = new QLabel(customRows_);
    lblProblem_->setObjectName("lblProblem");
    lblProblem_->setTextFormat(Qt::PlainText);
    lblProblem_->setWordWrap(true);
    lblProblem_->setStyleSheet("color: #B00000");
    custom->addRow(QString(), lblProblem_);
    // All custom rows sit in one widget, so a single setVisible hides or shows the address, the
    // headers and the problem label together.
    layout->addWidget(customRows_);
    AddButtons(layout, tr("&Senere"), "btnSenere");
    setFixedWidth(420);
    edtWho_->setFocus();
    connect(cmbNetwork_, &QComboBox::currentIndexChanged, this, &TdlgVelkommen::FollowNetwork);
    connect(edtAddress_, &QLineEdit::textChanged, this, &TdlgVelkommen::FollowNetwork);
    connect(edtHeaders_, &QLineEdit::textChanged, this, &TdlgVelkommen::FollowNetwork);
    // This runs once before the first show, so the rows and OK already match the default network.
    // AddButtons has run by now, so btnOK can be found.
    FollowNetwork();
}

// For any network other than "custom" the problem list stays empty. The label is then hidden and
// OK enabled, whatever the hidden fields hold. adjustSize lets the height follow the shown or
// hidden rows, since the width is fixed at 420.
void TdlgVelkommen::FollowNetwork() {
    bool custom = cmbNetwork_->Network() == "custom";
    customRows_->setVisible(custom);
    QStringList problems;
    if (custom) {
        for (const std::string& problem :
             CustomNetworkProblems(ToLatin1(edtAddress_->text().trimmed()),
                                   ToLatin1(edtHeaders_->text()), CustomAddress::Required)) {
            problems << Utf8Text(problem);
        }
    }
    lblProblem_->setText(problems.join("\n"));
    lblProblem_->setVisible(!problems.isEmpty());
    if (auto* ok = findChild<QPushButton*>("btnOK")) {
        ok->setEnabled(problems.isEmpty());
    }
    adjustSize();
}

// edtWho_ is left as it is. The explicit FollowNetwork covers values that fire no change signal
// because they equal what the fields already hold.
void TdlgVelkommen::Show(const TWelcomeAnswer& answer) {
    cmbNetwork_->SetNetwork(answer.network);
    edtAddress_->setText(Latin1Text(answer.customUrl));
    edtHeaders_->setText(Latin1Text(answer.customHeaders));
    FollowNetwork();
}

// Outside the custom network, answer.customUrl and answer.customHeaders keep whatever they held.
// The nick or id is taken untrimmed, while the custom fields are trimmed.
void TdlgVelkommen::Take(TWelcomeAnswer& answer) const {
    answer.network = cmbNetwork_->Network();
    answer.who = ToLatin1(edtWho_->text());
    if (answer.network == "custom") {
        answer.customUrl = ToLatin1(edtAddress_->text().trimmed());
        answer.customHeaders = ToLatin1(edtHeaders_->text().trimmed());
    }
}

} // namespace tallvik
