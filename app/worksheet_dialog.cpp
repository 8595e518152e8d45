#include "app/worksheet_dialog.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QVariant>
#include <vector>

#include "app/announcer.h"
#include "cli/whole_number.h"
#include "levels/level_draw.h"
#include "logic/level_bands.h"
#include "logic/techniques.h"
#include "worksheet/sheet_texts.h"

namespace {

const QString kTitle = QStringLiteral("Arbeitsblätter");
const QString kSheetsProgram = QStringLiteral("quadrelo-sheets");
constexpr int kDefaultCount = 28;
// How long the sheets program may take to end after "Abbrechen" before it is killed.
constexpr int kEndAfterTerminateMs = 5000;
// How often the progress bar moves, and how often the progress is spoken, at most.
constexpr qint64 kProgressShownMs = 1000;
constexpr qint64 kProgressSpokenMs = 4000;
enum AnswerKey { noKey, appendedKey, separateKey };

QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

// The choices of "Schwierigkeit": each named band, every band but guessing (the default), guessing
// alone and every level where some task needs guessing; a last entry stands for levels set by hand.
struct LevelChoice {
    QString text;
    LevelRange range;
};

std::vector<LevelChoice> levelChoices() {
    const auto choice = [](const QString& name, int lowest, int highest) {
        const QString levels = lowest == highest
                                   ? QStringLiteral("Stufe %1").arg(lowest)
                                   : QStringLiteral("Stufen %1 bis %2").arg(lowest).arg(highest);
        return LevelChoice{QStringLiteral("%1 (%2)").arg(name, levels), LevelRange{lowest, highest}};
    };
    std::vector<LevelChoice> choices;
    for (const logic::LevelBand& band : logic::namedBands())
        choices.push_back(
            choice(QString::fromUtf8(band.name.data(), static_cast<qsizetype>(band.name.size())), band.lowest,
                   band.highest));
    choices.push_back(choice(QStringLiteral("sehr leicht bis extrem"), 1, logic::kGroupedAIC));
    // Guessing is offered only where some task needs it.
    if (reachable({logic::kGuessing, logic::kGuessing})) {
        choices.push_back(choice(QStringLiteral("nur mit Probieren"), logic::kGuessing, logic::kGuessing));
        choices.push_back(choice(QStringLiteral("alle, auch mit Probieren"), 1, logic::kGuessing));
    }
    return choices;
}

QString levelList() {
    QStringList levels;
    for (const int level : reachableLevels())
        levels << QString::number(level);
    return levels.join(QStringLiteral(", "));
}

QString quoted(const QString& path) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// The program's own words on standard error, without its name in front and the hint to --help.
QString programMessage(const QByteArray& standardError) {
    QStringList lines;
    for (QString line : QString::fromUtf8(standardError).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("Hilfe:"))) continue;
        if (line.startsWith(kSheetsProgram + QStringLiteral(": "))) line.remove(0, kSheetsProgram.size() + 2);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// A spoken text carries no marks a screen reader would read out or pause on.
QString forTheEar(QString text) {
    for (const QChar mark : {u':', u';', u'"', u'\'', u'„', u'“', u'”', u'‚', u'‘', u'’', u'«', u'»'})
        text.replace(mark, QLatin1Char(' '));
    return text.simplified();
}

// The label's text as a name: without its mnemonic's "&" and its colon.
QString nameOf(const QLabel& label) {
    QString name = label.text();
    return name.remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

// The first widget of a row that takes the focus: the field a row's label stands for.
QWidget* firstField(QLayoutItem* item) {
    if (!item) return nullptr;
    if (QWidget* widget = item->widget()) return widget->focusPolicy() != Qt::NoFocus ? widget : nullptr;
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* field = firstField(layout->itemAt(i))) return field;
    return nullptr;
}

// Each control's tooltip is also what a screen reader gives as its description.
void describeByTooltips(QWidget& dialog) {
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (widget->accessibleDescription().isEmpty() && !widget->toolTip().isEmpty())
            widget->setAccessibleDescription(widget->toolTip());
}

// What a screen reader needs of the dialog's fields beyond Qt's own events. A text field reached
// by Tab selects its text before its focus is told; for an empty field that is a caret moved
// before the focus, which Orca takes for the focus itself, saying nothing (the empty text) and then
// not the field either: an empty field takes the focus without selecting. A combo box is heard
// without its choice: the choice is said with its label.
class HeardFields : public QObject {
public:
    HeardFields(QWidget& dialog, std::function<void(const QComboBox&)> sayChoice)
        : QObject(&dialog), sayChoice_(std::move(sayChoice)) {
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
            if (!qobject_cast<QAbstractSpinBox*>(field->parentWidget())) field->installEventFilter(this);
        for (QComboBox* box : dialog.findChildren<QComboBox*>())
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        if (auto* box = qobject_cast<QComboBox*>(watched)) {
            if (QAccessible::isActive()) sayChoice_(*box);
            return false;
        }
        auto* field = qobject_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool selects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::ShortcutFocusReason;
        if (!field || !field->text().isEmpty() || !selects) return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &plain);
        return true;
    }

private:
    std::function<void(const QComboBox&)> sayChoice_;
};

