#include "app/board_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "app/board_widget.h"
#include "app/cell_entry_popup.h"

namespace {

constexpr int kSide = CellGrid::kSide;

// One cell of the table. Cells have no object of their own: the table makes each once, on
// demand, and the accessibility cache keeps it until the table goes.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCellAccessible(BoardWidget* board, int index)
        : board_(board), column_(index % kSide), row_(index / kSide) {}

    bool isValid() const override { return board_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_); }
    // The entry popup, while it is open over this cell, is the cell's one child.
    QAccessibleInterface* child(int index) const override {
        CellEntryPopup* popup = index == 0 ? entryPopup() : nullptr;
        return popup ? QAccessible::queryAccessibleInterface(popup) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return entryPopup() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        CellEntryPopup* popup = entryPopup();
        return popup && child && child->object() == popup ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && board_ ? board_->spokenName(column_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QRect rect() const override {
        if (!board_) return {};
        const PixelRect outline = BoardGeometry(board_->width(), board_->height()).cellOutline(column_, row_);
        return {board_->mapToGlobal(QPoint(outline.x, outline.y)), QSize(outline.width, outline.height)};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!board_) return state;
        state.focusable = true;
        state.focused = board_->hasFocus() && board_->cursorCell() == SelectedCell{column_ + 1, row_ + 1};
        state.invisible = !board_->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const BoardWidget* board() const { return board_; }

private:
    CellEntryPopup* entryPopup() const { return board_ ? board_->entryPopupOver(column_, row_) : nullptr; }

    QPointer<BoardWidget> board_;
    int column_;
    int row_;
};

// The board: a grouping of 81 cells with a table's interface, whose row and column descriptions
// are the margin labels. Nothing on it can be selected; the cursor is its focus.
//
// Not the role of a table: a screen reader reads a table's whole row whenever the focus changes
// rows (Orca's default "speak full row in GUI tables"), nine cells for every Up or Down. Under a
// grouping the cells keep their role, names and places, which Orca finds through the table
// interface, and each move is heard as the one cell it reaches.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, kBoardRole) {}
    ~BoardAccessible() override {
        for (const QAccessible::Id id : cellIds_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    BoardAccessible(const BoardAccessible&) = delete;
    BoardAccessible& operator=(const BoardAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return CellGrid::kCells; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= CellGrid::kCells) return nullptr;
        QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
        if (id == 0) id = QAccessible::registerAccessibleInterface(new BoardCellAccessible(board(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const BoardCellAccessible*>(child);
        if (!cell || cell->board() != board()) return -1;
        return boardChildIndex(cell->columnIndex(), cell->rowIndex());
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = board()->mapFromGlobal(QPoint(x, y));
        const SelectedCell cell = BoardGeometry(board()->width(), board()->height()).hitTest(at.x(), at.y());
        return cell.onBoard() ? child(boardChildIndex(cell.column - 1, cell.row - 1)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        if (!board()->hasFocus()) return nullptr;
        const SelectedCell cursor = board()->cursorCell();
        return child(boardChildIndex(cursor.column - 1, cursor.row - 1));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const bool inside = row >= 0 && row < kSide && column >= 0 && column < kSide;
        return inside ? child(boardChildIndex(column, row)) : nullptr;
    }
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    QString rowDescription(int row) const override { return QString(QChar(u'A' + row)); }
    int columnCount() const override { return kSide; }
    int rowCount() const override { return kSide; }

    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    BoardWidget* board() const { return static_cast<BoardWidget*>(widget()); }

    mutable std::array<QAccessible::Id, CellGrid::kCells> cellIds_{};
};

// The entry popup, a part of the board cell it was last opened over; before that, of its panel.
class EntryPopupAccessible : public QAccessibleWidget {
public:
    explicit EntryPopupAccessible(CellEntryPopup* popup) : QAccessibleWidget(popup, QAccessible::Grouping) {}

    QAccessibleInterface* parent() const override {
        const auto* popup = static_cast<const CellEntryPopup*>(widget());
        QAccessibleInterface* board =
            popup->board() ? QAccessible::queryAccessibleInterface(popup->board()) : nullptr;
        QAccessibleInterface* cell =
            board && popup->boardColumn() >= 0
                ? board->child(boardChildIndex(popup->boardColumn(), popup->boardRow()))
                : nullptr;
        return cell ? cell : QAccessibleWidget::parent();
    }
};

}  // namespace

QAccessibleInterface* boardAccessibleFactory(const QString& className, QObject* object) {
    if (auto* popup = dynamic_cast<CellEntryPopup*>(object)) return new EntryPopupAccessible(popup);
    auto* board = qobject_cast<BoardWidget*>(object);
    return className == QLatin1String("BoardWidget") && board ? new BoardAccessible(board) : nullptr;
}

void installBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(boardAccessibleFactory);
        return true;
    }();
    (void)installed;
}
