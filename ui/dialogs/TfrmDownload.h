#pragma once

#include <QDialog>

class QPushButton;

namespace tallvik {

// Before the installer is handed to the browser: a picture telling the user to press Open or
// Run in the browser's download box, OK and Cancel.
class TfrmDownload : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDownload(QWidget* parent = nullptr);
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace tallvik
