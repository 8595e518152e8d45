#include "app/cell_entry_popup.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <limits>

#include "app/bevel.h"
#include "draw/verdana_font.h"

namespace {

const QColor kAqua(0x00, 0xFF, 0xFF);
constexpr int kEditPixels = 12;
constexpr int kArrowPixels = 16;

}  // namespace

CellEntryPopup::CellEntryPopup(QWidget* parent)
    : QFrame(parent), edit_(new QLineEdit(this)), commit_(new QPushButton(QStringLiteral("↵"), this)) {
    setObjectName(QStringLiteral("Panel21"));
    resize(kWidth, kHeight);
    edit_->setObjectName(QStringLiteral("Edit3"));
    edit_->setGeometry(8, 10, 81, 22);
    edit_->setFont(verdanaFont(kEditPixels));
    // Whatever the player types is accepted, of any length.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    commit_->setObjectName(QStringLiteral("D8"));
    commit_->setGeometry(96, 8, 32, 25);
    commit_->setFont(verdanaFont(kArrowPixels));
    commit_->setAutoDefault(false);
    hide();
}

// The field carries the cell's name and the panel none: a screen reader passes over a panel
// without a name, so opening the popup is heard as "Eingabe für B2, Text" and nothing more.
void CellEntryPopup::setCellLabel(const QString& label) {
    edit_->setAccessibleName(QStringLiteral("Eingabe für ") + label);
}

void CellEntryPopup::setBoardCell(QWidget* board, int column, int row) {
    const bool moved = board != board_ || column != column_ || row != row_;
    board_ = board;
    column_ = column;
    row_ = row;
    if (moved) renewAccessibleObjects();
}

// A screen reader keeps the parent it first learnt for an object, and Qt tells it of no change of
// parent; over a new cell the popup and its parts become new accessible objects, whose parent the
// reader asks afresh: the cell the popup now edits. Otherwise the reader would place the popup in
// the cell it was first opened over, and read a whole row on the way back to the board.
void CellEntryPopup::renewAccessibleObjects() {
    for (QObject* part :
         {static_cast<QObject*>(this), static_cast<QObject*>(edit_), static_cast<QObject*>(commit_)})
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}

void CellEntryPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(drawBevel(painter, rect(), BevelKind::raised), kAqua);
}
