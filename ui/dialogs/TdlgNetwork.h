#pragma once

#include "ui/dialogs/TGradientDialog.h"

#include <string>

namespace tallvik {

class TNetworkChoice;

// Asks which statistics network a player is on (following a player seen on a server).
class TdlgNetwork : public TGradientDialog {
    Q_OBJECT
public:
    explicit TdlgNetwork(const QString& question, QWidget* parent = nullptr);
    void SetNetwork(const std::string& network);
    std::string Network() const;

private:
    TNetworkChoice* cmbNetwork_;
};

} // namespace tallvik
