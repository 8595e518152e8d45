// The paint box `pb4`: shows the board as the board painter draws it and reports presses.
#pragma once

#include <QWidget>

#include "app/board_painter.h"

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    BoardWidget(const CellGrid& taskGrid, const CellGrid& workField, QWidget* parent);

    void setShowCandidates(bool show) { showCandidates_ = show; }
    BoardView view() const;

signals:
    // Any mouse button, at the press position in the paint box's pixels.
    void pressed(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const CellGrid& taskGrid_;
    const CellGrid& workField_;
    bool showCandidates_ = false;
    BoardPainter painter_;
};
