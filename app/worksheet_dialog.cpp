#include "app/worksheet_dialog.h"

#include <QCheckBox>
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
#include <QPoint>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVariant>
#include <vector>

#include "app/announcer.h"
#include "app/labelled_form.h"
#include "app/level_choices.h"
#include "app/sheets_program.h"
#include "app/worksheet_ear.h"
#include "cli/whole_number.h"
#include "levels/level_draw.h"
#include "logic/level_bands.h"
#include "logic/techniques.h"
#include "worksheet/sheet_texts.h"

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

WorksheetDialog::WorksheetDialog(std::function<std::uint32_t()> drawSeed, QWidget* parent)
    : QDialog(parent), drawSeed_(std::move(drawSeed)) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(kTitle);
    // Named by its title alone: a screen reader says a dialog's description again with every
    // notification from it, before each choice said.
    setAccessibleName(kTitle);
    makeFields();
    layOutFields();
    followFields();
    showCode();
    describeForTheEar(*this);
    announcer_ = new Announcer(this);
    // A screen reader says neither a combo box's choice when it takes the focus nor a new choice
    // made with the arrow keys: the dialog says them.
    new HeardFields(*this, [this](const QComboBox& box) { announcer_->announce(spokenChoice(box)); });
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (box->hasFocus()) announcer_->announce(spokenChoice(*box));
        });
    count_->setFocus();
}

// The fields, with their tooltips for the eye; describeForTheEar gives the ear its own.
void WorksheetDialog::makeFields() {
    count_ = spinBox(this, "count", 1, static_cast<int>(kLargestCount), kDefaultCount);
    count_->setToolTip(QStringLiteral("Wie viele Aufgaben der Satz hat, eine Seite je Aufgabe."));
    levelBand_ = new QComboBox(this);
    levelBand_->setObjectName(QStringLiteral("levelBand"));
    addLevelChoices(*levelBand_);
    levelBand_->setToolTip(QStringLiteral(
        "Wie schwer die Aufgaben sind; \"nur mit Probieren\" braucht Raten. Die Stufen darunter stellen "
        "es genauer ein."));
    levelNote_ = new QLabel(this);
    levelNote_->setObjectName(QStringLiteral("levelNote"));
    levelNote_->setWordWrap(true);
    levelNote_->hide();
    lowest_ = spinBox(this, "lowestLevel", 1, logic::kGuessing, 1);
    lowest_->setToolTip(QStringLiteral("Die leichteste Stufe, die vorkommen darf (1 ist die leichteste)."));
    highest_ = spinBox(this, "highestLevel", 1, logic::kGuessing, logic::kLastRemovingLevel);
    highest_->setToolTip(QStringLiteral("Die schwerste Stufe, die vorkommen darf."));
    riddles_ = spinBox(this, "riddles", 0, kMostRiddles, 0);
    riddles_->setSpecialValueText(QStringLiteral("alle"));
    riddles_->setToolTip(QStringLiteral(
        "Höchstens so viele Vorgaben als Rätsel; die übrigen stehen als Ziffern im Spielfeld."));
    grade_ = spinBox(this, "riddleGrade", 0, kHighestGrade, 0);
    grade_->setSpecialValueText(QStringLiteral("alle Klassen"));
    grade_->setToolTip(QStringLiteral(
        "Nur Rätsel, die eine Klasse dieser Stufe lösen kann; Rechenrätsel für die Klasse füllen auf."));
    for (int t = 0; t < kRiddleTopics; ++t) {
        const QString name = QString::fromUtf8(topicName(static_cast<RiddleTopic>(t)));
        auto* box = new QCheckBox(name, this);
        box->setObjectName(QStringLiteral("topic") + name);
        box->setChecked(true);
        box->setToolTip(QStringLiteral("Rätsel zum Thema %1.").arg(name));
        topics_[static_cast<std::size_t>(t)] = box;
    }
    answers_ = new QComboBox(this);
    answers_->setObjectName(QStringLiteral("answerKey"));
    answers_->addItems(
        {QStringLiteral("keine"), QStringLiteral("angehängt"), QStringLiteral("als eigene Datei")});
    answers_->setCurrentIndex(appendedKey);
    answers_->setToolTip(
        QStringLiteral("Angehängt: am Ende derselben Datei. Als eigene Datei: neben den "
                       "Arbeitsblättern, mit \"-Loesungen\" am Namen."));
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setToolTip(
        QStringLiteral("Überschrift über jeder Aufgabe und auf den Lösungen, etwa die Klasse."));
    seed_ = new QLineEdit(QString::number(drawSeed_()), this);
    seed_->setObjectName(QStringLiteral("seed"));
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed_));
    seed_->setToolTip(
        QStringLiteral("Derselbe Startwert mit denselben Angaben macht dieselben Aufgaben noch einmal."));
    newSeed_ = new QPushButton(QStringLiteral("&Neuer Startwert"), this);
    newSeed_->setObjectName(QStringLiteral("newSeed"));
    newSeed_->setToolTip(QStringLiteral("Zieht einen neuen Startwert: ein anderer Satz von Aufgaben."));
    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("setCode"));
    code_->setToolTip(
        QStringLiteral("Der Code aus der Fußzeile eines Blatts: macht denselben Satz noch einmal. "
                       "Er folgt den Feldern oben; ein eingetippter Code setzt sie."));
    file_ = new QLineEdit(QDir(defaultFolder()).filePath(QStringLiteral("Arbeitsblätter.pdf")), this);
    file_->setObjectName(QStringLiteral("file"));
    file_->setMinimumWidth(file_->fontMetrics().averageCharWidth() * 40);
    file_->setToolTip(QStringLiteral("Die PDF-Datei der Arbeitsblätter."));
    browse_ = new QPushButton(QStringLiteral("D&urchsuchen…"), this);
    browse_->setObjectName(QStringLiteral("browse"));
    browse_->setToolTip(QStringLiteral("Wählt Ordner und Namen der Datei."));
}

