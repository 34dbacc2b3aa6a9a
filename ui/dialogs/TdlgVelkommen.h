#pragma once

#include "ui/dialogs/TGradientDialog.h"

#include <string>

class QLineEdit;

namespace tallvik {

// The first start's greeting: who the user is (a nick or a player id) and on which network,
// so the program follows the user instead of the built-in player.
class TdlgVelkommen : public TGradientDialog {
    Q_OBJECT
public:
    explicit TdlgVelkommen(QWidget* parent = nullptr);
    void SetNetwork(const std::string& network);
    std::string Network() const;
    // What was typed, in the program's 8-bit text.
    std::string Input() const;
    QLineEdit* Edit() const { return edtWho_; }

private:
    class TNetworkChoice* cmbNetwork_;
    QLineEdit* edtWho_;
};

} // namespace tallvik
