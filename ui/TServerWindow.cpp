/*
 * Builds and runs the server browser window: filter fields and checks, a status line with a busy
 * bar, and a splitter holding the server table above the roster of the chosen server and its
 * buttons. Each change to the table goes through TServerModel::Update, which resets the model and
 * loses the view's selection. That is why the methods that change it note the selected address
 * first and select it again afterwards. New lists arrive through TPresenceActions::LiveListChanged
 * and are shown in place by Reload. The filling_ flag stops ApplyFilter from running while the map
 * and mode lists are refilled.
 */
#include "ui/TServerWindow.h"

#include "model/Latin1.h"
#include "presentation/TServerTable.h"
#include "ui/QtText.h"
#include "ui/TDesktop.h"
#include "ui/TGradientPanel.h"
#include "ui/TPresenceActions.h"
#include "ui/TServerModel.h"
#include "ui/TWindowContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tallvik {

namespace {

// Each pair is an object name and a label. ApplyFilter finds the boxes again by these names
// through Check, so a name changed here must change there too.
const char* const kChecks[][2] = {
    {"chkNotEmpty", QT_TRANSLATE_NOOP("tallvik::TServerWindow", "Ikke tomme")},
    {"chkNotFull", QT_TRANSLATE_NOOP("tallvik::TServerWindow", "Ikke fulle")},
    {"chkNoPassword", QT_TRANSLATE_NOOP("tallvik::TServerWindow", "Uten passord")},
    {"chkFriends", QT_TRANSLATE_NOOP("tallvik::TServerWindow", "Med venner")}};

// The online check's interval, or a minute when it is off: a list younger than that is shown
// as it is.
int FreshSeconds(const TSettings& settings) {
    // Example: OnlineMinutes 5 gives 300 seconds, and 0 or a negative value gives 60.
    return std::max(1, settings.OnlineMinutes) * 60;
}

} // namespace

