// The entry popup `Panel21`: an aqua panel over the board with the edit field `Edit3` and the
// commit button `D8`. The form places, fills, shows, hides and commits it.
#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;

class CellEntryPopup : public QFrame {
public:
    static constexpr int kWidth = 137;
    static constexpr int kHeight = 41;

    explicit CellEntryPopup(QWidget* parent);

    QLineEdit* edit() const { return edit_; }
    QPushButton* commitButton() const { return commit_; }

    // Names the popup for a screen reader after the cell it edits: "Eingabe für B2".
    void setCellLabel(const QString& label);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* edit_;
    QPushButton* commit_;
};
