#include "app/tfquadrelo.h"

#include <QAbstractButton>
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
#include "app/command_keys.h"
#include "app/context_menu_keys.h"
#include "app/main_window_keys.h"
#include "app/print_job.h"
#include "app/quiet_focus.h"
#include "app/status_panel.h"
#include "app/undo_keys.h"
#include "app/window_accessible.h"
#include "app/window_palette.h"
#include "app/window_presses.h"
#include "app/worksheet_command.h"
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
Tfquadrelo::Tfquadrelo(SeedSource seedSource)
    : session_(std::move(seedSource)), searches_([this] { applySearchState(); }) {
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
    worksheets_ = addWorksheetCommand(*this, *Button1, [this] { return session_.drawSeed(); });
    for (QWidget* button : {static_cast<QWidget*>(p1d12), static_cast<QWidget*>(Button1)})
        new ContextMenuKeys(button);
    auto* commandKeys = new CommandKeys(
        this, [this](const QString& text) { announce(text.toStdString()); },
        [this](const QAbstractButton& button) { return whyNotNow(button); });
    commandKeys->toggleInPlace(p1cb1);
    commandKeys->toggleInPlace(CB1);
    new WindowPresses(this, [this] { endHintMarking(); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The children read the session and call the handlers until they are gone (a screen reader may ask
// the board for its cells while the window is torn down), so they go first, while every member of
// the form still lives.
Tfquadrelo::~Tfquadrelo() {
    while (!children().isEmpty())
        delete children().constFirst();
}

bool Tfquadrelo::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void Tfquadrelo::closeEvent(QCloseEvent* event) {
    if (session_.busy()) {
        // Every running search ends at its next step (the flag reads as the abort); busyChanged
        // closes the window once the last command has returned.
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
    if (!Panel21->isHidden()) D8Click();
}

// Esc drops the open popup's text, as a press elsewhere would.
void Tfquadrelo::escapeKey() {
    closeEntryPopup();
}

void Tfquadrelo::S1Click() {
    close();
}

// Ctrl+T: the next logical step, a little more with each press while the board stays as it was.
// A press past the last stage gives the same text for the same board: the ear is told it is all.
void Tfquadrelo::showHint() {
    const HintResult hint = session_.nextHint();
    if (hint.refused) return refuse();
    const bool complete = hint.text == lastHint_.text && session_.workField() == lastHint_.work &&
                          session_.taskGrid() == lastHint_.task;
    lastHint_ = {hint.text, session_.taskGrid(), session_.workField()};
    showStatus(hint.brief);
    pb4->update();
    announce((complete ? "Tipp vollständig. " : "") + forTheEar(hint.text));
}

// Why the key of a disabled button does nothing now.
QString Tfquadrelo::whyNotNow(const QAbstractButton& button) const {
    if (&button == p1d2) return QStringLiteral("Keine Berechnung läuft");
    if ((&button == p1d4 || &button == p1d3) && !session_.givensAnswered())
        return QStringLiteral("Erst alle Rätsel richtig lösen");
    return QString::fromUtf8(kBusyRefusal);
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
    if (!session_.mayRun(GameCommand::entry)) return refuse();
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
    if (!session_.mayRun(GameCommand::entry)) return refuse();
    selected_ = pb4->cursorCell();
    openEntryPopup();
    if (typed) Edit3->setText(*typed);
    pb4Paint();
}

// Delete empties the cursor cell as committing an empty popup does.
void Tfquadrelo::pb4ClearCursorCell() {
    commitEntry(pb4->cursorCell(), std::string(), true);
}

void Tfquadrelo::openEntryPopup() {
    const BoardGeometry geometry(pb4->width(), pb4->height());
    const PixelPoint at = geometry.popupPosition(selected_, Panel21->width(), Panel21->height());
    // The cell first: a screen reader meets the popup shown inside it.
    Panel21->setCellLabel(QString::fromStdString(cellLabel(selected_.column - 1, selected_.row - 1)));
    Panel21->setBoardCell(pb4, selected_.column - 1, selected_.row - 1);
    Panel21->move(at.x, at.y);
    Panel21->show();
    Panel21->raise();
    Edit3->setFocus();  // before the text, so a screen reader reads the text of the focused field
    Edit3->setText(
        QString::fromStdString(session_.workField().cell(selected_.column - 1, selected_.row - 1)));
    Edit3->selectAll();
}

// The board's cursor goes to the popup's cell, and the keyboard to the board: from anywhere, or
// for a command's button only from the popup (the button pressed keeps it), before the popup hides
// and would hand it to the next control. A screen reader hears the cell alone: the board's own
// focus, which would read the table and the cell's row first, is held back; the cell's focus
// follows, from the popup inside that cell.
void Tfquadrelo::closeEntryPopup(PopupFocus focus) {
    if (Panel21->isHidden()) return;
    if (selected_.onBoard()) pb4->setCursorCell(selected_);
    if (focus == PopupFocus::toBoard || Panel21->isAncestorOf(QApplication::focusWidget())) {
        const QuietFocus onlyTheCell(pb4);
        pb4->setFocus();
    }
    Panel21->hide();
}

void Tfquadrelo::D8Click() {
    commitEntry(selected_, Edit3->text().toStdString(), false);
}

// The board's focus speaks the committed cell on the way back from the popup; a cell emptied on
// the board itself keeps the focus, so its new text is announced. The input control's verdict is
// announced with the commit that brought it: where the committed cell clashes, the verdict names
// that clash; a verdict that the status line showed before, and still shows, is not said again.
// A screen reader says the focus and then the announcement, so a verdict after the cell's focus
// does not name the cell a second time.
void Tfquadrelo::commitEntry(SelectedCell at, const std::string& text, bool announceCell) {
    const bool focusSaysCell = !pb4->hasFocus() || pb4->cursorCell() != at;
    const RuleCheck before = checkRules(session_.workField());
    const bool shownBefore = p1p4->text().toStdString() == before.statusText;
    const auto accepted = [this, at] {
        selected_ = at;
        closeEntryPopup();
    };
    const EntryResult result = session_.commitEntry(at.onBoard(), at.column - 1, at.row - 1, text,
                                                    p1cb1->isChecked(), *this, accepted);
    if (result.refused) return refuse();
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
    std::string said = (announceCell || !focusSaysCell) && selected_.onBoard()
                           ? spokenCellResult(session_.workField(), selected_.column - 1, selected_.row - 1)
                           : std::string();
    if (!verdict.empty()) said += (said.empty() ? "" : ". ") + verdict;
    announce(said);
}

void Tfquadrelo::p1d12Click() {
    NewTaskResult task = session_.newTask(*this);
    if (task.refused) return refuse();
    for (QPushButton* button : {p1d4, p1d2, p1d3})
        button->setEnabled(false);
    closeEntryPopup(PopupFocus::fromPopupOnly);
    Memo1->setPlainText(riddleListLines(task.riddleLines).join(QLatin1Char('\n')));
    pb4->setRiddleLines(std::move(task.riddleLines));
    pb4Paint();
    announce(spokenNewTask(session_.taskGrid(), task.level, session_.riddleChoice().highestGrade,
                           practisedTechnique(session_.levelRange())));
}

void Tfquadrelo::p1d5Click() {
    const EditResult result = session_.giveCandidates(*this);
    if (result.refused) return refuse();
    closeEntryPopup(PopupFocus::fromPopupOnly);
    announce(spokenCandidateHint(result.changed, session_.workField()));
}

// Both solver commands run while another one waits, each a whole nested search (the busy rule
// never refuses them), so the popup closes before the search starts.
void Tfquadrelo::p1d4Click() {
    closeEntryPopup(PopupFocus::fromPopupOnly);
    const SolverResult result = session_.fillOneCell(*this);
    if (result.refused) return refuse();
    followWrite(GameCommand::fillOneCell, result.changed);
    announceSolverResult(result.outcome, spokenReveal(result.changed, session_.workField()));
}

// An open popup stays open (its cell may now hold the solution: followWrite).
void Tfquadrelo::p1d3Click() {
    const SolverResult result = session_.solveProblem(*this);
    if (result.refused) return refuse();
    followWrite(GameCommand::solveProblem, result.changed);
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

void Tfquadrelo::undoChange() {
    const EditResult result = session_.undo();
    if (result.refused) return refuse();
    if (result.changed.empty()) return announce("Nichts rückgängig zu machen");
    followWrite(GameCommand::undo, result.changed);
    pb4Paint();
    announce(spokenUndo(result.changed, session_.workField()));
}

void Tfquadrelo::redoChange() {
    const EditResult result = session_.redo();
    if (result.refused) return refuse();
    if (result.changed.empty()) return announce("Nichts zu wiederholen");
    followWrite(GameCommand::redo, result.changed);
    pb4Paint();
    announce(spokenRedo(result.changed, session_.workField()));
}

void Tfquadrelo::followWrite(GameCommand command, const ChangedCells& changed) {
    if (Panel21->isHidden() || !selected_.onBoard()) return;
    const int column = selected_.column - 1;
    const int row = selected_.row - 1;
    if (std::ranges::find(changed, CellGrid::index(column, row)) == changed.end()) return;
    if (command != GameCommand::solveProblem) return closeEntryPopup();
    Edit3->setText(QString::fromStdString(session_.workField().cell(column, row)));
    Edit3->selectAll();
}

void Tfquadrelo::refuse() {
    QApplication::beep();
    announce(kBusyRefusal);
}

// Leading and trailing blanks of the status line's texts are not heard.
void Tfquadrelo::announce(const std::string& text) {
    const QString said = QString::fromStdString(text).trimmed();
    if (!said.isEmpty()) announcer_->announce(said);
}