TServerWindow::TServerWindow(TWindowContext& context, TPresenceActions& presence, QWidget* parent)
    : QWidget(parent, Qt::Window), c_(context), presence_(presence),
      model_(new TServerModel(this)) {
    setObjectName("frmServere");
    setWindowTitle(tr("Servere"));
    setPalette(TGradientPanel::LightPalette());
    setAutoFillBackground(true);
    // This is only a starting size; when the screen fit is installed, it shrinks and moves the
    // window into the free area on show.
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    // What to show: the text, a map, a game mode; under them the four checks. Two rows, so
    // the window fits a small or much scaled screen.
    auto* filters = new QHBoxLayout;
    auto* checks = new QHBoxLayout;
    edtFilter_ = new QLineEdit(this);
    edtFilter_->setObjectName("edtFilter");
    edtFilter_->setPlaceholderText(tr("Søk i navn og kart"));
    edtFilter_->setClearButtonEnabled(true);
    edtFilter_->setAccessibleName(tr("Søk i navn og kart"));
    filters->addWidget(edtFilter_, 2);
    cmbMap_ = new QComboBox(this);
    cmbMap_->setObjectName("cmbMap");
    cmbMap_->setAccessibleName(tr("Kart"));
    cmbMap_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbMap_->setMinimumContentsLength(14);
    filters->addWidget(cmbMap_, 1);
    cmbMode_ = new QComboBox(this);
    cmbMode_->setObjectName("cmbMode");
    cmbMode_->setAccessibleName(tr("Spillmodus"));
    filters->addWidget(cmbMode_, 1);
    // Every check reruns the full filter when toggled.
    for (const auto& check : kChecks) {
        auto* box = new QCheckBox(tr(check[1]), this);
        box->setObjectName(check[0]);
        checks->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &TServerWindow::ApplyFilter);
    }
    checks->addStretch(1);
    auto* refresh = new QPushButton(tr("&Oppdater"), this);
    refresh->setObjectName("btnRefresh");
    filters->addWidget(refresh);
    layout->addLayout(filters);
    layout->addLayout(checks);
    connect(edtFilter_, &QLineEdit::textChanged, this, &TServerWindow::ApplyFilter);
    // Clearing and refilling a combo box also emits currentIndexChanged; FillChoices sets filling_
    // so those signals are ignored.
    connect(cmbMap_, &QComboBox::currentIndexChanged, this, &TServerWindow::ApplyFilter);
    connect(cmbMode_, &QComboBox::currentIndexChanged, this, &TServerWindow::ApplyFilter);
    connect(refresh, &QPushButton::clicked, this, &TServerWindow::Refresh);

    // The counts and the list's age, and a bar that moves while a list is fetched.
    auto* statusRow = new QHBoxLayout;
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName("lblStatus");
    lblStatus_->setTextFormat(Qt::PlainText);
    statusRow->addWidget(lblStatus_, 1);
    busy_ = new QProgressBar(this);
    busy_->setObjectName("barFetching");
    // A range of 0 to 0 makes the bar a busy indicator with no value.
    busy_->setRange(0, 0);
    busy_->setFixedSize(140, 14);
    busy_->setTextVisible(false);
    busy_->setAccessibleName(tr("Henter serverlisten"));
    // The bar stays hidden until Refresh finds a check under way, and is hidden again when a list
    // arrives.
    busy_->hide();
    statusRow->addWidget(busy_);
    layout->addLayout(statusRow);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    servers_ = new QTableView(split);
    servers_->setObjectName("tblServers");
    servers_->setModel(model_);
    servers_->setSelectionBehavior(QAbstractItemView::SelectRows);
    servers_->setSelectionMode(QAbstractItemView::SingleSelection);
    servers_->setAlternatingRowColors(true);
    servers_->setWordWrap(false);
    servers_->setTextElideMode(Qt::ElideRight);
    servers_->verticalHeader()->hide();
    servers_->verticalHeader()->setDefaultSectionSize(20);
    servers_->horizontalHeader()->setSectionsClickable(true);
    servers_->horizontalHeader()->setSortIndicatorShown(true);
    // Only the indicator is set here; the row order comes from TServerTable, and SortBy sets the
    // indicator from the table after each click.
    servers_->horizontalHeader()->setSortIndicator(scFriends, Qt::DescendingOrder);
    servers_->horizontalHeader()->setHighlightSections(false);
    servers_->setAccessibleName(tr("Servere"));
    servers_->setMinimumHeight(90);
    // One width per column, in TServerColumn order; the name column stretches, so its width is
    // only a starting value.
    const int widths[] = {26, 330, 70, 170, 120, 60, 60};
    for (int c = 0; c < scColumnCount; ++c) {
        servers_->setColumnWidth(c, widths[c]);
    }
    servers_->horizontalHeader()->setSectionResizeMode(scName, QHeaderView::Stretch);
    // Header clicks go to SortBy, which sorts the table itself and not the view.
    connect(servers_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TServerWindow::SortBy);
    // Choosing another server rebuilds the roster below it.
    connect(servers_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TServerWindow::ShowRoster);
    // Double-clicking a row joins the server, just like the Join button.
    connect(servers_, &QTableView::doubleClicked, this, &TServerWindow::JoinSelected);

    auto* lower = new QWidget(split);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 4, 0, 0);
    lblRoster_ = new QLabel(lower);
    lblRoster_->setObjectName("lblRoster");
    lblRoster_->setTextFormat(Qt::PlainText);
    QFont bold = lblRoster_->font();
    bold.setBold(true);
    lblRoster_->setFont(bold);
    lowerLayout->addWidget(lblRoster_);
    // Six columns. Each item carries the player's id, followed flag and nick in user roles, but
    // only the item in column 0 is read back.
    roster_ = new QTableWidget(0, 6, lower);
    roster_->setObjectName("tblRoster");
    roster_->setHorizontalHeaderLabels(
        {tr("Tag"), tr("Navn"), tr("Poeng"), tr("Drap"), tr("Døde"), tr("Lag")});
    roster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    roster_->setSelectionBehavior(QAbstractItemView::SelectRows);
    roster_->setSelectionMode(QAbstractItemView::SingleSelection);
    roster_->verticalHeader()->hide();
    roster_->verticalHeader()->setDefaultSectionSize(20);
    roster_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    roster_->setAccessibleName(tr("Spillerne på serveren"));
    roster_->setMinimumHeight(70);
    lowerLayout->addWidget(roster_, 1);
    // "Følg" for a player chosen in the roster that is not followed yet and has an id.
    connect(roster_, &QTableWidget::itemSelectionChanged, this, [this] {
        QList<QTableWidgetItem*> chosen = roster_->selectedItems();
        QTableWidgetItem* item =
            chosen.isEmpty() ? nullptr : roster_->item(chosen.front()->row(), 0);
        Button("btnFollow")
            ->setEnabled(item != nullptr && !item->data(Qt::UserRole + 1).toBool() &&
                         !item->data(Qt::UserRole).toString().isEmpty());
    });
    auto* buttons = new QHBoxLayout;
    auto* favourite = new QPushButton(tr("\u2605 &Favoritt"), lower);
    favourite->setObjectName("btnFavourite");
    favourite->setToolTip(tr("Stjernemerk serveren: favorittene står først"));
    auto* follow = new QPushButton(tr("&Følg"), lower);
    follow->setObjectName("btnFollow");
    follow->setToolTip(tr("Legg spilleren til i listen din"));
    auto* join = new QPushButton(tr("&Bli med"), lower);
    join->setObjectName("btnJoin");
    join->setToolTip(tr("Start Battlefield 2 på serveren"));
    join->setDefault(true);
    buttons->addWidget(favourite);
    buttons->addStretch(1);
    buttons->addWidget(follow);
    buttons->addWidget(join);
    lowerLayout->addLayout(buttons);
    connect(favourite, &QPushButton::clicked, this, &TServerWindow::ToggleFavourite);
    connect(follow, &QPushButton::clicked, this, &TServerWindow::FollowSelected);
    connect(join, &QPushButton::clicked, this, &TServerWindow::JoinSelected);
    split->addWidget(servers_);
    split->addWidget(lower);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    // Every new list, whoever fetched it, is shown in place.
    connect(&presence_, &TPresenceActions::LiveListChanged, this, [this] {
        busy_->hide();
        Reload();
    });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* find = new QShortcut(QKeySequence::Find, this);
    // Ctrl+F, or the platform's Find key, puts the cursor in the search field with its text
    // selected, so typing replaces it.
    connect(find, &QShortcut::activated, this, [this] {
        edtFilter_->setFocus();
        edtFilter_->selectAll();
    });
    // With nothing selected yet, this disables the buttons and shows the prompt in place of a
    // roster.
    ShowRoster();
}