void WorksheetDialog::layOutFields() {
    auto* levels = new QHBoxLayout;
    auto* to = new QLabel(QStringLiteral("&bis"), this);
    to->setBuddy(highest_);
    // The label a screen reader reads with its field says what it limits.
    to->setAccessibleName(QStringLiteral("Stufe bis"));
    levels->addWidget(lowest_);
    levels->addWidget(to);
    levels->addWidget(highest_);
    levels->addStretch();
    auto* topicRow = new QHBoxLayout;
    for (QCheckBox* box : topics_)
        topicRow->addWidget(box);
    topicRow->addStretch();
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed_);
    auto* file = new QHBoxLayout;
    file->addWidget(file_, 1);
    file->addWidget(browse_);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Anzahl der Aufgaben:"), count_);
    form->addRow(QStringLiteral("S&chwierigkeit:"), levelBand_);
    form->addRow(QStringLiteral("&Stufe von:"), levels);
    form->addRow(levelNote_);
    highest_->setAccessibleName(QStringLiteral("Stufe bis"));
    form->addRow(QStringLiteral("&Rätsel je Aufgabe:"), riddles_);
    form->addRow(QStringLiteral("Rätsel bis &Klasse:"), grade_);
    form->addRow(QStringLiteral("T&hemen:"), topicRow);
    for (QCheckBox* box : topics_)
        box->setAccessibleName(QStringLiteral("Thema ") + box->text());
    form->addRow(QStringLiteral("Start&wert:"), seedRow);
    form->addRow(QStringLiteral("Sat&z:"), code_);
    form->addRow(QStringLiteral("&Lösungen:"), answers_);
    form->addRow(QStringLiteral("&Titel:"), title_);
    form->addRow(QStringLiteral("&Datei:"), file);
    browse_->setAccessibleName(QStringLiteral("Datei wählen"));
    nameFieldsByTheirLabels(*form);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* make = buttons->addButton(QStringLiteral("&Erstellen"), QDialogButtonBox::AcceptRole);
    make->setObjectName(QStringLiteral("make"));
    make->setDefault(true);
    make->setToolTip(
        QStringLiteral("Schreibt die Arbeitsblätter; fragt vorher, ob eine Datei ersetzt werden soll."));
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WorksheetDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    QWidget* const order[] = {count_,     levelBand_, lowest_,    highest_,   riddles_, grade_,   topics_[0],
                              topics_[1], topics_[2], topics_[3], topics_[4], seed_,    newSeed_, code_,
                              answers_,   title_,     file_,      browse_,    make};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Each field that shapes the set shows in the code at once; a band sets the levels, a typed code
