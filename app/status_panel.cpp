#include "app/status_panel.h"

#include <QPainter>

#include "app/bevel.h"
#include "draw/verdana_font.h"

namespace {

constexpr int kCaptionPixels = 15;

}  // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("p1p4"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(verdanaFont(kCaptionPixels, true));
    setContentsMargins(2, 2, 2, 2);
    setAutoFillBackground(true);
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    drawBevel(painter, drawBevel(painter, rect(), BevelKind::raised), BevelKind::lowered);
}