// Looked up by object name among the window's children on each call; the names are those set in
// the constructor.
QCheckBox* TServerWindow::Check(const QString& name) const {
    return findChild<QCheckBox*>(name);
}

QPushButton* TServerWindow::Button(const QString& name) const {
    return findChild<QPushButton*>(name);
}

// Favourites are loaded from the settings into the table before Reload, so the first list shown
// already marks them.
void TServerWindow::Open() {
    model_->Update(
        [this](TServerTable& table) { table.SetFavourites(c_.session.settings.FavouriteServers); });
    Reload();
    show();
    raise();
    activateWindow();
    std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // A list older than FreshSeconds, or none at all, starts a fetch; a fresher one is shown as it
    // is.
    if (!c_.live.FreshFor(now, FreshSeconds(c_.session.settings))) {
        Refresh();
    }
}

void TServerWindow::Refresh() {
    // One fetch at a time: a check under way brings its list here too.
    presence_.FetchListInBackground();
    // Asked right after the request, so the bar shows whether a fetch is actually running.
    busy_->setVisible(presence_.CheckingInBackground());
    ShowStatus();
}

void TServerWindow::Reload() {
    // Without session data, SetList and the roster have nothing to join the servers with, so the
    // old table stays.
    if (c_.session.data == nullptr) {
        return;
    }
    // In place: the server chosen, the scroll position and the filter stay.
    std::string selected = SelectedAddress();
    // The model reset moves the scroll bar, so its value is noted here and set again at the end.
    int scrolled = servers_->verticalScrollBar()->value();
    model_->Update(
        [this](TServerTable& table) { table.SetList(c_.live.Servers(), *c_.session.data); });
    // Refilled after SetList, because the maps and modes come from the new table.
    FillChoices();
    if (!selected.empty()) {
        SelectAddress(selected);
    }
    servers_->verticalScrollBar()->setValue(scrolled);
    ShowRoster();
    ShowStatus();
}

