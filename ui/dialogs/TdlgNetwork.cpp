/*
 * A small dialog that shows a question as plain text above a network choice and the buttons
 * AddButtons adds. SetNetwork preselects an entry and Network reads the user's choice back. Both
 * pass straight through to the TNetworkChoice, so they work before or after the dialog runs.
 */
#include "ui/dialogs/TdlgNetwork.h"

#include "ui/TNetworkChoice.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tallvik {

TdlgNetwork::TdlgNetwork(const QString& question, QWidget* parent) : TGradientDialog(parent) {
    setObjectName("dlgNetwork");
    setWindowTitle(tr("Følg spiller"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText); // a nick from the list
    label->setWordWrap(true);
    label->setText(question);
    layout->addWidget(label);
    // The only state the dialog keeps: SetNetwork and Network both act on this combo.
    cmbNetwork_ = new TNetworkChoice(this);
    cmbNetwork_->setAccessibleName(tr("Nettverk"));
    layout->addWidget(cmbNetwork_);
    AddButtons(layout, tr("&Avbryt"), "btnAvbryt");
    setMinimumWidth(320);
}

void TdlgNetwork::SetNetwork(const std::string& network) {
    cmbNetwork_->SetNetwork(network);
}

std::string TdlgNetwork::Network() const {
    return cmbNetwork_->Network();
}

} // namespace tallvik
