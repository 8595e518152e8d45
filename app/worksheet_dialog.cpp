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
#include <QPoint>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVariant>

#include "app/announcer.h"
#include "app/class_fields.h"
#include "app/labelled_form.h"
#include "app/level_choices.h"
#include "app/own_riddle_file.h"
#include "app/sheets_program.h"
#include "app/worksheet_ear.h"
#include "app/worksheet_result.h"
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
    levelNote_ = makeNote(this, "levelNote");
    lowest_ = spinBox(this, "lowestLevel", 1, logic::kGuessing, 1);
    lowest_->setToolTip(QStringLiteral("Die leichteste Stufe, die vorkommen darf (1 ist die leichteste)."));
    highest_ = spinBox(this, "highestLevel", 1, logic::kGuessing, logic::kLastRemovingLevel);
    highest_->setToolTip(QStringLiteral("Die schwerste Stufe, die vorkommen darf."));
    riddles_ = spinBox(this, "riddles", 0, kMostRiddles, 0);
    riddles_->setSpecialValueText(QStringLiteral("alle"));
    riddles_->setToolTip(QStringLiteral(
        "Höchstens so viele Vorgaben als Rätsel; die übrigen stehen als Ziffern im Spielfeld."));
    grade_ = makeGradeField(this);
    language_ = makeLanguageBox(this);
    own_ = makeOwnRiddleField(this);
    ownBrowse_ = makeOwnRiddleButton(this);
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
    codeNote_ = makeNote(this, "codeNote");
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
    auto* ownFile = new QHBoxLayout;
    ownFile->addWidget(own_, 1);
    ownFile->addWidget(ownBrowse_);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Anzahl der Aufgaben:"), count_);
    form->addRow(QStringLiteral("S&chwierigkeit:"), levelBand_);
    form->addRow(QStringLiteral("&Stufe von:"), levels);
    form->addRow(levelNote_);
    highest_->setAccessibleName(QStringLiteral("Stufe bis"));
    form->addRow(QStringLiteral("&Rätsel je Aufgabe:"), riddles_);
    form->addRow(QStringLiteral("Rätsel für &Klasse:"), grade_);
    form->addRow(QStringLiteral("Zweite &Fremdsprache:"), language_);
    form->addRow(QStringLiteral("E&igene Rätsel:"), ownFile);
    ownBrowse_->setAccessibleName(QStringLiteral("Datei der eigenen Rätsel wählen"));
    form->addRow(QStringLiteral("T&hemen:"), topicRow);
    for (QCheckBox* box : topics_)
        box->setAccessibleName(QStringLiteral("Thema ") + box->text());
    form->addRow(QStringLiteral("Start&wert:"), seedRow);
    form->addRow(QStringLiteral("Sat&z:"), code_);
    form->addRow(codeNote_);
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

    QWidget* const order[] = {count_,     levelBand_, lowest_,    highest_,   riddles_,   grade_,
                              language_,  own_,       ownBrowse_, topics_[0], topics_[1], topics_[2],
                              topics_[3], topics_[4], seed_,      newSeed_,   code_,      answers_,
                              title_,     file_,      browse_,    make};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Each field that shapes the set shows in the code at once; a band sets the levels, a typed code
