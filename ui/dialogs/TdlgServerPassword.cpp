/*
 * Asks for a server's password. The server name is quoted in a plain-text label above a masked
 * line edit, with the buttons AddButtons adds. Password reads the typed text back as 8-bit text.
 */
#include "ui/dialogs/TdlgServerPassword.h"

#include "ui/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallvik {

TdlgServerPassword::TdlgServerPassword(const QString& serverName, QWidget* parent)
    : TGradientDialog(parent) {
    setObjectName("dlgServerPassword");
    setWindowTitle(tr("Passord til serveren"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* question = new QLabel(this);
    question->setObjectName("lblQuestion");
    question->setTextFormat(Qt::PlainText); // the server names itself
    question->setWordWrap(true);
    question->setText(tr("Serveren «%1» krever passord for å bli med.").arg(serverName));
    layout->addWidget(question);
    edtPassword_ = new QLineEdit(this);
    edtPassword_->setObjectName("edtPassword");
    // Password echo mode masks the typed characters on screen.
    edtPassword_->setEchoMode(QLineEdit::Password);
    edtPassword_->setAccessibleName(tr("Passord"));
    layout->addWidget(edtPassword_);
    AddButtons(layout, tr("&Avbryt"), "btnAvbryt");
    setMinimumWidth(340);
    // The edit gets focus so typing goes straight into the password.
    edtPassword_->setFocus();
}

// The text is read at call time, so this is meant for use after the dialog has closed.
std::string TdlgServerPassword::Password() const {
    return ToLatin1(edtPassword_->text());
}

} // namespace tallvik
