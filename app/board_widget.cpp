#include "app/board_widget.h"

#include <QMouseEvent>
#include <QPainter>

BoardWidget::BoardWidget(const CellGrid& taskGrid, const CellGrid& workField, QWidget* parent)
    : QWidget(parent), taskGrid_(taskGrid), workField_(workField) {
    // The painter covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

BoardView BoardWidget::view() const {
    return {taskGrid_, workField_, showCandidates_, width(), height()};
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_.paint(painter, view());
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint());
    event->accept();
}
