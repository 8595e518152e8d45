// The form's controls and their places: the board's half with the status line and the buttons,
// the divider and the riddle list.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/board_widget.h"
#include "app/cell_entry_popup.h"
#include "app/new_task_menu.h"
#include "app/status_panel.h"
#include "app/tfquadrelo.h"
#include "app/window_palette.h"
#include "draw/verdana_font.h"
#include "layout/window_layout.h"

namespace {

constexpr int kMemoTop = 8;
constexpr int kFontPixels = 13;
constexpr int kCheckBoxPixels = 12;
constexpr int kMemoPixels = 15;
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

void Tfquadrelo::createControls() {
    setFont(verdanaFont(kFontPixels));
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
    pb4->setEntryPopup(Panel21);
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
    // The context menu of "Neue Aufgabe": how hard the next tasks are, and for whom their riddles.
    installNewTaskMenu(
        p1d12, [this](LevelRange range) { session_.setLevelRange(range); },
        [this](int grade) {
            RiddleChoice choice;
            choice.highestGrade = grade;
            session_.setRiddleChoice(choice);
        });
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
