// The main form: every control of the window, its layout, the shortcuts and the handlers of every
// command. The game itself (its grids, undo history, hint stages and generator, and the order of
// each command's steps) is the game session; each handler gathers what a command needs, calls the
// session and shows the result. The form is the session's and the search's host, so long searches
// keep the window alive; what may run while a command waits is the session's busy rule. Its
// handlers are in tfquadrelo.cpp, its controls and layout in tfquadrelo_layout.cpp, its hosting
// of searches in tfquadrelo_search_host.cpp.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QWidget>
#include <cstdint>
#include <string>

#include "app/search_runner.h"
#include "game/game_host.h"
#include "game/game_session.h"
#include "grid/cell_grid.h"
#include "layout/board_geometry.h"

class Announcer;
class QAbstractButton;
class QAction;
class BoardWidget;
class CellEntryPopup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StatusPanel;

class Tfquadrelo : public QWidget, public GameHost {
public:
    // Where the generator's seed comes from each time the window is activated.
    using SeedSource = GameSession::SeedSource;
    static std::uint32_t clockSeed();

    explicit Tfquadrelo(SeedSource seedSource = clockSeed);
    ~Tfquadrelo() override;
    Tfquadrelo(const Tfquadrelo&) = delete;
    Tfquadrelo& operator=(const Tfquadrelo&) = delete;

    const CellGrid& taskGrid() const { return session_.taskGrid(); }
    const CellGrid& workField() const { return session_.workField(); }

    // The search's and the session's host.
    void showStatus(std::string_view text) override;
    void showError(std::string_view text) override;
    void processPendingEvents() override;
    bool abortRequested() const override { return abortFlag_ || closeWhenIdle_; }
    void clearAbort() override { abortFlag_ = false; }
    void showMessage(std::string_view text) override;
    void refreshBoard() override { pb4Paint(); }
    void settleAfterSearch() override;
    void busyChanged() override;
    SearchResult runSearch(CellGrid& target, const SearchParams& params) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createButtons(QWidget* panel14);
    void applyTabOrder();
    // Lays out the window: the board's half with the status line and the buttons, the divider and
    // the riddle list.
    void p1p4Resize();

    void FormActivate();  // a fresh seed each time the window is activated
    void M57Click();      // Enter: commits the open entry popup
    void escapeKey();     // Esc: closes the entry popup without committing
    void S1Click();       // Shift+Esc: closes the window
    void showHint();      // Ctrl+T
    // A press anywhere in the window ends what the board marks of a hint.
    void endHintMarking();
    // Repaints the board and enables "Feld ausfüllen" and "Problem lösen" where every given is
    // answered.
    void pb4Paint();
    void pb4MouseDown(QPoint position);
    void pb4EditCursorCell(const QString* typed);
    void pb4ClearCursorCell();
    void D8Click();  // the entry popup's commit
    // Commits `text` into `at` (off the board: nothing); the session closes the popup once the
    // busy rule lets the commit run.
    void commitEntry(SelectedCell at, const std::string& text, bool announceCell);
    void p1d12Click();    // "Neue Aufgabe"
    void p1d5Click();     // "Hilfe geben"
    void p1d4Click();     // "Feld ausfüllen"
    void p1d3Click();     // "Problem lösen"
    void p1d2Click();     // "Abbruch"
    void Button1Click();  // "Aufgabe drucken"

    void undoChange();
    void redoChange();
    void announce(const std::string& text);
    void announceSolverResult(SearchOutcome outcome, const std::string& written);

    void openEntryPopup();
    enum class PopupFocus {
        toBoard,        // Esc, the commit, a write over the popup's cell
        fromPopupOnly,  // a command's button: a button pressed keeps the focus
    };
    void closeEntryPopup(PopupFocus focus = PopupFocus::toBoard);
    // After a command wrote the cells `changed`: an open popup over one of them shows a text that
    // no longer belongs to its cell, and Enter would put it back. It closes, or, after a command
    // that leaves the popup open ("Problem lösen"), shows the cell's new text.
    void followWrite(GameCommand command, const ChangedCells& changed);
    QString whyNotNow(const QAbstractButton& button) const;
    // A command the session refused while busy: heard and felt, since its control may be a key.
    void refuse();
    // Enables the controls by the session's busy rule and shows "Abbruch" where it can stop a search.
    void applySearchState();
    void flushStatus();
    void showBox(QMessageBox::Icon icon, const QString& text);
    void takeBackActivation();

    // The task grid, the work field and everything else of the game.
    GameSession session_;
    SelectedCell selected_;
    bool abortFlag_ = false;
    bool closeWhenIdle_ = false;
    SearchRunner searches_;
    int boxesOpen_ = 0;
    std::string pendingStatus_;
    bool statusPending_ = false;
    QElapsedTimer statusShown_;
    struct LastHint {
        std::string text;
        CellGrid task;
        CellGrid work;
    } lastHint_;

    QWidget* p1p1 = nullptr;
    QWidget* Panel13 = nullptr;
    QWidget* Panel15 = nullptr;
    QWidget* Panel14 = nullptr;
    QWidget* Panel18 = nullptr;
    QWidget* Panel12 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* p1p3 = nullptr;
    BoardWidget* pb4 = nullptr;
    StatusPanel* p1p4 = nullptr;
    Announcer* announcer_ = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    CellEntryPopup* Panel21 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* D8 = nullptr;
    QPushButton* p1d12 = nullptr;
    QCheckBox* p1cb1 = nullptr;
    QCheckBox* CB1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* p1d5 = nullptr;
    QPushButton* p1d4 = nullptr;
    QPushButton* p1d3 = nullptr;
    QPushButton* p1d2 = nullptr;
    QAction* worksheets_ = nullptr;  // "Arbeitsblätter…"
};