// A field as heard: its name and its value ("Lösungen, als eigene Datei").
QString spokenField(const QComboBox& box) {
    return box.accessibleName() + QStringLiteral(", ") + box.currentText();
}

}  // namespace

WorksheetDialog::WorksheetDialog(std::function<std::uint32_t()> drawSeed, QWidget* parent)
    : QDialog(parent), drawSeed_(std::move(drawSeed)) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    setAccessibleDescription(QStringLiteral("Schreibt Rätsel-Sudokus für eine Klasse in eine PDF-Datei."));

    count_ = spinBox(this, "count", 1, static_cast<int>(kLargestCount), kDefaultCount);
    count_->setToolTip(QStringLiteral("Wie viele Aufgaben der Satz hat, eine Seite je Aufgabe."));
    levelBand_ = new QComboBox(this);
    levelBand_->setObjectName(QStringLiteral("levelBand"));
    for (const LevelChoice& choice : levelChoices())
        levelBand_->addItem(choice.text, QPoint(choice.range.lowest, choice.range.highest));
    levelBand_->addItem(QStringLiteral("eigene Stufen"));
    levelBand_->setToolTip(QStringLiteral(
        "Wie schwer die Aufgaben sind; \"nur mit Probieren\" braucht Raten. Die Stufen darunter stellen "
        "es genauer ein."));
    levelNote_ = new QLabel(this);
    levelNote_->setObjectName(QStringLiteral("levelNote"));
    levelNote_->setWordWrap(true);
    levelNote_->hide();
    lowest_ = spinBox(this, "lowestLevel", 1, logic::kGuessing, 1);
    lowest_->setToolTip(QStringLiteral("Die leichteste Stufe, die vorkommen darf (1 ist die leichteste)."));
    highest_ = spinBox(this, "highestLevel", 1, logic::kGuessing, logic::kGroupedAIC);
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
    connect(browse_, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(newSeed_, &QPushButton::clicked, this, [this] { seed_->setText(QString::number(drawSeed_())); });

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
    showCode();
    describeByTooltips(*this);
    // A screen reader says neither a combo box's choice when it takes the focus nor a new choice
    // made with the arrow keys: the dialog says them.
    announcer_ = new Announcer(this);
    new HeardFields(*this,
                    [this](const QComboBox& box) { announcer_->announce(forTheEar(spokenField(box))); });
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (box->hasFocus()) announcer_->announce(forTheEar(spokenField(*box)));
        });
    count_->setFocus();
}

