#pragma once

#include "ui/TDesktop.h"
#include "ui/dialogs/TGradientDialog.h"

#include <string>

class QLabel;
class QLineEdit;

namespace tallvik {

// The first start's greeting: who the user is (a nick or a player id) and on which network,
// so the program follows the user instead of the built-in player.
class TdlgVelkommen : public TGradientDialog {
    Q_OBJECT
public:
    explicit TdlgVelkommen(QWidget* parent = nullptr);
    // The network offered first and the custom network's fields; after OK, Take gives what
    // the user answered.
    void Show(const TWelcomeAnswer& answer);
    void Take(TWelcomeAnswer& answer) const;
    QLineEdit* Edit() const { return edtWho_; }

private:
    // The custom network's address and headers show when it is chosen, and OK waits for an
    // address a request can go to.
    void FollowNetwork();

    class TNetworkChoice* cmbNetwork_;
    QLineEdit* edtWho_;
    QLineEdit* edtAddress_;
    QLineEdit* edtHeaders_;
    QWidget* customRows_;
    QLabel* lblProblem_;
};

} // namespace tallvik
