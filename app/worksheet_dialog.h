// "Arbeitsblätter…": a class set of worksheets from the window. The dialog asks for the choices
// that shape the set (number of tasks, levels, riddles per task, the seed, and the set code that
// stands for all of them), the answer key, a title and the file; it keeps them while the window
// lives. It asks before it replaces a file and writes by running quadrelo-sheets
// (sheets_program.h); what it gives a screen reader is in worksheet_ear.h.
//
// Shape, for new choices: a field that shapes the set becomes a member of SetChoices
// (worksheet/set_code.h) and is read in setChoices() and shown in showSetChoices(), so it travels
// in the set code to quadrelo-sheets; a field that only changes the page goes into options() and
// sheetArguments() (worksheet/sheet_arguments.h).
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "worksheet/sheet_options.h"

class Announcer;
class QCheckBox;
class QComboBox;
class QLabel;
class QHideEvent;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

class WorksheetDialog : public QDialog {
public:
    // `drawSeed` gives the first seed and a new one on "Neuer Startwert".
    WorksheetDialog(std::function<std::uint32_t()> drawSeed, QWidget* parent);

    // The options as filled in, or nothing with the reason where they cannot be used.
    std::optional<SheetOptions> options(QString* problem = nullptr) const;

    // Where a separate answer key goes: beside the sheet, "-Loesungen" added to its name.
    static QString answerFileFor(const QString& sheet);
    // The folder a new set goes to: the documents folder where there is one, else home.
    static QString defaultFolder();

    void accept() override;  // writes; stays open where the options or the file fail

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void makeFields();
    void layOutFields();
    void followFields();
    std::optional<SetChoices> setChoices(QString* problem = nullptr) const;
    void showSetChoices(const SetChoices& choices);
    void showLevels();                           // the band and the note follow the levels
    void showCode();                             // the code field follows the fields
    bool applyCode(QString* problem = nullptr);  // the fields follow a typed code
    void chooseFile();
    bool replaceExisting(const SheetOptions& options);
    void tellWritten(const SheetOptions& options);

    std::function<std::uint32_t()> drawSeed_;
    QSpinBox* count_;
    QComboBox* levelBand_;  // a named band, or "eigene Stufen" when the levels below are no band
    QLabel* levelNote_;     // says when the levels hold fewer different Sudokus than the set asks
    QSpinBox* lowest_;
    QSpinBox* highest_;
    QSpinBox* riddles_;
    QSpinBox* grade_;                               // riddles up to this Klasse; 0 for all
    std::array<QCheckBox*, kRiddleTopics> topics_;  // in the order of RiddleTopic
    QComboBox* answers_;
    QLineEdit* title_;
    QLineEdit* seed_;
    QPushButton* newSeed_;
    QLineEdit* code_;
    QLineEdit* file_;
    QPushButton* browse_;
    Announcer* announcer_ = nullptr;  // the dialog's own voice, while it is the active window
    bool followingCode_ = false;      // the fields are being set from the code field
};
