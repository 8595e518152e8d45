#include "app/tfquadrelo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <chrono>

#include "app/accessible_texts.h"
#include "app/announcer.h"
#include "app/board_widget.h"
#include "app/cell_entry_popup.h"
#include "app/main_window_keys.h"
#include "app/print_job.h"
#include "app/status_panel.h"
#include "app/undo_keys.h"
#include "app/window_accessible.h"
#include "app/window_palette.h"
#include "app/window_presses.h"
#include "app/worksheet_dialog.h"
#include "board/spoken_results.h"
#include "board/window_layout.h"
#include "draw/verdana_font.h"

namespace {

const QString kTitle = QStringLiteral("Quadrelo");

constexpr int kMemoTop = 8;
constexpr int kFontPixels = 13;
constexpr int kCheckBoxPixels = 12;
constexpr int kMemoPixels = 15;
// A running search reports every few hundred microseconds; the status line follows at most
// about 30 times a second, which the eye cannot tell from every report.
constexpr qint64 kStatusFrameMs = 33;

QWidget* makePanel(QWidget* parent, const char* name, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

template <typename Control>
Control* makeControl(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                     int fontPixels) {
    auto* control = new Control(caption, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    control->setFont(verdanaFont(fontPixels));
    return control;
}

}  // namespace

class Tfquadrelo::RunningSearch {
public:
    explicit RunningSearch(Tfquadrelo& form) : form_(form), outer_(form.innermostSearch_) {
        form_.innermostSearch_ = this;
        ++form_.searchesRunning_;
        form_.applySearchState();
    }
    ~RunningSearch() {
        form_.innermostSearch_ = outer_;
        --form_.searchesRunning_;
        if (inSteps_) --form_.searchesInSteps_;
        form_.flushStatus();
        form_.applySearchState();
        // The window closes only once no search is left on the stack, from the event loop.
        if (!form_.searchRunning() && form_.closeWhenIdle_)
            QMetaObject::invokeMethod(&form_, &QWidget::close, Qt::QueuedConnection);
    }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;

    // A search is in its steps from its first progress report on (a failed load or check, or a
    // grid without any digit, ends it before that) until an error of its own ends them.
    void setInSteps(bool inSteps) {
        if (inSteps == inSteps_) return;
        inSteps_ = inSteps;
        form_.searchesInSteps_ += inSteps ? 1 : -1;
        form_.applySearchState();
    }

private:
    Tfquadrelo& form_;
    RunningSearch* outer_;
    bool inSteps_ = false;
};

std::uint32_t Tfquadrelo::clockSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The session seeds once as well, so that a window that is never activated (no window manager)
// still makes a fresh task.
Tfquadrelo::Tfquadrelo(SeedSource seedSource) : session_(std::move(seedSource)) {
    installWindowAccessibility();
    setObjectName(QStringLiteral("fquadrelo"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kContentWidth, kContentHeight);
    setFont(verdanaFont(kFontPixels));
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

void Tfquadrelo::createControls() {
    QWidget* f_sudoku = makePanel(this, "f_sudoku", kWhite);
    f_sudoku->setGeometry(rect());
    p1p1 = makePanel(f_sudoku, "p1p1", kLightGray);
    p1p1->setGeometry(f_sudoku->rect());
    Panel13 = makePanel(p1p1, "Panel13", kWhite);
    pb4 = new BoardWidget(session_.taskGrid(), session_.workField(), session_.hintMarking(), Panel13);
    pb4->setObjectName(QStringLiteral("pb4"));
    connect(pb4, &BoardWidget::pressed, this, [this](QPoint position) { pb4MouseDown(position); });
    connect(pb4, &BoardWidget::textTyped, this, [this](const QString& text) { pb4EditCursorCell(&text); });
    connect(pb4, &BoardWidget::editRequested, this, [this] { pb4EditCursorCell(nullptr); });
    connect(pb4, &BoardWidget::clearRequested, this, [this] { pb4ClearCursorCell(); });
    p1p4 = new StatusPanel(Panel13);
    p1p3 = makePanel(Panel13, "p1p3", kLightGray);
    Panel15 = makePanel(p1p3, "Panel15", kWhite);
    Panel14 = makePanel(p1p3, "Panel14", kWhite);
    Panel18 = makePanel(p1p1, "Panel18", kBlack);
    Panel12 = makePanel(p1p1, "Panel12", kWhite);
    Panel1 = makePanel(Panel12, "Panel1", kWhite);
    Memo1 = new QPlainTextEdit(Panel12);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(verdanaFont(kMemoPixels));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    createButtons(Panel14);
    Panel21 = new CellEntryPopup(Panel13);
    Edit3 = Panel21->edit();
    D8 = Panel21->commitButton();
    connect(D8, &QPushButton::clicked, this, [this] { D8Click(); });
}

void Tfquadrelo::createButtons(QWidget* panel) {
    p1d12 = makeControl<QPushButton>(panel, "p1d12", QStringLiteral("Neue Aufgabe"), {-2, 16, 124, 25},
                                     kFontPixels);
    p1cb1 = makeControl<QCheckBox>(panel, "p1cb1", QStringLiteral("Eingabekontrolle"), {144, 20, 137, 17},
                                   kCheckBoxPixels);
    CB1 = makeControl<QCheckBox>(panel, "CB1", QStringLiteral("Hilfe anzeigen"), {288, 20, 121, 17},
                                 kFontPixels);
    Button1 = makeControl<QPushButton>(panel, "Button1", QStringLiteral("Aufgabe drucken"), {-2, 52, 124, 25},
                                       kFontPixels);
    p1d5 = makeControl<QPushButton>(panel, "p1d5", QStringLiteral("Hilfe geben"), {134, 52, 110, 25},
                                    kFontPixels);
    p1d4 = makeControl<QPushButton>(panel, "p1d4", QStringLiteral("Feld ausfüllen"), {253, 52, 110, 25},
                                    kFontPixels);
    p1d3 = makeControl<QPushButton>(panel, "p1d3", QStringLiteral("Problem lösen"), {373, 52, 110, 25},
                                    kFontPixels);
    p1d2 =
        makeControl<QPushButton>(panel, "p1d2", QStringLiteral("Abbruch"), {110, 96, 124, 25}, kFontPixels);
    p1cb1->setChecked(true);
    p1d2->hide();
    p1d2->setEnabled(false);
    for (QPushButton* button : {p1d12, Button1, p1d5, p1d4, p1d3, p1d2})
        button->setAutoDefault(false);
    connect(p1d12, &QPushButton::clicked, this, [this] { p1d12Click(); });
    connect(CB1, &QCheckBox::clicked, this, [this] { pb4Paint(); });
    connect(p1d5, &QPushButton::clicked, this, [this] { p1d5Click(); });
    connect(p1d4, &QPushButton::clicked, this, [this] { p1d4Click(); });
    connect(p1d3, &QPushButton::clicked, this, [this] { p1d3Click(); });
    connect(p1d2, &QPushButton::clicked, this, [this] { p1d2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void Tfquadrelo::applyTabOrder() {
    QWidget* const order[] = {Memo1, pb4, Edit3, D8, p1cb1, p1d3, p1d12, p1d4, p1d5, CB1, Button1, p1d2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The window splits into two halves around the 1-pixel divider; the button area's left margin
// centres the 1024-pixel-wide design of the button rows. Halves round toward zero.
void Tfquadrelo::p1p4Resize() {
    const int width = p1p1->width(), height = p1p1->height();
    const BoardSize board = boardSizeIn(width, height);
    const int left = board.width;
    Panel13->setGeometry(0, 0, left, height);
    const int boardHeight = board.height;
    pb4->setGeometry(0, 0, left, boardHeight);
    p1p4->setGeometry(0, boardHeight, left, kStatusLineHeight);
    p1p3->setGeometry(0, boardHeight + kStatusLineHeight, left, kButtonAreaHeight);
    const int margin = (width - 1024) / 2 + 1;
    Panel15->setGeometry(0, 0, margin, kButtonAreaHeight);
    Panel14->setGeometry(margin, 0, left - margin, kButtonAreaHeight);
    Panel18->setGeometry(left, 0, 1, height);
    Panel12->setGeometry(left + 1, 0, width - left - 1, height);
    Panel1->setGeometry(0, 0, Panel12->width(), kMemoTop);
    Memo1->setGeometry(0, kMemoTop, Panel12->width(), height - kMemoTop);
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
    announce(hint);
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
// announced either way.
void Tfquadrelo::commitEntry(bool announceCell) {
    if (searchRunning()) return;
    closeEntryPopup();
    const EntryResult result =
        session_.commitEntry(selected_.onBoard(), selected_.column - 1, selected_.row - 1,
                             Edit3->text().toStdString(), p1cb1->isChecked(), *this);
    const std::string verdict = result.checked ? spokenRuleCheck(result.check) : std::string();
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
    QStringList lines;
    for (const std::string& line : riddleLines)
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    pb4->setRiddleLines(std::move(riddleLines));
    pb4Paint();
    announce(spokenNewTask(session_.taskGrid()));
}

void Tfquadrelo::p1d5Click() {
    if (searchRunning()) return;
    Panel21->hide();
    const CellGrid before = session_.workField();
    session_.giveCandidates(*this);
    announce(spokenCandidateHint(before, session_.workField()));
}

// The command counts as a search until its reveal, since a task started from the events handled
// after the search would otherwise receive a cell of the old task's solution.
void Tfquadrelo::p1d4Click() {
    Panel21->hide();
    const CellGrid before = session_.workField();
    SearchOutcome outcome;
    {
        RunningSearch untilRevealed(*this);
        outcome = session_.fillOneCell(*this).outcome;
    }
    announceSolverResult(outcome, spokenReveal(before, session_.workField()));
}

void Tfquadrelo::p1d3Click() {
    const CellGrid before = session_.workField();
    const SearchOutcome outcome = session_.solveProblem(*this).outcome;
    announceSolverResult(outcome, spokenSolve(before, session_.workField()));
}

// A finished command says what it wrote, an aborted one what the status line says; the search's
// errors and the no-puzzle case have spoken through their boxes.
void Tfquadrelo::announceSolverResult(SearchOutcome outcome, const std::string& written) {
    if (outcome == SearchOutcome::finished)
        announce(written);
    else if (outcome == SearchOutcome::aborted)
        announce(p1p4->text().toStdString());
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
    const CellGrid before = session_.workField();
    if (session_.undo().empty()) return announce("Nichts rückgängig zu machen");
    pb4Paint();
    announce(spokenUndo(before, session_.workField()));
}

void Tfquadrelo::redoChange() {
    if (searchRunning()) return;
    if (!Panel21->isHidden()) closeEntryPopup();
    const CellGrid before = session_.workField();
    if (session_.redo().empty()) return announce("Nichts zu wiederholen");
    pb4Paint();
    announce(spokenRedo(before, session_.workField()));
}

// Leading and trailing blanks of the status line's texts are not heard.
void Tfquadrelo::announce(const std::string& text) {
    const QString said = QString::fromStdString(text).trimmed();
    if (!said.isEmpty()) announcer_->announce(said);
}

SearchResult Tfquadrelo::runSearch(CellGrid& target, const SearchParams& params) {
    RunningSearch running(*this);
    return search(target, params, *this);
}

void Tfquadrelo::settleAfterSearch() {
    QCoreApplication::processEvents();
}

// While a search runs, nothing may change the grids it will write into. "Abbruch" shows while one
// runs its steps, and not behind a box, where it could not be pressed.
void Tfquadrelo::applySearchState() {
    const bool idle = !searchRunning();
    p1d12->setEnabled(idle);
    p1d5->setEnabled(idle);
    D8->setEnabled(idle);
    const bool abortable = searchesInSteps_ > 0 && boxesOpen_ == 0;
    p1d2->setVisible(abortable);
    p1d2->setEnabled(abortable);
}

void Tfquadrelo::showStatus(std::string_view text) {
    pendingStatus_.assign(text);
    statusPending_ = true;
    if (!searchRunning() || !statusShown_.isValid() || statusShown_.hasExpired(kStatusFrameMs)) flushStatus();
}

void Tfquadrelo::flushStatus() {
    if (!statusPending_) return;
    statusPending_ = false;
    p1p4->setText(QString::fromStdString(pendingStatus_));
    p1p4->repaint();
    statusShown_.start();
}

// For the search, an error of its own is its last act: "Abbruch" has nothing left to stop.
void Tfquadrelo::showError(std::string_view text) {
    if (innermostSearch_) innermostSearch_->setInSteps(false);
    flushStatus();
    showBox(QMessageBox::Critical, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Tfquadrelo::showMessage(std::string_view text) {
    showBox(QMessageBox::NoIcon, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Tfquadrelo::showBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kTitle, text, QMessageBox::Ok, this);
    ++boxesOpen_;
    applySearchState();
    box.exec();
    --boxesOpen_;
    applySearchState();
    takeBackActivation();
}

// The window is active again once a box of its own has closed, with or without a window manager
// to hand the activation back, so every box is followed by a fresh seed.
void Tfquadrelo::takeBackActivation() {
    if (isVisible()) activateWindow();
}

// Called by the search at its progress reports only; the commands handle their own events after
// the search through the application.
void Tfquadrelo::processPendingEvents() {
    if (innermostSearch_) innermostSearch_->setInSteps(true);
    QCoreApplication::processEvents();
}
