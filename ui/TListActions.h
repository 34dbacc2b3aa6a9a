#pragma once

#include <QObject>

#include <functional>
#include <string>

namespace tallvik {

class TGridMenu;
class TPlayerPasses;
class TPresenceActions;
struct TWindowContext;

// What the user does with the list: add, delete, choose the main player, open a player's page,
// the exit-save toggle, and the grid's context menu with its per-player refresh items.
class TListActions : public QObject {
    Q_OBJECT
public:
    TListActions(TWindowContext& context, TPlayerPasses& passes, TPresenceActions& presence);

    void ToggleSaveOnExit();
    void DeleteSelected();
    void MakeSelectedMain();
    void OpenSelectedOnPlayerSite();
    // The add-player dialog, then the players it names.
    void NewPlayers();
    // The setup dialog; on OK its settings take effect at once.
    void ChangeSetup();
    // The history chart for the selected player (the main player when none is selected).
    void ShowHistory();
    // The grid menu's "Økter…": the chosen player's sessions.
    std::function<void()> onShowSessions;
    // The grid menu anew: its per-player items follow the settings file's player sections.
    void BuildGridMenu();
    // The message bar's "Prøv igjen": the greeting's lookup, or the refresh pass.
    void Retry(const QString& key);
    // A double click or Enter: a player not loaded yet is fetched first.
    void ActivatePlayer(const std::string& pid);
    // A header click: the same column flips the direction, another starts descending; the
    // chosen player stays chosen.
    void SortByColumn(int column);
    TGridMenu* PopupGrid() const { return popupGrid_; }

    // Runs a user's action: errors end it and go to the report.
    void RunAction(const std::function<void()>& action);

private:
    TWindowContext& c_;
    TPlayerPasses& passes_;
    TPresenceActions& presence_;
    TGridMenu* popupGrid_;
};

} // namespace tallvik
