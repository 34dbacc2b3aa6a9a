#pragma once

#include <QComboBox>

#include <string>

namespace tallvik {

// A choice of the statistics networks, by name, for the dialogs that ask for one.
class TNetworkChoice : public QComboBox {
    Q_OBJECT
public:
    explicit TNetworkChoice(QWidget* parent = nullptr);
    // An unknown network shows the default one.
    void SetNetwork(const std::string& network);
    std::string Network() const;
};

} // namespace tallvik