// the fields.
void WorksheetDialog::followFields() {
    connect(browse_, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(newSeed_, &QPushButton::clicked, this, [this] { seed_->setText(QString::number(drawSeed_())); });
    for (QSpinBox* box : {count_, lowest_, highest_, riddles_, grade_})
        connect(box, &QSpinBox::valueChanged, this, [this] { showCode(); });
    for (QCheckBox* box : topics_)
        connect(box, &QCheckBox::toggled, this, [this] { showCode(); });
    connect(seed_, &QLineEdit::textChanged, this, [this] { showCode(); });
    connect(levelBand_, &QComboBox::activated, this, [this](int index) {
        const QVariant range = levelBand_->itemData(index);
        if (!range.isValid()) return;
        const QPoint levels = range.toPoint();
        lowest_->setValue(levels.x());
        highest_->setValue(levels.y());
    });
    connect(code_, &QLineEdit::editingFinished, this, [this] { applyCode(); });
}

// The dialog comes back with its fields as they were, but a screen reader is not to hear the last
// thing it said again as the dialog shows.
void WorksheetDialog::hideEvent(QHideEvent* event) {
    if (announcer_) announcer_->hide();
    QDialog::hideEvent(event);
}

QString WorksheetDialog::answerFileFor(const QString& sheet) {
    const QFileInfo info(sheet);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-Loesungen.pdf"));
}

QString WorksheetDialog::defaultFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

std::optional<SetChoices> WorksheetDialog::setChoices(QString* problem) const {
    const auto refuse = [problem](const QString& why) -> std::optional<SetChoices> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    SetChoices choices;
    const auto seed = parseWholeNumber(seed_->text().toStdString(), 0, kLargestWholeNumber);
    if (!seed) return refuse(QStringLiteral("Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein."));
    choices.seed = *seed;
    choices.count = static_cast<std::uint32_t>(count_->value());
    const LevelRange levels{lowest_->value(), highest_->value()};
    if (levels.lowest > levels.highest)
        return refuse(QStringLiteral("Die erste Stufe ist größer als die zweite."));
    if (levels.lowest > 1 || levels.highest < logic::kGuessing) {
        choices.lowestLevel = levels.lowest;
        choices.highestLevel = levels.highest;
    }
    choices.riddlesPerTask = riddles_->value();
    choices.riddles.highestGrade = grade_->value();
    choices.riddles.topics = TopicSet::none();
    for (int t = 0; t < kRiddleTopics; ++t)
        if (topics_[static_cast<std::size_t>(t)]->isChecked())
            choices.riddles.topics.add(static_cast<RiddleTopic>(t));
    if (choices.riddles.topics.isEmpty()) return refuse(QStringLiteral("Bitte mindestens ein Thema wählen."));
    return choices;
}

void WorksheetDialog::showSetChoices(const SetChoices& choices) {
    followingCode_ = true;
    seed_->setText(QString::number(choices.seed));
    count_->setValue(static_cast<int>(choices.count));
    highest_->setValue(choices.highestLevel == 0 ? logic::kGuessing : choices.highestLevel);
    lowest_->setValue(choices.lowestLevel == 0 ? 1 : choices.lowestLevel);
    riddles_->setValue(choices.riddlesPerTask);
    grade_->setValue(choices.riddles.highestGrade);
    for (int t = 0; t < kRiddleTopics; ++t)
        topics_[static_cast<std::size_t>(t)]->setChecked(
            choices.riddles.topics.contains(static_cast<RiddleTopic>(t)));
    followingCode_ = false;
    showCode();
}

void WorksheetDialog::showLevels() {
    const QPoint levels(lowest_->value(), highest_->value());
    int index = levelBand_->findData(levels);
    if (index < 0) index = levelBand_->count() - 1;
    levelBand_->setCurrentIndex(index);
    const LevelRange range{levels.x(), levels.y()};
    const QString note =
        range.lowest <= range.highest && reachable(range)
            ? QString::fromStdString(fewSudokusNote(range, differentSudokus(range), count_->value()))
            : QString();
    levelNote_->setText(note);
    levelNote_->setAccessibleName(earText(note));
    levelNote_->setVisible(!note.isEmpty());
}

void WorksheetDialog::showCode() {
    showLevels();
    if (followingCode_) return;
    const std::optional<SetChoices> choices = setChoices();
    code_->setText(choices ? QString::fromStdString(setCode(*choices)) : QString());
}

bool WorksheetDialog::applyCode(QString* problem) {
    const QString typed = code_->text().trimmed();
    const std::optional<SetChoices> current = setChoices();
    if (current && typed == QString::fromStdString(setCode(*current))) return true;
    std::string why;
    const std::optional<SetChoices> read = readSetCode(typed.toStdString(), logic::kGuessing, &why);
    if (!read) {
        if (problem) *problem = QString::fromStdString(why);
        return false;
    }
    showSetChoices(*read);
    return true;
}

std::optional<SheetOptions> WorksheetDialog::options(QString* problem) const {
    const auto refuse = [problem](const QString& why) -> std::optional<SheetOptions> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    const std::optional<SetChoices> choices = setChoices(problem);
    if (!choices) return std::nullopt;
    SheetOptions options;
    static_cast<SetChoices&>(options) = *choices;
    const LevelRange levels{choices->lowestLevel, choices->highestLevel};
    if (!reachable(levels))
        return refuse(QStringLiteral("Keine Aufgabe hat eine Stufe von %1 bis %2; es gibt die Stufen %3.")
                          .arg(levels.lowest)
                          .arg(levels.highest)
                          .arg(levelList()));
    options.headerBand = true;
    options.title = title_->text().trimmed().toStdString();
    const QString file = file_->text().trimmed();
    if (file.isEmpty()) return refuse(QStringLiteral("Bitte eine Datei wählen."));
    options.output = QDir::cleanPath(file).toStdString();
    options.answers = answers_->currentIndex() == appendedKey;
    if (answers_->currentIndex() == separateKey) options.answerFile = answerFileFor(file).toStdString();
    options.progressLines = true;
    return options;
}

void WorksheetDialog::chooseFile() {
    // The question before replacing comes once, from this dialog, for the key's file too.
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblätter speichern"),
                                                        file_->text(), QStringLiteral("PDF-Dateien (*.pdf)"),
                                                        nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return;
    file_->setText(chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                       ? chosen
                       : chosen + QStringLiteral(".pdf"));
}

void WorksheetDialog::accept() {
    QString problem;
    if (!applyCode(&problem)) {
        QMessageBox::warning(this, kTitle, problem);
        return;
    }
    const std::optional<SheetOptions> chosen = options(&problem);
    if (!chosen) {
        QMessageBox::warning(this, kTitle, problem);
        return;
    }
    if (!replaceExisting(*chosen) || !runSheetsProgram(*chosen, *this, *announcer_)) return;
    tellWritten(*chosen);
    QDialog::accept();
}

bool WorksheetDialog::replaceExisting(const SheetOptions& options) {
    QStringList existing, heard;
    for (const std::string& path : {options.output, options.answerFile})
        if (!path.empty() && QFileInfo::exists(QString::fromStdString(path))) {
            existing << quotedPath(QString::fromStdString(path));
            heard << spokenFile(QString::fromStdString(path));
        }
    if (existing.isEmpty()) return true;
    const QString question =
        existing.size() == 1
            ? QStringLiteral("%1 existiert bereits. Ersetzen?").arg(existing.front())
            : QStringLiteral("%1 und %2 existieren bereits. Ersetzen?").arg(existing[0], existing[1]);
    QString spoken = heard.join(QStringLiteral(" und ")) +
                     (heard.size() == 1 ? QStringLiteral(" existiert bereits. Ersetzen?")
                                        : QStringLiteral(" existieren bereits. Ersetzen?"));
    spoken[0] = spoken[0].toUpper();
    QMessageBox box(QMessageBox::Question, kTitle, question, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    hearBoxAs(box, spoken);
    QPushButton* replace = box.addButton(QStringLiteral("&Ersetzen"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replace"));
    QPushButton* keep = box.addButton(QStringLiteral("&Nicht ersetzen"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keep"));
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

void WorksheetDialog::tellWritten(const SheetOptions& options) {
    QString text = QStringLiteral("Die Arbeitsblätter sind fertig: %1 Aufgaben in %2.")
                       .arg(options.count)
                       .arg(quotedPath(QFileInfo(QString::fromStdString(options.output)).absoluteFilePath()));
    if (!options.answerFile.empty())
        text +=
            QStringLiteral("\nDie Lösungen stehen in %1.")
                .arg(quotedPath(QFileInfo(QString::fromStdString(options.answerFile)).absoluteFilePath()));
    else if (options.answers)
        text += QStringLiteral("\nDie Lösungen stehen am Ende derselben Datei.");
    QMessageBox box(QMessageBox::Information, kTitle, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("written"));
    // Heard in short: the files and their folder are said in words as the box closes.
    hearBoxAs(box, QStringLiteral("Die Arbeitsblätter sind fertig."));
    box.exec();
    // Said by the window the dialog goes back to, which takes the focus as the dialog closes.
    Announcer* announcer = parentWidget() ? Announcer::of(*parentWidget()) : nullptr;
    (announcer ? announcer : announcer_)->announce(spokenWritten(options));
}