void nameFieldsByTheirLabels(QFormLayout& form) {
    for (int row = 0; row < form.rowCount(); ++row) {
        QLayoutItem* labelItem = form.itemAt(row, QFormLayout::LabelRole);
        auto* label = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
        QWidget* field = firstField(form.itemAt(row, QFormLayout::FieldRole));
        if (!label || !field) continue;
        if (!label->buddy()) label->setBuddy(field);
        if (field->accessibleName().isEmpty())
            field->setAccessibleName(nameOf(*label));
        else if (label->buddy() == field)
            // A screen reader reads the label in place of the field's own name ("Themen" for the
            // check box "Thema Rechnen"): the label is read as the field's name.
            label->setAccessibleName(field->accessibleName());
    }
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

QString WorksheetDialog::sheetsProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(kSheetsProgram);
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

QStringList WorksheetDialog::sheetArguments(const SheetOptions& options) {
    QStringList arguments{QStringLiteral("--satz"), QString::fromStdString(setCode(options)),
                          QStringLiteral("-o"), QString::fromStdString(options.output)};
    if (options.answers) arguments << QStringLiteral("--answers");
    if (!options.answerFile.empty())
        arguments << QStringLiteral("--loesungen") << QString::fromStdString(options.answerFile);
    if (options.headerBand) arguments << QStringLiteral("--kopf");
    if (!options.title.empty())
        arguments << QStringLiteral("--titel") << QString::fromStdString(options.title);
    if (options.progressLines) arguments << QStringLiteral("--fortschritt");
    return arguments;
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
    if (!replaceExisting(*chosen) || !write(*chosen)) return;
    tellWritten(*chosen);
    QDialog::accept();
}

bool WorksheetDialog::replaceExisting(const SheetOptions& options) {
    QStringList existing;
    for (const std::string& path : {options.output, options.answerFile})
        if (!path.empty() && QFileInfo::exists(QString::fromStdString(path)))
            existing << quoted(QString::fromStdString(path));
    if (existing.isEmpty()) return true;
    const QString question =
        existing.size() == 1
            ? QStringLiteral("%1 existiert bereits. Ersetzen?").arg(existing.front())
            : QStringLiteral("%1 und %2 existieren bereits. Ersetzen?").arg(existing[0], existing[1]);
    QMessageBox box(QMessageBox::Question, kTitle, question, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = box.addButton(QStringLiteral("&Ersetzen"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replace"));
    QPushButton* keep = box.addButton(QStringLiteral("&Nicht ersetzen"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keep"));
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

bool WorksheetDialog::write(const SheetOptions& options) {
    QProcess child;
    child.setProgram(sheetsProgram());
    child.setArguments(sheetArguments(options));
    child.setStandardInputFile(QProcess::nullDevice());

    QProgressDialog progress(QStringLiteral("Die Arbeitsblätter werden geschrieben …"),
                             QStringLiteral("Abbrechen"), 0, 0, this);
    progress.setObjectName(QStringLiteral("progress"));
    progress.setWindowTitle(kTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);

    QEventLoop running;
    bool cancelled = false;
    QElapsedTimer shown, spoken;
    spoken.start();
    QByteArray pending;
    // Lines "k/n" after each page.
    connect(&child, &QProcess::readyReadStandardOutput, &progress, [&] {
        pending += child.readAllStandardOutput();
        int done = -1, total = -1;
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QList<QByteArray> parts = pending.left(end).split('/');
            if (parts.size() != 2) continue;
            done = parts[0].toInt();
            total = parts[1].toInt();
        }
        if (total <= 0 || cancelled) return;
        // Each value the bar shows is an event for a screen reader: at most one a second, and
        // spoken at most every few seconds, so that a long set does not flood it into silence.
        if (!shown.isValid() || shown.hasExpired(kProgressShownMs) || done == total) {
            shown.start();
            progress.setMaximum(total);
            progress.setValue(done);
        }
        if (spoken.hasExpired(kProgressSpokenMs) && done < total) {
            spoken.start();
            announcer_->announce(QStringLiteral("Seite %1 von %2").arg(done).arg(total));
        }
    });
    connect(&progress, &QProgressDialog::canceled, &child, [&] {
        cancelled = true;
        child.terminate();
        QTimer::singleShot(kEndAfterTerminateMs, &child, [&child] { child.kill(); });
    });
    connect(&child, &QProcess::finished, &running, &QEventLoop::quit);
    child.start();
    if (!child.waitForStarted(-1)) {
        QMessageBox::critical(this, kTitle,
                              QStringLiteral("Das Programm %1 fehlt oder lässt sich nicht starten.")
                                  .arg(quoted(child.program())));
        return false;
    }
    progress.setValue(0);
    if (child.state() != QProcess::NotRunning) running.exec();
    progress.reset();
    if (cancelled) return false;
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return true;
    QString message = programMessage(child.readAllStandardError());
    if (message.isEmpty())
        message = QStringLiteral("Das Programm %1 endete unerwartet; es wurde nichts geschrieben.")
                      .arg(quoted(child.program()));
    QMessageBox::critical(this, kTitle, message);
    return false;
}

void WorksheetDialog::tellWritten(const SheetOptions& options) {
    const QString sheet = QString::fromStdString(options.output);
    const QString key = QString::fromStdString(options.answerFile);
    const QFileInfo sheetInfo(sheet);
    QString text = QStringLiteral("Die Arbeitsblätter sind fertig: %1 Aufgaben in %2.")
                       .arg(options.count)
                       .arg(quoted(sheetInfo.absoluteFilePath()));
    QString spoken = QStringLiteral("Arbeitsblätter fertig, %1 Aufgaben in der Datei %2")
                         .arg(options.count)
                         .arg(sheetInfo.fileName());
    if (!key.isEmpty()) {
        const QFileInfo keyInfo(key);
        text += QStringLiteral("\nDie Lösungen stehen in %1.").arg(quoted(keyInfo.absoluteFilePath()));
        spoken += QStringLiteral(", die Lösungen in der Datei %1").arg(keyInfo.fileName());
    } else if (options.answers) {
        text += QStringLiteral("\nDie Lösungen stehen am Ende derselben Datei.");
        spoken += QStringLiteral(", die Lösungen am Ende derselben Datei");
    }
    spoken += QStringLiteral(", im Ordner %1").arg(QDir::toNativeSeparators(sheetInfo.absolutePath()));
    QMessageBox box(QMessageBox::Information, kTitle, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("written"));
    box.exec();
    // Said by the window the dialog goes back to, which takes the focus as the dialog closes.
    Announcer* announcer = parentWidget() ? Announcer::of(*parentWidget()) : nullptr;
    (announcer ? announcer : announcer_)->announce(forTheEar(spoken));
}

QAction* addWorksheetCommand(QWidget& window, QWidget& printButton, std::function<std::uint32_t()> drawSeed) {
    auto* action = new QAction(QStringLiteral("Arbeitsblätter…"), &window);
    action->setObjectName(QStringLiteral("worksheets"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [&window, drawSeed = std::move(drawSeed)] {
        // One dialog for the window's life, so a second set starts from the first one's fields.
        auto* dialog =
            window.findChild<WorksheetDialog*>(QStringLiteral("WorksheetDialog"), Qt::FindDirectChildrenOnly);
        if (!dialog) dialog = new WorksheetDialog(drawSeed, &window);
        dialog->exec();
    });
    window.addAction(action);
    printButton.addAction(action);
    printButton.setContextMenuPolicy(Qt::ActionsContextMenu);
    printButton.setToolTip(
        QStringLiteral("Druckt die Aufgabe auf dem Standarddrucker (Alt+D).\n"
                       "Arbeitsblätter für eine Klasse: Strg+Umschalt+P oder das Kontextmenü."));
    return action;
}
