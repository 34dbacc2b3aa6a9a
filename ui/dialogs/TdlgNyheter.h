#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <string>

namespace tallvik {

// The news of the latest version, scrolling upward like film credits: blank for half a
// second, then one pixel every 30 ms, starting again from the bottom once all has passed.
class TdlgNyheter : public QDialog {
    Q_OBJECT
public:
    explicit TdlgNyheter(QWidget* parent = nullptr);
    void SetNewsText(const std::string& text); // 8-bit text, lines end in CR LF
    void SetNewsColor(const QColor& colour);

    static constexpr int kStartDelayMs = 500;
    static constexpr int kStepMs = 30;
    bool Scrolling() const { return scroll_.isActive(); }
    // Where the top of the text stands, in pixels from the top of the window.
    int TextTop() const { return top_; }
    int TextHeight() const;
    // How many lines the last paint drew: only those in view.
    int LinesPainted() const { return linesPainted_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Step();

    QStringList news_;
    QStringList shown_; // empty until the start delay has passed
    QColor colour_;
    QTimer start_;
    QTimer scroll_;
    int top_ = 0;
    int linesPainted_ = 0;
};

} // namespace tallvik