void TServerWindow::FillChoices() {
    // The maps and modes of this list; the one chosen stays when the list still has it.
    filling_ = true;
    // Each entry's data is the raw map or mode string, and the first entry's data is empty.
    // Example: when the chosen map is missing from the new list, findData returns -1 and index 0,
    // the all-maps entry, is chosen.
    auto refill = [](QComboBox* box, const QString& all, const std::vector<std::string>& items,
                     auto text) {
        QString chosen = box->currentData().toString();
        box->clear();
        box->addItem(all, QString());
        for (const std::string& item : items) {
            box->addItem(text(item), QString::fromStdString(item));
        }
        int at = box->findData(chosen);
        box->setCurrentIndex(at < 0 ? 0 : at);
    };
    refill(cmbMap_, tr("Alle kart"), model_->Table().Maps(),
           [](const std::string& map) { return Latin1Text(map); });
    refill(cmbMode_, tr("Alle spillmoduser"), model_->Table().Modes(),
           [](const std::string& mode) { return Latin1Text(GameModeName(mode)); });
    // Cleared before the comparison below, so the ApplyFilter it may call is not blocked.
    filling_ = false;
    // A choice the new list no longer has falls back to all: the filter follows.
    TServerFilter filter = model_->Table().Filter();
    std::string map = cmbMap_->currentData().toString().toStdString();
    std::string mode = cmbMode_->currentData().toString().toStdString();
    // The filter and the combo boxes differ only when a choice fell back to the all entry; the
    // filter is then rebuilt from the widgets.
    if (filter.map != map || filter.mode != mode) {
        ApplyFilter();
    }
}

// Rebuilds the whole filter from every widget on each change, so one changed field never leaves
// the others stale.
void TServerWindow::ApplyFilter() {
    if (filling_) {
        return;
    }
    TServerFilter filter;
    filter.text = ToLatin1(edtFilter_->text());
    filter.map = cmbMap_->currentData().toString().toStdString();
    filter.mode = cmbMode_->currentData().toString().toStdString();
    filter.notEmpty = Check("chkNotEmpty")->isChecked();
    filter.notFull = Check("chkNotFull")->isChecked();
    filter.noPassword = Check("chkNoPassword")->isChecked();
    filter.withFriends = Check("chkFriends")->isChecked();
    // Selection is lost in the reset; if the server is filtered out, SelectAddress fails and
    // nothing is selected.
    std::string selected = SelectedAddress();
    model_->Update([&filter](TServerTable& table) { table.SetFilter(filter); });
    if (!selected.empty()) {
        SelectAddress(selected);
    }
    ShowRoster();
    ShowStatus();
}

void TServerWindow::SortBy(int column) {
    std::string selected = SelectedAddress();
    // TServerTable decides the direction, for example reversing it when the same column is clicked
    // again, and the indicator below shows its choice.
    model_->Update(
        [column](TServerTable& t) { t.SortByClick(static_cast<TServerColumn>(column)); });
    servers_->horizontalHeader()->setSortIndicator(
        column, model_->Table().SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (!selected.empty()) {
        SelectAddress(selected);
    }
}

std::string TServerWindow::SelectedAddress() const {
    QModelIndexList rows = servers_->selectionModel()->selectedRows();
    // Only the first selected row counts; a row at or past the shown count reads as no selection,
    // which is the empty string.
    if (rows.isEmpty() || rows.front().row() >= model_->Table().ShownCount()) {
        return {};
    }
    return model_->Table().Shown(rows.front().row()).address;
}

bool TServerWindow::SelectAddress(const std::string& address) {
    // Returns false when the address is not among the shown rows, for example when it is filtered
    // out.
    int row = model_->Table().ShownIndexOf(address);
    if (row < 0) {
        return false;
    }
    QModelIndex index = model_->index(row, scName);
    // Makes the name cell current and selects its whole row, replacing any earlier selection.
    servers_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    return true;
}

void TServerWindow::ShowRoster() {
    // Rows are cleared first, so an empty roster is what remains when no server is chosen.
    roster_->setRowCount(0);
    std::string address = SelectedAddress();
    int row = address.empty() ? -1 : model_->Table().ShownIndexOf(address);
    // Join and favourite are enabled only for a shown, selected server, and follow only once a
    // player is chosen.
    for (const char* name : {"btnJoin", "btnFavourite"}) {
        Button(name)->setEnabled(row >= 0);
    }
    Button("btnFollow")->setEnabled(false);
    if (row < 0 || c_.session.data == nullptr) {
        lblRoster_->setText(tr("Velg en server for å se spillerne."));
        return;
    }
    const TServerRow& server = model_->Table().Shown(row);
    lblRoster_->setText(tr("Spillere på %1").arg(Latin1Text(server.server->name)));
    // The button's star and word show whether clicking it will add or remove the favourite.
    Button("btnFavourite")
        ->setText(server.favourite ? tr("\u2606 Ikke &favoritt") : tr("\u2605 &Favoritt"));
    std::vector<TRosterRow> players = model_->Table().Roster(server, *c_.session.data);
    roster_->setRowCount(static_cast<int>(players.size()));
    for (int r = 0; r < static_cast<int>(players.size()); ++r) {
        const TRosterRow& p = players[static_cast<std::size_t>(r)];
        // Same order as the roster's header labels: tag, name, score, kills, deaths, team.
        QString texts[] = {
            Latin1Text(p.tag),         Latin1Text(p.nick) + (p.bot ? tr(" (bot)") : QString()),
            QString::number(p.score),  QString::number(p.kills),
            QString::number(p.deaths), Latin1Text(p.teamLabel)};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // Columns 2 to 4, the numbers, are right-aligned.
            if (c >= 2 && c <= 4) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (p.followed) {
                // A followed player: bold on green, as the servers with friends are.
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(QColor(0xDC, 0xF5, 0xDC));
                item->setToolTip(tr("Du følger denne spilleren"));
            }
            // An id of 0 or less is stored as an empty string, which both the follow button's
            // check and FollowSelected treat as no id.
            item->setData(Qt::UserRole, QString::fromStdString(p.pid > 0 ? std::to_string(p.pid)
                                                                         : std::string()));
            item->setData(Qt::UserRole + 1, p.followed);
            item->setData(Qt::UserRole + 2, Latin1Text(p.nick));
            roster_->setItem(r, c, item);
        }
    }
    roster_->resizeColumnToContents(0);
}

