#include "app/accessible_texts.h"

#include <QWidget>

namespace {

struct ControlText {
    const char* objectName;
    const char* name;  // "" keeps the caption as the name
    const char* description;
};

// clang-format off
constexpr ControlText kControlTexts[] = {
    {"fquadrelo", "Quadrelo",
     "Sudoku-Trainer: die Vorgaben stehen als Rätsel in der Aufgabenliste, ihre Antworten gehören "
     "ins Spielfeld."},
    {"pb4", "Spielfeld", "9 × 9 Felder. F1 nennt die Tasten."},
    {"p1p4", "",
     "Statuszeile: Meldungen der Eingabekontrolle und der Berechnungen."},
    {"Memo1", "Aufgaben",
     "Die Rätsel der Aufgabe, eines je Zeile: Feld, Doppelpunkt und Rätsel. Die Antwort ist die "
     "Ziffer dieses Feldes. Die Liste lässt sich frei bearbeiten."},
    {"p1d12", "Neue Aufgabe",
     "Erzeugt eine neue Aufgabe mit Rätseln zu den Vorgaben und leert das Spielfeld."},
    {"p1cb1", "Eingabekontrolle",
     "Prüft nach jeder Eingabe, ob eine Ziffer in einer Zeile, Spalte oder einem Block doppelt "
     "vorkommt, und meldet es in der Statuszeile."},
    {"CB1", "Hilfe anzeigen",
     "Zeigt in den offenen Feldern die möglichen Ziffern klein an."},
    {"Button1", "Aufgabe drucken",
     "Druckt das Spielfeld und die Aufgabenliste auf dem Standarddrucker."},
    {"p1d5", "Hilfe geben",
     "Trägt in jedes offene Feld die Ziffern ein, die Zeile, Spalte und Block noch zulassen. Strg+T "
     "gibt stattdessen in der Statuszeile einen Tipp zum nächsten Schritt, mit jedem Druck genauer."},
    {"p1d4", "Feld ausfüllen",
     "Löst das Spielfeld und trägt in ein zufällig gewähltes offenes Feld die richtige Ziffer ein. "
     "Erst möglich, wenn alle Vorgaben richtig eingetragen sind."},
    {"p1d3", "Problem lösen",
     "Löst das Spielfeld und trägt die ganze Lösung ein. Erst möglich, wenn alle Vorgaben richtig "
     "eingetragen sind."},
    {"p1d2", "Abbruch",
     "Bricht die laufende Berechnung ab; das Spielfeld bleibt, wie es war."},
    {"Panel21", "Eingabe",
     "Eingabe für das gewählte Feld."},
    {"Edit3", "Feldinhalt",
     "Ziffer, Kandidaten oder leer; Eingabetaste trägt ein."},
    {"D8", "Eintragen",
     "Trägt den Feldinhalt in das gewählte Feld ein, wie auch die Eingabetaste."},
};
// clang-format on

// The hint key has no control of its own; "Hilfe geben", the other help, makes it known.
constexpr const char* kHintControl = "p1d5";
constexpr const char* kHintToolTip =
    "Trägt die möglichen Ziffern in die offenen Felder ein.\n"
    "Strg+T: ein Tipp zum nächsten Schritt in der Statuszeile, mit jedem Druck genauer.";

// Said on request (F1) rather than at every arrival on the board.
constexpr const char* kBoardHelp =
    "Sudoku mit 9 × 9 Feldern, Zeilen A bis I, Spalten 1 bis 9. Ein Klick auf ein Feld öffnet die "
    "Eingabe für dieses Feld. Die Pfeiltasten bewegen die Markierung; eine Ziffer, F2 oder die "
    "Leertaste öffnen die Eingabe für das markierte Feld, Entf leert es. F3 liest das Feld, F4 sein "
    "Rätsel, F5 die Zeile, F6 die Spalte, F7 den Block.";

}  // namespace

QString boardHelpText() {
    return QString::fromUtf8(kBoardHelp);
}

void describeControls(QWidget& form) {
    for (const ControlText& text : kControlTexts) {
        const QString objectName = QString::fromLatin1(text.objectName);
        QWidget* control = form.objectName() == objectName ? &form : form.findChild<QWidget*>(objectName);
        if (!control) qFatal("no control %s to describe", text.objectName);
        control->setAccessibleName(QString::fromUtf8(text.name));
        control->setAccessibleDescription(QString::fromUtf8(text.description));
    }
    form.findChild<QWidget*>(QString::fromLatin1(kHintControl))->setToolTip(QString::fromUtf8(kHintToolTip));
}