// the fields.
void WorksheetDialog::followFields() {
    connect(browse_, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(ownBrowse_, &QPushButton::clicked, this,
            [this] { chooseOwnRiddleFile(*own_, QFileInfo(file_->text()).absolutePath()); });
    connect(newSeed_, &QPushButton::clicked, this, [this] { seed_->setText(QString::number(drawSeed_())); });
    for (QSpinBox* box : {count_, lowest_, highest_, riddles_})
        connect(box, &QSpinBox::valueChanged, this, [this, box] {
            levelsByHand_ = levelsByHand_ || ((box == lowest_ || box == highest_) && !settingLevels_);
            showCode();
        });
    connect(grade_, &QLineEdit::textChanged, this, [this] {
        followClass();
        showCode();
    });
    connect(language_, &QComboBox::currentIndexChanged, this, [this] { showCode(); });
    // The code follows the file as it is named, as it follows every other field.
    connect(own_, &QLineEdit::textChanged, this, [this] { showCode(); });
    for (QCheckBox* box : topics_)
        connect(box, &QCheckBox::toggled, this, [this] { showCode(); });
    connect(seed_, &QLineEdit::textChanged, this, [this] { showCode(); });
    connect(levelBand_, &QComboBox::activated, this, [this](int index) {
        const QVariant range = levelBand_->itemData(index);
        if (!range.isValid()) return;
        const QPoint levels = range.toPoint();
        setLevels(levels.x(), levels.y());
        levelsByHand_ = true;
    });
    connect(code_, &QLineEdit::editingFinished, this, [this] {
        QString problem;
        tellCodeProblem(applyCode(&problem) ? QString() : problem);
    });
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
    if (!readGradeField(*grade_, choices.riddles, problem)) return std::nullopt;
    choices.riddles.language = chosenLanguage(*language_);
    choices.riddles.topics = TopicSet::none();
    for (int t = 0; t < kRiddleTopics; ++t)
        if (topics_[static_cast<std::size_t>(t)]->isChecked())
            choices.riddles.topics.add(static_cast<RiddleTopic>(t));
    if (choices.riddles.topics.isEmpty()) return refuse(QStringLiteral("Bitte mindestens ein Thema wählen."));
    QString why;
    choices.riddles.own = ownRiddles(&why);
    if (!why.isEmpty()) return refuse(why);
    if (choices.riddles.own) choices.ownRiddles = choices.riddles.own->fingerprint;
    return choices;
}

void WorksheetDialog::showSetChoices(const SetChoices& choices) {
    followingCode_ = true;
    seed_->setText(QString::number(choices.seed));
    count_->setValue(static_cast<int>(choices.count));
    grade_->setText(gradeText(choices.riddles));
    // A code names its levels: they stay as it says, whatever class comes next.
    levelsByHand_ = true;
    highest_->setValue(choices.highestLevel == 0 ? logic::kGuessing : choices.highestLevel);
    lowest_->setValue(choices.lowestLevel == 0 ? 1 : choices.lowestLevel);
    riddles_->setValue(choices.riddlesPerTask);
    showLanguage(*language_, choices.riddles.language);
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
    showNote(*levelNote_, note);
}

void WorksheetDialog::setLevels(int lowest, int highest) {
    settingLevels_ = true;
    highest_->setValue(highest);
    lowest_->setValue(lowest);
    settingLevels_ = false;
}

void WorksheetDialog::followClass() {
    if (levelsByHand_ || followingCode_) return;
    setLevels(1, defaultHighestLevel(!grade_->text().trimmed().isEmpty()));
}

void WorksheetDialog::showCode() {
    showLevels();
    if (followingCode_) return;
    tellCodeProblem({});
    const std::optional<SetChoices> choices = setChoices();
    code_->setText(choices ? QString::fromStdString(setCode(*choices)) : QString());
}

bool WorksheetDialog::applyCode(QString* problem) {
    const QString typed = code_->text().trimmed();
    const std::optional<SetChoices> current = setChoices();
    // Nothing typed: the fields stand for themselves.
    if (typed.isEmpty() || (current && typed == QString::fromStdString(setCode(*current)))) return true;
    std::string why;
    const std::optional<SetChoices> read = readSetCode(typed.toStdString(), logic::kGuessing, &why);
    if (!read) {
        if (problem) *problem = QString::fromStdString(why);
        return false;
    }
    // The code holds the own riddles' fingerprint only: the riddles come from the same file.
    QString fileProblem;
    const std::shared_ptr<const OwnRiddles> own = ownRiddles(&fileProblem);
    if (const QString mismatch = ownRiddlesMismatch(read->ownRiddles, own.get(), fileProblem);
        !mismatch.isEmpty()) {
        if (problem) *problem = mismatch;
        return false;
    }
    showSetChoices(*read);
    return true;
}

void WorksheetDialog::tellCodeProblem(const QString& problem) {
    showNote(*codeNote_, problem);
}

std::shared_ptr<const OwnRiddles> WorksheetDialog::ownRiddles(QString* problem) const {
    const QString file = own_->text().trimmed();
    return file.isEmpty() ? nullptr : readOwnRiddleFile(file, problem);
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
    options.ownRiddlesFile =
        choices->riddles.own ? QDir::cleanPath(own_->text().trimmed()).toStdString() : std::string();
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
        tellProblem(problem, *this);
        return;
    }
    const std::optional<SheetOptions> chosen = options(&problem);
    if (!chosen) {
        tellProblem(problem, *this);
        return;
    }
    QStringList notes;
    if (!replaceExistingFiles(*chosen, *this) || !runSheetsProgram(*chosen, *this, *announcer_, &notes))
        return;
    tellWritten(*chosen, notes, *this, *announcer_);
    QDialog::accept();
}
