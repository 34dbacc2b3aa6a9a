#pragma once

#include "storage/TSettingsFile.h"

#include "ui/dialogs/TGradientDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tallvik {

// The program's setup: the default network of new players, the custom network's address and
// headers, where the online check looks, how often it runs, and friend alerts.
class TdlgOppsett : public TGradientDialog {
    Q_OBJECT
public:
    explicit TdlgOppsett(QWidget* parent = nullptr);

    // Fills the fields from the settings; after OK, Take writes back what the user changed (a
    // field left as it was shown leaves its setting as it was, unset included).
    void Show(const TSettings& settings);
    void Take(TSettings& settings) const;

private:
    // An address or header line that no request could use is said under the fields, and OK
    // waits until it is mended.
    void CheckFields();
    static int SourceIndex(const TSettings& settings);

    TSettings shown_;
    QLabel* lblProblem_;
    class TNetworkChoice* cmbNetwork_;
    QLineEdit* edtAddress_;
    QLineEdit* edtHeaders_;
    QComboBox* cmbSource_;
    QSpinBox* spnMinutes_;
    QCheckBox* chkAlerts_;
    QCheckBox* chkSessionAlerts_;
    QSpinBox* spnFavourite_;
    QCheckBox* chkTray_;
    QCheckBox* chkStartInTray_;
    QLabel* lblSecrets_;
    QComboBox* cmbLanguage_;
};

} // namespace tallvik
