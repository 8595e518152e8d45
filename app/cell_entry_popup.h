// The entry popup `Panel21`: an aqua panel over the board with the edit field `Edit3` and the
// commit button `D8`. The form places, fills, shows, hides and commits it.
#pragma once

#include <QFrame>

#include <QPointer>

class QLineEdit;
class QPushButton;

class CellEntryPopup : public QFrame {
public:
    static constexpr int kWidth = 137;
    static constexpr int kHeight = 41;

    explicit CellEntryPopup(QWidget* parent);

    QLineEdit* edit() const { return edit_; }
    QPushButton* commitButton() const { return commit_; }

    // Names the entry field for a screen reader after the cell it edits: "Eingabe für B2".
    void setCellLabel(const QString& label);

    // The board cell the popup edits (column and row 0 to 8): a screen reader finds the popup
    // inside that cell of the board's table, so that leaving it for the cell is no move into the
    // table from outside, which would read the table and the cell's whole row.
    void setBoardCell(QWidget* board, int column, int row);
    QWidget* board() const { return board_; }
    int boardColumn() const { return column_; }
    int boardRow() const { return row_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void renewAccessibleObjects();

    QLineEdit* edit_;
    QPushButton* commit_;
    QPointer<QWidget> board_;
    int column_ = -1;
    int row_ = -1;
};
