#pragma once

#include <QObject>

class QSocketNotifier;

namespace tallvik {

// Turns the desktop's signals to end the program (SIGTERM, SIGINT, SIGHUP) into a Qt signal on
// the window's thread, so the program ends as "Avslutt" does: its exit save runs.
class TSignalWatch : public QObject {
    Q_OBJECT
public:
    explicit TSignalWatch(QObject* parent = nullptr);
    // False when the signals could not be caught (they end the program as before).
    bool Watching() const { return notifier_ != nullptr; }

signals:
    void EndRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tallvik
