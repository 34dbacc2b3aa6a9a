#pragma once

#include "presentation/TErrorReport.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tallvik {

// The error report: the message in a folded window, the call stack on request, and the report
// saved to a file or handed to the user's mail program.
class TdlgExcept : public QDialog {
    Q_OBJECT
public:
    // Hands a mail to the mail program: recipient, subject, body; false when it failed.
    using MailSender =
        std::function<bool(const std::string&, const std::string&, const std::string&)>;
    // Asks for the file to save to; empty when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit TdlgExcept(QWidget* parent = nullptr);

    void SetTitle(const std::string& title);
    void SetMessage(const std::string& message);
    void SetCallStack(const std::string& callStack);
    std::string BuildReport() const;
    const TErrorReport& Report() const { return report_; }

    void SetMailSender(MailSender sender) { mail_ = std::move(sender); }
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // The support address the mail goes to (TALLVIK_SUPPORT_MAIL, else the built-in one).
    static std::string SupportAddress();

    bool DetailsShown() const;
    int DetailsHeight() const { return detailsHeight_; }
    bool SaveDialogOpen() const { return saveDialogOpen_; }

    // The parts a user works with (for the tests and the screenshots).
    QPushButton* DetailsButton() const { return btnDetaljer_; }
    QPushButton* SaveButton() const { return btnSaveFeil_; }
    QPushButton* SendButton() const { return btnSendFeil_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToggleDetails();
    void SaveToFile();
    void SendMail();
    void FixBorder(bool sizeable);
    QString DefaultChooseFile(QWidget* parent);

    TErrorReport report_;
    QLabel* lblException_;
    QLabel* lblSaveFailed_ = nullptr;
    QPushButton* btnDetaljer_;
    QWidget* pnlMiddle_;
    QPlainTextEdit* richCallstack_;
    QPushButton* btnSaveFeil_;
    QPushButton* btnSendFeil_;
    int detailsHeight_ = 299;
    bool saveDialogOpen_ = false;
    QTimer timerCloseSave_;
    MailSender mail_;
    FileChooser chooseFile_;
};

} // namespace tallvik
