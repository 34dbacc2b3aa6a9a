// The player grid and the details panel inside the main window, driven with the mouse and the
// keyboard on the offscreen platform, against the service simulator.
#include "service/TPHPData.h"
#include "tools/simulator/TServiceSimulator.h"
#include "ui/TElidedLabel.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "UiTestSupport.h"

#include <fstream>

using namespace tallvik;
using tools::TServiceSimulator;

// Each test slot gets a fresh window. init writes a four-player Players.ini into the suite's
// directory, builds the window against the simulator and shows it. cleanup closes the window
// without saving, so deleted rows, edited nicks and sort orders never carry over from one test to
// the next.
class GridTest : public QObject, protected test::TWindowSuite {
    Q_OBJECT

private:
    TPlayerGrid* Grid() const { return test::Grid(*window); }
    TPlayerDetails* Details() const { return test::Details(*window); }
    QString Text(const char* label) const { return Details()->Label(label)->text(); }
    // Gives the centre of the cell's visual rectangle in viewport coordinates, which is where the
    // mouse helpers click. It follows the grid's current order, so take it after any sort rather
    // than before.
    QPoint CellCentre(int row, int column) const {
        return Grid()->visualRect(Grid()->model()->index(row, column)).center();
    }
    // The x is the section's viewport position plus half its width. The fixed y of 8 is taken to
    // lie inside the header's height.
    QPoint HeaderCentre(int column) const {
        QHeaderView* header = Grid()->horizontalHeader();
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 8);
    }
    void ClickHeader(int column) {
        QTest::mouseClick(Grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          HeaderCentre(column));
    }
    // Returns the player's index in the data, or -1 when the pid is absent. The tests pass this
    // index straight on as a grid row, so they rely on the grid showing rows in the data's order.
    int RowOf(const std::string& pid) const {
        for (int i = 0; i < test::Data(*window)->PlayerCount(); ++i) {
            if (test::Data(*window)->PlayerAt(i)->Pid == pid) {
                return i;
            }
        }
        return -1;
    }

