#pragma once

#include "ui/dialogs/TGradientDialog.h"

#include <string>

class QLineEdit;

namespace tallvik {

// Asks for the password of a server before joining it. The password goes to the game as it
// was typed and is never kept.
class TdlgServerPassword : public TGradientDialog {
    Q_OBJECT
public:
    explicit TdlgServerPassword(const QString& serverName, QWidget* parent = nullptr);
    // What was typed, in the program's 8-bit text.
    std::string Password() const;
    QLineEdit* Edit() const { return edtPassword_; }

private:
    QLineEdit* edtPassword_;
};

} // namespace tallvik