// Builds the status text from the table's counts plus the live list's age, joined by two spaces
// when there is an age.
void TServerWindow::ShowStatus() {
    std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // Without session data, a default TLocale formats the texts.
    const TLocale& locale = c_.session.data ? c_.session.data->Locale() : TLocale{};
    QString text = Utf8Text(ServerCountsText(model_->Table().Counts(), locale));
    QString age = Utf8Text(c_.live.StatusText(now, locale));
    // Before the first list, and while no fetch has failed, the counts give way to the fetching
    // message.
    if (!c_.live.Has() && !c_.live.LastFailed()) {
        text = tr("Henter serverlisten …");
    }
    lblStatus_->setText(age.isEmpty() ? text : text + "  " + age);
    // A list that is old or a part is said in red.
    QPalette palette = lblStatus_->palette();
    // Red after a failed fetch, otherwise dark blue.
    palette.setColor(QPalette::WindowText,
                     c_.live.LastFailed() ? QColor(0xB0, 0x10, 0x10) : QColor(0x1F, 0x3A, 0x68));
    lblStatus_->setPalette(palette);
}

void TServerWindow::JoinSelected() {
    std::string address = SelectedAddress();
    int row = address.empty() ? -1 : model_->Table().ShownIndexOf(address);
    if (row < 0) {
        return;
    }
    // A copy: a new list may come while the login is asked.
    TLiveServer server = *model_->Table().Shown(row).server;
    // The copy lives on this stack frame, so a Reload during the join cannot change it.
    presence_.JoinServer(server, this);
}

void TServerWindow::ToggleFavourite() {
    std::string address = SelectedAddress();
    if (address.empty()) {
        return;
    }
    // Toggling resets the model, and the row may move because favourites sort first; it is
    // selected and scrolled to again below.
    model_->Update([&address](TServerTable& table) { table.ToggleFavourite(address); });
    // The table's favourite list goes back into the settings and is saved right away.
    c_.session.settings.FavouriteServers = model_->Table().Favourites();
    c_.SaveChanges();
    SelectAddress(address);
    servers_->scrollTo(servers_->currentIndex());
}

void TServerWindow::FollowSelected() {
    QList<QTableWidgetItem*> chosen = roster_->selectedItems();
    QTableWidgetItem* item = chosen.isEmpty() ? nullptr : roster_->item(chosen.front()->row(), 0);
    // Without an onFollow handler there is nothing to hand the player to, so the click does
    // nothing.
    if (item == nullptr || !onFollow) {
        return;
    }
    std::string pid = item->data(Qt::UserRole).toString().toStdString();
    if (pid.empty()) {
        return; // the list gives no id: nobody to follow
    }
    // The dialog starts from the network in the settings; a cancelled dialog follows nobody.
    std::string network = c_.session.settings.Network;
    QString nick = item->data(Qt::UserRole + 2).toString();
    if (!c_.desktop.AskNetwork(this, tr("Hvilket nettverk spiller %1 på?").arg(nick), network)) {
        return;
    }
    // The nick is passed back in Latin-1, as it came from the list, and the roster is then rebuilt
    // from the session data.
    onFollow(pid, network, ToLatin1(nick));
    ShowRoster();
}

} // namespace tallvik