private slots:
    void initTestCase() { QVERIFY(service.Start()); }
    void init() {
        Fresh();
        std::string path = dir->filePath("Players.ini").toStdString();
        // Written in binary so the \r\n line ends reach the file unchanged. The third name carries
        // a non-ASCII byte, which choosingARowByMouseOrKeysShowsThePlayer compares through
        // fromLatin1.
        std::ofstream(path, std::ios::binary) << "[settings]\r\nMainID=45298761\r\n"
                                                 "[45298761]\r\nName=Vet\r\nAccuracy=19.10\r\n"
                                                 "[45300001]\r\nName=Fersk\r\n"
                                                 "[45300002]\r\nName=\xC6rlig Kar\r\n"
                                                 "[45300003]\r\nName=SF\r\n";
        window = test::SimulatedWindow(service, desktop, path);
        test::StartUp(*window);
        window->show();
        // Geometry such as visualRect and header section positions, and the mouse events built
        // from it, are only meaningful once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        // Turned off before close so that closing the window does not save the session.
        window->Session().saveOnExit = false;
        window->close();
        window.reset();
    }

    void theMainPlayerIsShownAtStartUp() {
        QCOMPARE(Grid()->model()->rowCount(), 4);
        QCOMPARE(Text("lblNavn"), QString("Tallvik Veteran"));
        QCOMPARE(Text("lblGrad"), QString("General"));
        QVERIFY(!Details()->Label("imgGrad")->pixmap().isNull());
        QVERIFY(!Details()->Label("imgLand")->pixmap().isNull()); // NO
        QVERIFY(!Details()->Label("imgFav0")->pixmap().isNull());
        QCOMPARE(Details()->Label("imgFav4")->toolTip(), QString("Strike @ Karkand"));
        QVERIFY(Details()->PageControl()->isVisible());
        QCOMPARE(Text("lblGlobal"), QString("182 345"));
        // The ini holds 19.10 but the panel must show 19.85. The panel therefore takes the
        // accuracy fetched at start-up, not the one in the file.
        QCOMPARE(Text("lblAccuracy"), QString("19.85 %"));
        // Who is online is checked right after the start: the veteran plays on his server.
        QVERIFY2(Text("lblStatus").startsWith("=TV= Tallvik Vennlige 24/7"),
                 qPrintable(Text("lblStatus")));
        QCOMPARE(Text("lblFav5"), QString("Strike @ Karkand"));
        QCOMPARE(Text("lblArm4"), QString("1,561"));
    }

    // A first click on a column sorts it descending and a second click flips it to ascending. A
    // click on another column starts that column descending again: 4 down, 4 up, then 2 down.
    void headerClicksSortAndFlipAndADragOnlyResizes() {
        QCOMPARE(test::Data(*window)->SortColumn(), -1);
        ClickHeader(4);
        QCOMPARE(test::Data(*window)->SortColumn(), 4);
        QVERIFY(!test::Data(*window)->SortAscending());
        ClickHeader(4);
        QVERIFY(test::Data(*window)->SortAscending());
        ClickHeader(2);
        QCOMPARE(test::Data(*window)->SortColumn(), 2);
        QVERIFY(!test::Data(*window)->SortAscending());
        // Only the veteran has a score, so a descending sort on column 2 puts him in row 0.
        QCOMPARE(test::Data(*window)->PlayerAt(0)->Pid, std::string("45298761")); // the only score

        // Dragging the border between columns 0 and 1 resizes column 0 and sorts nothing.
        QHeaderView* header = Grid()->horizontalHeader();
        QWidget* viewport = header->viewport();
        int border = header->sectionViewportPosition(1);
        int before = header->sectionSize(0);
        // Pressing one pixel left of the border between sections 0 and 1 grabs the resize edge.
        // The move is sent as a QMouseEvent with the left button held, so the header sees a drag
        // of 41 pixels in all.
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(border - 1, 8));
        QMouseEvent move(QEvent::MouseMove, QPointF(border + 40, 8),
                         viewport->mapToGlobal(QPointF(border + 40, 8)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(border + 40, 8));
        QVERIFY(header->sectionSize(0) > before);
        // The sort is unchanged after the drag: column 2 and descending, exactly as before it.
        QCOMPARE(test::Data(*window)->SortColumn(), 2);
        QVERIFY(!test::Data(*window)->SortAscending());
    }

    void thePanelShowsTheChosenRowsPlayerAfterASortAndADelete() {
        // Chosen by a click: the panel and the highlight agree.
        int row = RowOf("45300002");
        // The mouse is used rather than SelectPid, so the click goes through the same selection
        // path a user takes.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, 0));
        QCOMPARE(QString::fromStdString(Grid()->SelectedPid()), QString("45300002"));
        QString shown = Text("lblNavn");
        // A sort moves the row: the highlight goes with it.
        ClickHeader(10);
        QCOMPARE(QString::fromStdString(Grid()->SelectedPid()), QString("45300002"));
        QCOMPARE(Text("lblNavn"), shown);
        ClickHeader(10);
        QCOMPARE(QString::fromStdString(Grid()->SelectedPid()), QString("45300002"));
        // Deleted: the panel shows the row now chosen, not the player that is gone.
        desktop.answer = true;
        test::Action(*window, "actDelete")->trigger();
        QVERIFY(test::Data(*window)->FindPlayer("45300002") == nullptr);
        std::string now = Grid()->SelectedPid();
        QVERIFY(!now.empty());
        QCOMPARE(Text("lblNavn"),
                 QString::fromLatin1(test::Data(*window)->FindPlayer(now)->Nick.c_str()));
    }

    void aHintStaysWhileThePointerRestsOnItsCell() {
        int row = RowOf("45298761");
        QTest::mouseMove(Grid()->viewport(), CellCentre(row, 4));
        QTRY_VERIFY(QToolTip::isVisible());
        QString hint = QToolTip::text();
        // Long enough to read it: the hint stays as long as the pointer rests there.
        QTest::qWait(3000);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        // Moved to a cell without a hint: it goes.
        QTest::mouseMove(Grid()->viewport(), CellCentre(row, 10));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void aWiderWindowWidensTheNamesAndLongTextsEndInAnEllipsis() {
        // At 1042 wide, column 0 is at least its default width. Widening the window by 300 must
        // widen column 0 by at least 250, so the names take most of the extra width. Going back to
        // 1042 must restore exactly the earlier width.
        window->resize(1042, window->height());
        QTest::qWait(50);
        int before = Grid()->columnWidth(0);
        QVERIFY(before >= kGridColumnWidths[0]);
        window->resize(1342, window->height());
        QTRY_VERIFY(Grid()->columnWidth(0) >= before + 250);
        window->resize(1042, window->height());
        QTRY_COMPARE(Grid()->columnWidth(0), before);
        // A name longer than its column: shortened with "…", whole in the hover.
        int row = RowOf("45300001");
        TPlayer* player = test::Data(*window)->FindPlayer("45300001");
        player->Nick = "A Very Long Nick That Will Never Fit In The Column Of Names";
        // The nick is edited on the TPlayer directly, so the grid is reloaded to show it.
        Grid()->Reload();
        QVERIFY(!Grid()->TextFits(row, 0));
        QTest::mouseMove(Grid()->viewport(), CellCentre(row, 0));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::fromStdString(player->Nick));
        // In the panel too: a long rank ends in "…" rather than being cut.
        auto* rank = qobject_cast<TElidedLabel*>(Details()->Label("lblGrad"));
        QVERIFY(rank != nullptr);
        // The 27-character rank fits the label. Three repetitions of it do not fit, and the label
        // reports itself elided.
        rank->setText("Sergeant Major of the Corps");
        QVERIFY(!rank->Elided());
        rank->setText(QString("Sergeant Major of the Corps ").repeated(3));
        QVERIFY(rank->Elided());
    }

    void choosingARowByMouseOrKeysShowsThePlayer() {
        int row = RowOf("45300002");
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, 0));
        QCOMPARE(Text("lblNavn"), QString::fromLatin1("\xC6rlig Kar"));
        // The player has not been fetched yet, so the favourites pages are hidden.
        QVERIFY(!Details()->PageControl()->isVisible()); // not loaded: no favourites
        Grid()->setFocus();
        // Key_Up moves to row - 1. This assumes the chosen player is not in the first row.
        QTest::keyClick(Grid(), Qt::Key_Up);
        QCOMPARE(QString::fromStdString(Grid()->SelectedPid()),
                 QString::fromStdString(test::Data(*window)->PlayerAt(row - 1)->Pid));
        QCOMPARE(Text("lblNavn"),
                 QString::fromLatin1(test::Data(*window)->PlayerAt(row - 1)->Nick.c_str()));
    }

    void tabbingIntoTheGridFramesTheChosenRow() {
        int row = RowOf("45300002");
        Grid()->SelectPid("45300002");
        Grid()->clearFocus();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Tab round the window until the grid has the focus, as a user would.
        for (int i = 0; i < 40 && !Grid()->hasFocus(); ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget*>(window.get()),
                            Qt::Key_Tab);
        }
        QVERIFY(Grid()->hasFocus());
        QCOMPARE(Grid()->currentIndex().row(), row); // on the chosen row
        QCOMPARE(QString::fromStdString(Grid()->SelectedPid()), QString("45300002"));
        // The frame is drawn there at once: the row's top edge in the frame's colour.
        QRect cell = Grid()->visualRect(Grid()->model()->index(row, 2));
        // The viewport is grabbed just after the focus arrives, with no wait. The frame must
        // therefore already be painted on the first paint.
        QImage shot = Grid()->viewport()->grab().toImage();
        // The pixel sampled is one below the top edge of the chosen row's cell in column 2.
        QCOMPARE(shot.pixelColor(cell.center().x(), cell.top() + 1), QColor(0x1F, 0x3A, 0x68));
    }

    void aRightClickSelectsTheRowBeforeTheMenu() {
        int row = RowOf("45300003");
        QTest::mouseClick(Grid()->viewport(), Qt::RightButton, {}, CellCentre(row, 1));
        QCOMPARE(Grid()->SelectedPid(), std::string("45300003"));
        QCOMPARE(Text("lblNavn"), QString("SF"));
        // On the header it changes nothing.
        QTest::mouseClick(Grid()->horizontalHeader()->viewport(), Qt::RightButton, {},
                          HeaderCentre(1));
        QCOMPARE(Grid()->SelectedPid(), std::string("45300003"));
    }

    void aDoubleClickOrEnterFetchesAPlayerNotYetLoaded() {
        int row = RowOf("45300003");
        QVERIFY(!test::Data(*window)->PlayerAt(row)->Loaded);
        int before = simulator.RequestCount();
        // Loading one player takes three requests. The count is checked again after a second
        // double-click to show that a loaded player is not fetched twice.
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, 0));
        QVERIFY(test::Data(*window)->FindPlayer("45300003")->Loaded);
        QCOMPARE(simulator.RequestCount(), before + 3);
        QCOMPARE(Text("lblNavn"), QString("SF_Operator"));
        QVERIFY(Details()->PageControl()->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // A loaded player is not fetched again.
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {},
                           CellCentre(RowOf("45300003"), 0));
        QCOMPARE(simulator.RequestCount(), before + 3);

        // Enter on the new player: fetched the same way. It has no country: its flag goes.
        Grid()->SelectPid("45300001");
        Grid()->setFocus();
        // Return on a selected, unloaded row takes the same fetch path as the double-click.
        QTest::keyClick(Grid(), Qt::Key_Return);
        QVERIFY(test::Data(*window)->FindPlayer("45300001")->Loaded);
        QCOMPARE(Text("lblNavn"), QString("Fersk"));
        QVERIFY(Details()->Label("imgLand")->pixmap().isNull());
    }

    void aFailedFetchIsSaidOnItsRowAndThePanelStays() {
        QString shown = Text("lblNavn");
        // The fault hits paths under /ASP/ six times. Loading takes three requests, and each is
        // tried twice, so 3 × 2 = 6 and every attempt fails.
        simulator.InjectFault({TServiceSimulator::FaultKind::HttpError, 500, "/ASP/",
                               6}); // each request fails, and its one retry too
        int row = RowOf("45300002");
        {
            // The signals are blocked so that selecting the row does not switch the panel. The
            // double-click then lands on a row that is already selected, and the panel must still
            // show the earlier player.
            QSignalBlocker quiet(Grid());
            Grid()->selectRow(row);
        }
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, 0));
        // Said in the bar and on the row, not as a fault of the program.
        QVERIFY(reports.empty());
        QVERIFY2(test::BarText(*window).contains("45300002"), qPrintable(test::BarText(*window)));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(!test::Data(*window)->FindPlayer("45300002")->Loaded);
        QCOMPARE(Text("lblNavn"), shown);
        // The row's mark: the reason in the hover over its name.
        QTest::mouseMove(Grid()->viewport(), CellCentre(row, 0));
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains("500"), qPrintable(QToolTip::text()));
    }

    void markupInNamesAndServersStaysText() {
        TPlayer* player = test::Data(*window)->FindPlayer("45298761");
        player->Nick = "<a href=\"http://x\">x</a>";
        player->OnlineStatus = "<img src=\"/etc/x.png\" width=900>";
        window->ShowPlayerDetails("45298761");
        for (const char* name : {"lblNavn", "lblStatus"}) {
            QLabel* label = Details()->Label(name);
            // Both labels must use PlainText, so the link and image markup are shown as characters
            // and never rendered.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(Text("lblNavn"), QString("<a href=\"http://x\">x</a>"));
    }

    void theChosenTabStaysAcrossPlayers() {
        // The page chosen before loading another player must still be the current page afterwards.
        // lblGlobal shows the newly loaded player's value.
        Details()->PageControl()->setCurrentIndex(2);
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {},
                           CellCentre(RowOf("45300003"), 0));
        QCOMPARE(Details()->PageControl()->currentIndex(), 2);
        QCOMPARE(Text("lblGlobal"), QString("60 210"));
    }

    void aSmallerWindowKeepsTheGridsRowsAndTheDetailsGiveWay() {
        window->resize(700, 400);
        QApplication::processEvents();
        // The header and four rows stay; the details panel is what shrank.
        QVERIFY2(Grid()->height() >= 24 + 4 * 20, qPrintable(QString::number(Grid()->height())));
        // At 400 high, the top panel must fall below 420. Back at 1000 high, the grid must grow
        // past 450.
        QVERIFY(window->findChild<QWidget*>("pnlTopp")->height() < 420);
        window->resize(1200, 1000);
        QApplication::processEvents();
        QVERIFY(Grid()->height() > 450);
    }
};

// QTEST_MAIN defines a main that creates the application and runs every private slot, calling init
// and cleanup around each test.
QTEST_MAIN(GridTest)
#include "GridTest.moc"
