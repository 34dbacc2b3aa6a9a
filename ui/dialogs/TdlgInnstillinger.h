#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QRadioButton;

namespace tallvik {

// The game login, confirmed before every start: user name, password (masked), the game's
// executable (shown only) and, when it applies, base game or Special Forces.
class TdlgInnstillinger : public QDialog {
    Q_OBJECT
public:
    explicit TdlgInnstillinger(QWidget* parent = nullptr);

    // In before showing, out after OK. PackChoice 1 selects "SF", 4 hides the choice, any
    // other value selects "BF2"; after OK it is 0 for "BF2" and 1 for "SF".
    std::string UserName, Password, GamePath;
    int PackChoice = 0;

    int exec() override;
    QLineEdit* UserEdit() const { return edtBrukernavn_; }
    QLineEdit* PasswordEdit() const { return edtPassord_; }
    QRadioButton* BF2() const { return rbtnBF_; }
    QRadioButton* SF() const { return rbtnSF_; }
    // Fills the boxes and the choice from the fields (what showing the dialog does).
    void Fill();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* edtBrukernavn_;
    QLineEdit* edtPassord_;
    QLineEdit* edtProgKatalog_;
    QRadioButton* rbtnBF_;
    QRadioButton* rbtnSF_;
};

} // namespace tallvik
