// The status line `p1p4`: one centred bold line on white between a raised outer and a lowered
// inner bevel.
#pragma once

#include <QLabel>

class StatusPanel : public QLabel {
public:
    explicit StatusPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
