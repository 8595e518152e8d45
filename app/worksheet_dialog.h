// "Arbeitsblätter…": a class set of worksheets from the window, as quadrelo-sheets makes them. The
// dialog asks for the number of tasks, the levels, the riddles per task, the answer key, a title,
// the seed (drawn as the window draws seeds, and editable, so a set can be made again) and the
// file; it writes with a progress dialog that can be cancelled, which leaves no file behind.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "cli/sheet_options.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

class WorksheetDialog : public QDialog {
public:
    WorksheetDialog(std::uint32_t seed, QWidget* parent);

    // The options as filled in, or nothing with the reason where they cannot be used.
    std::optional<SheetOptions> options(QString* problem = nullptr) const;

    // Where a separate answer key goes: beside the sheet, "-Loesungen" added to its name.
    static QString answerFileFor(const QString& sheet);

    void accept() override;  // writes; stays open where the options or the file fail

private:
    void chooseFile();
    // True when written; false when cancelled or failed (the user has been told why).
    bool write(const SheetOptions& options);

    QSpinBox* count_;
    QSpinBox* lowest_;
    QSpinBox* highest_;
    QSpinBox* riddles_;
    QComboBox* answers_;
    QLineEdit* title_;
    QLineEdit* seed_;
    QLineEdit* file_;
    QPushButton* browse_;
};

// Adds "Arbeitsblätter…" to a window: Ctrl+Shift+P, the context menu of `printButton` (whose
// tooltip names both), each opening the dialog with a seed from `drawSeed`. Returns the command's
// action, for the window to enable.
QAction* addWorksheetCommand(QWidget& window, QWidget& printButton, std::function<std::uint32_t()> drawSeed);
