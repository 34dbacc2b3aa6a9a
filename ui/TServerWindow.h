#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;

namespace tallvik {

class TPresenceActions;
class TServerModel;
struct TWindowContext;

// The window "Servere": every server of the live list with its players, the followed players
// marked, filters and a sort, a server's roster, favourites, and joining in one click. The
// list comes from the window context's copy (the online check's), fetched again in the
// background when it is older than the check's interval; a new list is shown in place, the
// selection, the scroll position and the filter kept.
class TServerWindow : public QWidget {
    Q_OBJECT
public:
    TServerWindow(TWindowContext& context, TPresenceActions& presence, QWidget* parent);
    // Shows the window (raised when it is open) with the list as kept, and fetches a newer
    // one when it is due.
    void Open();
    // The list fetched now (the "Oppdater" button).
    void Refresh();
    // "Følg" on a roster player: the id (or, without one, the nick) and the chosen network.
    // The roster's nick comes along: it names the new row until the player is fetched.
    std::function<void(const std::string& who, const std::string& network, const std::string& nick)>
        onFollow;

    // The parts, for tests and the screenshots.
    TServerModel* Model() const { return model_; }
    QTableView* Servers() const { return servers_; }
    QTableWidget* Roster() const { return roster_; }
    QLabel* Status() const { return lblStatus_; }
    QLineEdit* FilterText() const { return edtFilter_; }
    QComboBox* MapChoice() const { return cmbMap_; }
    QComboBox* ModeChoice() const { return cmbMode_; }
    QCheckBox* Check(const QString& name) const;
    QPushButton* Button(const QString& name) const;
    // The server chosen ("ip:port"); empty when none.
    std::string SelectedAddress() const;
    bool SelectAddress(const std::string& address);

private:
    void Reload();
    void ApplyFilter();
    void FillChoices();
    void ShowRoster();
    void ShowStatus();
    void JoinSelected();
    void ToggleFavourite();
    void FollowSelected();
    void SortBy(int column);

    TWindowContext& c_;
    TPresenceActions& presence_;
    TServerModel* model_;
    QTableView* servers_;
    QTableWidget* roster_;
    QLabel* lblRoster_;
    QLabel* lblStatus_;
    QLineEdit* edtFilter_;
    QComboBox* cmbMap_;
    QComboBox* cmbMode_;
    QProgressBar* busy_;
    bool filling_ = false; // the choices are refilled: their signals say nothing
};

} // namespace tallvik
