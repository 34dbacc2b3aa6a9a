#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace tallvik {

// Asks for one or more players: nicks or player ids, separated by commas.
class TdlgLeggTilSpiller : public QDialog {
    Q_OBJECT
public:
    explicit TdlgLeggTilSpiller(QWidget* parent = nullptr);
    // What was typed, in the program's 8-bit text; set when OK closes the dialog.
    const std::string& Input() const { return input_; }
    QLineEdit* Edit() const { return edtData_; }
    // The network the players are on: offered first, taken when OK closes the dialog.
    void SetNetwork(const std::string& network);
    std::string Network() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* edtData_;
    class TNetworkChoice* cmbNetwork_;
    std::string input_;
};

} // namespace tallvik
