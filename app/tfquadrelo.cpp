#include "app/tfquadrelo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <chrono>

#include "app/accessible_texts.h"
#include "app/announcer.h"
#include "app/board_widget.h"
#include "app/cell_entry_popup.h"
#include "app/main_window_keys.h"
#include "app/print_job.h"
#include "app/running_search.h"
#include "app/status_panel.h"
#include "app/undo_keys.h"
#include "app/window_accessible.h"
#include "app/window_palette.h"
#include "app/window_presses.h"
#include "app/worksheet_dialog.h"
#include "draw/fresh_task_page.h"
#include "draw/verdana_font.h"
#include "layout/window_layout.h"
#include "rules/rule_check.h"
#include "speech/ear_text.h"
#include "speech/spoken_results.h"

std::uint32_t Tfquadrelo::clockSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The session seeds once as well, so that a window that is never activated (no window manager)
// still makes a fresh task.
Tfquadrelo::Tfquadrelo(SeedSource seedSource) : session_(std::move(seedSource)) {
    installWindowAccessibility();
    setObjectName(QStringLiteral("fquadrelo"));
    setWindowTitle(QStringLiteral("Quadrelo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kContentWidth, kContentHeight);
    QPalette palette = fixedWindowPalette(this->palette());
    palette.setColor(QPalette::Window, kWhite);
    setPalette(palette);
    createControls();
    announcer_ = new Announcer(this);
    p1p4Resize();
    applyTabOrder();
    describeControls(*this);
    Memo1->setFocus();
    new MainWindowKeys(
        this, [this] { M57Click(); }, [this] { escapeKey(); }, [this] { S1Click(); }, [this] { showHint(); });
    new UndoKeys(
        this, {Memo1, Edit3}, [this] { undoChange(); }, [this] { redoChange(); });
    addWorksheetCommand(*this, *Button1, [this] { return session_.drawSeed(); });
    new WindowPresses(this, [this] { endHintMarking(); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool Tfquadrelo::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void Tfquadrelo::closeEvent(QCloseEvent* event) {
    if (searchRunning()) {
        // Every running search ends at its next step; the last one to return closes the window.
        closeWhenIdle_ = true;
        event->ignore();
        return;
    }
    event->accept();
}

void Tfquadrelo::FormActivate() {
    session_.reseed();
}

void Tfquadrelo::M57Click() {
    if (!Panel21->isHidden() && D8->isEnabled()) D8Click();
}

// Esc drops the open popup's text, as a press elsewhere would.
void Tfquadrelo::escapeKey() {
    if (!Panel21->isHidden()) closeEntryPopup();
}

void Tfquadrelo::S1Click() {
    close();
}

// Ctrl+T: the next logical step, a little more with each press while the board stays as it was.
void Tfquadrelo::showHint() {
    if (searchRunning()) return;
    const std::string hint = session_.nextHint();
    showStatus(hint);
    pb4->update();
    announce(forTheEar(hint));
}

// A press anywhere in the window: the hint is no longer the last thing that happened.
void Tfquadrelo::endHintMarking() {
    if (session_.hintMarking().empty()) return;
    session_.endHintMarking();
    pb4->update();
}

void Tfquadrelo::pb4Paint() {
    pb4->setShowCandidates(CB1->isChecked());
    pb4->refresh();
    const bool answered = session_.givensAnswered();
    p1d4->setEnabled(answered);
    p1d3->setEnabled(answered);
}

void Tfquadrelo::pb4MouseDown(QPoint position) {
    if (searchRunning()) return;
    selected_ = BoardGeometry(pb4->width(), pb4->height()).hitTest(position.x(), position.y());
    if (selected_.onBoard()) {
        pb4->setCursorCell(selected_);
        openEntryPopup();
    }
    pb4Paint();
}

// A key on the focused board opens the popup at the cursor cell as a press there would; a
// typed text replaces the cell's text, with the caret after it.
void Tfquadrelo::pb4EditCursorCell(const QString* typed) {
    if (searchRunning()) return;
    selected_ = pb4->cursorCell();
    openEntryPopup();
    if (typed) Edit3->setText(*typed);
    pb4Paint();
}

// Delete empties the cursor cell as committing an empty popup does.
void Tfquadrelo::pb4ClearCursorCell() {
    if (searchRunning()) return;
    selected_ = pb4->cursorCell();
    Edit3->clear();
    commitEntry(true);
}

void Tfquadrelo::openEntryPopup() {
    const BoardGeometry geometry(pb4->width(), pb4->height());
    const PixelPoint at = geometry.popupPosition(selected_, Panel21->width(), Panel21->height());
    Panel21->move(at.x, at.y);
    Panel21->show();
    Panel21->raise();
    Panel21->setCellLabel(QString::fromStdString(cellLabel(selected_.column - 1, selected_.row - 1)));
    Edit3->setFocus();  // before the text, so a screen reader reads the text of the focused field
    Edit3->setText(
        QString::fromStdString(session_.workField().cell(selected_.column - 1, selected_.row - 1)));
    Edit3->selectAll();
}

// The keyboard goes back to the board, its cursor on the popup's cell.
void Tfquadrelo::closeEntryPopup() {
    if (selected_.onBoard()) pb4->setCursorCell(selected_);
    pb4->setFocus();
    Panel21->hide();
}

void Tfquadrelo::D8Click() {
    commitEntry(false);
}

// The board's focus speaks the committed cell on the way back from the popup; a cell emptied on
// the board itself keeps the focus, so its new text is announced. The input control's verdict is
// announced with the commit that brought it: where the committed cell clashes, the verdict names
// that clash; a verdict that the status line showed before, and still shows, is not said again.
void Tfquadrelo::commitEntry(bool announceCell) {
    if (searchRunning()) return;
    closeEntryPopup();
    const RuleCheck before = checkRules(session_.workField());
    const bool shownBefore = p1p4->text().toStdString() == before.statusText;
    const EntryResult result =
        session_.commitEntry(selected_.onBoard(), selected_.column - 1, selected_.row - 1,
                             Edit3->text().toStdString(), p1cb1->isChecked(), *this);
    std::string verdict;
    if (result.checked) {
        RuleCheck heard = result.check;
        bool clashes = false;
        if (selected_.onBoard()) {
            nameClashOfCell(session_.workField(), selected_.column - 1, selected_.row - 1, heard);
            const int cell = CellGrid::index(selected_.column - 1, selected_.row - 1);
            clashes = std::find(heard.cells.begin(), heard.cells.end(), cell) != heard.cells.end();
        }
        verdict = spokenRuleCheck(heard);
        if (!clashes && shownBefore && spokenRuleCheck(before) == spokenRuleCheck(result.check))
            verdict.clear();
    }
    // A verdict cuts short the cell that the board's focus speaks, so it names the cell itself.
    std::string said = (announceCell || !verdict.empty()) && selected_.onBoard()
                           ? spokenCellResult(session_.workField(), selected_.column - 1, selected_.row - 1)
                           : std::string();
    if (!verdict.empty()) said += (said.empty() ? "" : ". ") + verdict;
    announce(said);
}

void Tfquadrelo::p1d12Click() {
    if (searchRunning()) return;
    for (QPushButton* button : {p1d4, p1d2, p1d3})
        button->setEnabled(false);
    Panel21->hide();
    std::vector<std::string> riddleLines = session_.newTask(*this);
    Memo1->setPlainText(riddleListLines(riddleLines).join(QLatin1Char('\n')));
    pb4->setRiddleLines(std::move(riddleLines));
    pb4Paint();
    announce(spokenNewTask(session_.taskGrid()));
}

void Tfquadrelo::p1d5Click() {
    if (searchRunning()) return;
    Panel21->hide();
    const ChangedCells changed = session_.giveCandidates(*this);
    announce(spokenCandidateHint(changed, session_.workField()));
}

// The command counts as a search until its reveal, since a task started from the events handled
// after the search would otherwise receive a cell of the old task's solution.
void Tfquadrelo::p1d4Click() {
    Panel21->hide();
    const SolverResult result = [this] {
        RunningSearch untilRevealed(*this);
        return session_.fillOneCell(*this);
    }();
    announceSolverResult(result.outcome, spokenReveal(result.changed, session_.workField()));
}

void Tfquadrelo::p1d3Click() {
    const SolverResult result = session_.solveProblem(*this);
    announceSolverResult(result.outcome, spokenSolve(result.changed, session_.workField()));
}

// A finished command says what it wrote, an aborted one what the status line says; the search's
// errors and the no-puzzle case have spoken through their boxes.
void Tfquadrelo::announceSolverResult(SearchOutcome outcome, const std::string& written) {
    if (outcome == SearchOutcome::finished)
        announce(written);
    else if (outcome == SearchOutcome::aborted)
        announce(forTheEar(p1p4->text().toStdString()));
}

void Tfquadrelo::p1d2Click() {
    abortFlag_ = true;
}

// Prints the board as it stands and the riddle list; nothing in the window changes.
void Tfquadrelo::Button1Click() {
    const TaskPage page{pb4->view(), Memo1->toPlainText().split(QLatin1Char('\n'))};
    if (printOnDefaultPrinter(page) == PrintResult::printed) return;
    showBox(QMessageBox::Critical, noDefaultPrinterText());
}

// Held back while a search runs, as "Hilfe geben" is: the command that runs it writes into the
// work field when it returns. The open popup closes first, since its text no longer belongs to
// the cell.
void Tfquadrelo::undoChange() {
    if (searchRunning()) return;
    if (!Panel21->isHidden()) closeEntryPopup();
    const ChangedCells changed = session_.undo();
    if (changed.empty()) return announce("Nichts rückgängig zu machen");
    pb4Paint();
    announce(spokenUndo(changed, session_.workField()));
}

void Tfquadrelo::redoChange() {
    if (searchRunning()) return;
    if (!Panel21->isHidden()) closeEntryPopup();
    const ChangedCells changed = session_.redo();
    if (changed.empty()) return announce("Nichts zu wiederholen");
    pb4Paint();
    announce(spokenRedo(changed, session_.workField()));
}

// Leading and trailing blanks of the status line's texts are not heard.
void Tfquadrelo::announce(const std::string& text) {
    const QString said = QString::fromStdString(text).trimmed();
    if (!said.isEmpty()) announcer_->announce(said);
}
