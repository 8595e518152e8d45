#include "app/worksheet_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <limits>

#include "cli/whole_number.h"
#include "logic/techniques.h"
#include "pdf/sheet_writer.h"
#include "pdf/worksheet_files.h"
#include "worksheet/rated_tasks.h"

namespace {

const QString kTitle = QStringLiteral("Arbeitsblätter");
constexpr int kDefaultCount = 28;
enum AnswerKey { noKey, appendedKey, separateKey };

QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

QString levelList() {
    QStringList levels;
    for (const int level : reachableLevels())
        levels << QString::number(level);
    return levels.join(QStringLiteral(", "));
}

}  // namespace

WorksheetDialog::WorksheetDialog(std::uint32_t seed, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    setAccessibleDescription(QStringLiteral("Schreibt Rätsel-Sudokus für eine Klasse in eine PDF-Datei."));

    count_ = spinBox(this, "count", 1, static_cast<int>(kLargestCount), kDefaultCount);
    lowest_ = spinBox(this, "lowestLevel", 1, logic::kGuessing, 1);
    highest_ = spinBox(this, "highestLevel", 1, logic::kGuessing, logic::kGuessing);
    riddles_ = spinBox(this, "riddles", 0, 81, 0);
    riddles_->setSpecialValueText(QStringLiteral("alle"));
    answers_ = new QComboBox(this);
    answers_->setObjectName(QStringLiteral("answerKey"));
    answers_->addItems(
        {QStringLiteral("keine"), QStringLiteral("angehängt"), QStringLiteral("als eigene Datei")});
    answers_->setCurrentIndex(appendedKey);
    const QString keyNote =
        QStringLiteral("Als eigene Datei: neben den Arbeitsblättern, mit \"-Loesungen\" am Namen.");
    answers_->setToolTip(keyNote);
    answers_->setAccessibleDescription(keyNote);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("title"));
    seed_ = new QLineEdit(QString::number(seed), this);
    seed_->setObjectName(QStringLiteral("seed"));
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed_));
    file_ = new QLineEdit(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("Arbeitsblätter.pdf")),
                          this);
    file_->setObjectName(QStringLiteral("file"));
    file_->setMinimumWidth(file_->fontMetrics().averageCharWidth() * 40);
    browse_ = new QPushButton(QStringLiteral("&Durchsuchen…"), this);
    browse_->setObjectName(QStringLiteral("browse"));
    connect(browse_, &QPushButton::clicked, this, [this] { chooseFile(); });

    auto* levels = new QHBoxLayout;
    auto* to = new QLabel(QStringLiteral("&bis"), this);
    to->setBuddy(highest_);
    levels->addWidget(lowest_);
    levels->addWidget(to);
    levels->addWidget(highest_);
    levels->addStretch();
    auto* file = new QHBoxLayout;
    file->addWidget(file_, 1);
    file->addWidget(browse_);

    auto* form = new QFormLayout;
    // Each label names its field for a screen reader too, and its letter jumps there with Alt.
    const auto row = [&](const QString& label, QWidget* field, QLayout* layout = nullptr) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        QString name = label;
        field->setAccessibleName(name.remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        if (layout)
            form->addRow(text, layout);
        else
            form->addRow(text, field);
    };
    row(QStringLiteral("&Anzahl der Aufgaben:"), count_);
    row(QStringLiteral("&Stufe von:"), lowest_, levels);
    highest_->setAccessibleName(QStringLiteral("Stufe bis"));
    row(QStringLiteral("&Rätsel je Aufgabe:"), riddles_);
    row(QStringLiteral("&Lösungen:"), answers_);
    row(QStringLiteral("&Titel:"), title_);
    row(QStringLiteral("Start&wert:"), seed_);
    row(QStringLiteral("&Datei:"), file_, file);
    browse_->setAccessibleName(QStringLiteral("Datei wählen"));
    riddles_->setAccessibleDescription(
        QStringLiteral("Höchstens so viele Vorgaben als Rätsel; die übrigen "
                       "stehen als Ziffern im Spielfeld. Null heißt alle."));
    seed_->setAccessibleDescription(
        QStringLiteral("Derselbe Startwert mit denselben Angaben macht dieselben Blätter noch einmal."));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* make = buttons->addButton(QStringLiteral("&Erstellen"), QDialogButtonBox::AcceptRole);
    make->setObjectName(QStringLiteral("make"));
    make->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WorksheetDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    QWidget* const order[] = {count_, lowest_, highest_, riddles_, answers_,
                              title_, seed_,   file_,    browse_,  make};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    count_->setFocus();
}

