#pragma once

#include <QDialog>

class QVBoxLayout;

namespace tallvik {

// A dialog on the window's gradient with its buttons in a row at the bottom right: OK (the
// default) and one that declines.
class TGradientDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGradientDialog(QWidget* parent = nullptr);

protected:
    // OK accepts, the other button (named objectName) rejects.
    void AddButtons(QVBoxLayout* layout, const QString& decline, const QString& objectName);
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallvik
