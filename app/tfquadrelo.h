// The main form: every control of the window, the five cell grids, the shortcuts, the work
// field's undo history and the handlers of every command. Each handler gathers what the core
// needs, calls it and shows the result; the form is also the search's host, so long searches
// keep the window alive.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "board/board_geometry.h"
#include "grid/cell_grid.h"
#include "grid/edit_history.h"
#include "logic/hint_stages.h"
#include "solver/search.h"
#include "solver/search_host.h"
#include "task/lcg.h"

class BoardWidget;
class CellEntryPopup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StatusPanel;

class Tfquadrelo : public QWidget, public SearchHost {
public:
    // Where the generator's seed comes from each time the window is activated.
    using SeedSource = std::function<std::uint32_t()>;
    static std::uint32_t clockSeed();

    explicit Tfquadrelo(SeedSource seedSource = clockSeed);

    const CellGrid& taskGrid() const { return p1sg2; }
    const CellGrid& workField() const { return p1Feld; }

    // The search's host.
    void showStatus(std::string_view text) override;
    void showError(std::string_view text) override;
    void processPendingEvents() override;
    bool abortRequested() const override { return abortFlag_ || closeWhenIdle_; }
    void clearAbort() override { abortFlag_ = false; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Counts the searches running (nested ones included) for as long as one of them runs.
    class RunningSearch;

    void createControls();
    void createButtons(QWidget* panel14);
    void applyTabOrder();
    void p1p4Resize();

    void FormActivate();
    void M57Click();
    void escapeKey();
    void S1Click();
    void showHint();
    void pb4Paint();
    void pb4MouseDown(QPoint position);
    void pb4EditCursorCell(const QString* typed);
    void pb4ClearCursorCell();
    void D8Click();
    void p1d12Click();
    void p1d5Click();
    void p1d4Click();
    void p1d3Click();
    void p1d2Click();
    void Button1Click();
    void p1d9Click();
    void p1d10Click();

    void undoChange();
    void redoChange();
    void changeWorkField(const std::function<void()>& change);

    void openEntryPopup();
    void closeEntryPopup();
    bool runInputControl();
    SearchOutcome runSearch(CellGrid& target, const SearchParams& params);
    void applySearchState();
    void flushStatus();
    void showMessage(const QString& text);
    void showBox(QMessageBox::Icon icon, const QString& text);
    void takeBackActivation();
    bool searchRunning() const { return searchesRunning_ > 0; }

    // The five cell grids. The scratch grid of the task generator lives inside the generator.
    CellGrid p1sg2;   // task grid: the givens
    CellGrid p1Feld;  // work field: what the board shows
    CellGrid p1sg1;   // solution field of "Problem lösen"
    CellGrid p1sg4;   // fill grid of "Feld ausfüllen"
    EditHistory history_;

    SeedSource seedSource_;
    Lcg rng_;
    SelectedCell selected_;
    bool abortFlag_ = false;
    bool closeWhenIdle_ = false;
    int searchesRunning_ = 0;
    int searchesInSteps_ = 0;  // of those, the ones that have reported progress
    RunningSearch* innermostSearch_ = nullptr;
    int boxesOpen_ = 0;
    std::string pendingStatus_;
    bool statusPending_ = false;
    QElapsedTimer statusShown_;
    HintStages hintStages_;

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
};