QString WorksheetDialog::answerFileFor(const QString& sheet) {
    const QFileInfo info(sheet);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-Loesungen.pdf"));
}

std::optional<SheetOptions> WorksheetDialog::options(QString* problem) const {
    const auto refuse = [problem](const QString& why) -> std::optional<SheetOptions> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    SheetOptions options;
    const auto seed =
        parseWholeNumber(seed_->text().toStdString(), 0, std::numeric_limits<std::uint32_t>::max());
    if (!seed) return refuse(QStringLiteral("Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein."));
    options.seed = *seed;
    options.count = static_cast<std::uint32_t>(count_->value());
    const LevelRange levels{lowest_->value(), highest_->value()};
    if (levels.lowest > levels.highest)
        return refuse(QStringLiteral("Die erste Stufe ist größer als die zweite."));
    if (!reachable(levels))
        return refuse(QStringLiteral("Keine Aufgabe hat eine Stufe von %1 bis %2; es gibt die Stufen %3.")
                          .arg(levels.lowest)
                          .arg(levels.highest)
                          .arg(levelList()));
    if (levels.lowest > 1 || levels.highest < logic::kGuessing) {
        options.lowestLevel = levels.lowest;
        options.highestLevel = levels.highest;
    }
    options.riddlesPerTask = riddles_->value();
    options.headerBand = true;
    options.title = title_->text().trimmed().toStdString();
    const QString file = file_->text().trimmed();
    if (file.isEmpty()) return refuse(QStringLiteral("Bitte eine Datei wählen."));
    options.output = QDir::cleanPath(file).toStdString();
    options.answers = answers_->currentIndex() == appendedKey;
    if (answers_->currentIndex() == separateKey) options.answerFile = answerFileFor(file).toStdString();
    return options;
}

void WorksheetDialog::chooseFile() {
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblätter speichern"),
                                                        file_->text(), QStringLiteral("PDF-Dateien (*.pdf)"));
    if (chosen.isEmpty()) return;
    file_->setText(chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                       ? chosen
                       : chosen + QStringLiteral(".pdf"));
}

void WorksheetDialog::accept() {
    QString problem;
    const std::optional<SheetOptions> chosen = options(&problem);
    if (!chosen) {
        QMessageBox::warning(this, kTitle, problem);
        return;
    }
    if (write(*chosen)) QDialog::accept();
}

bool WorksheetDialog::write(const SheetOptions& options) {
    const auto pages = static_cast<int>(sheetPageCount(options));
    QProgressDialog progress(QStringLiteral("Die Arbeitsblätter werden geschrieben …"),
                             QStringLiteral("Abbrechen"), 0, pages, this);
    progress.setObjectName(QStringLiteral("progress"));
    progress.setWindowTitle(kTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    const WorksheetFilesEnd end = writeWorksheetFiles(options, [&progress](std::uint64_t done) {
        progress.setValue(static_cast<int>(done));  // a modal progress dialog handles events here
        return !progress.wasCanceled();
    });
    progress.reset();
    switch (end.kind) {
        case WorksheetFilesEnd::written:
            return true;
        case WorksheetFilesEnd::cancelled:
            return false;
        case WorksheetFilesEnd::cannotWrite:
            QMessageBox::critical(
                this, kTitle,
                QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                    .arg(QString::fromStdString(end.path), QString::fromStdString(end.reason)));
            return false;
    }
    return false;
}

QAction* addWorksheetCommand(QWidget& window, QWidget& printButton, std::function<std::uint32_t()> drawSeed) {
    auto* action = new QAction(QStringLiteral("Arbeitsblätter…"), &window);
    action->setObjectName(QStringLiteral("worksheets"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [&window, drawSeed = std::move(drawSeed)] {
        WorksheetDialog dialog(drawSeed(), &window);
        dialog.exec();
    });
    window.addAction(action);
    printButton.addAction(action);
    printButton.setContextMenuPolicy(Qt::ActionsContextMenu);
    printButton.setToolTip(
        QStringLiteral("Druckt die Aufgabe auf dem Standarddrucker.\n"
                       "Arbeitsblätter für eine Klasse: Strg+Umschalt+P oder das Kontextmenü."));
    return action;
}
