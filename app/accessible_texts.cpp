#include "app/accessible_texts.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QWidget>

namespace {

struct ControlText {
    const char* objectName;
    const char* name;  // "" keeps the caption as the name
    const char* description;
    const char* toolTip;   // in full, for the mouse; "" for none
    const char* key = "";  // the command's shortcut key, "" for none
};

// Descriptions of a few words: a screen reader says them at each arrival on the control. The
// tooltips say more.
// clang-format off
constexpr ControlText kControlTexts[] = {
    {"fquadrelo", "Quadrelo", "Sudoku-Trainer mit Rätseln",
     ""},
    {"pb4", "Spielfeld", "9 × 9 Felder. F1 nennt die Tasten.",
     "Pfeiltasten bewegen die Markierung, eine Ziffer, F2 oder die Leertaste öffnen die Eingabe, Entf leert das Feld.\n"
     "F1 nennt die Tasten, F3 liest das Feld, F4 sein Rätsel, F5 die Zeile, F6 die Spalte, F7 den Block, "
     "jeweils mit den offenen Feldern. Umschalt+F5 nennt die offenen Felder des ganzen Spielfelds, "
     "F8 springt zum nächsten offenen Feld, Umschalt+F8 zum vorigen."},
    {"p1p4", "", "Statuszeile der Meldungen",
     ""},
    {"Memo1", "Aufgaben", "Ein Rätsel je Feld, bearbeitbar",
     ""},
    {"p1d12", "Neue Aufgabe", "Neue Rätsel, leeres Spielfeld",
     "Erzeugt eine neue Aufgabe mit Rätseln zu den Vorgaben und leert das Spielfeld. Das Kontextmenü (rechte Maustaste oder Umschalt+F10) wählt, wie schwer die nächsten Aufgaben sind und für welche Klasse ihre Rätsel.", "Alt+N"},
    {"p1cb1", "Eingabekontrolle", "Meldet doppelte Ziffern",
     "Prüft nach jeder Eingabe, ob eine Ziffer in einer Zeile, Spalte oder einem Block doppelt vorkommt, und meldet es in der Statuszeile.", "Alt+K"},
    {"CB1", "Hilfe anzeigen", "Zeigt mögliche Ziffern",
     "Zeigt in den offenen Feldern die möglichen Ziffern klein an.", "Alt+A"},
    {"Button1", "Aufgabe drucken", "Druckt Spielfeld und Rätsel",
     "Druckt das Spielfeld und die Aufgabenliste auf dem Standarddrucker.", "Alt+D"},
    {"p1d5", "Hilfe geben", "Mögliche Ziffern, Strg+T ein Tipp",
     "Trägt die möglichen Ziffern in die offenen Felder ein.\n"
     "Strg+T: ein Tipp zum nächsten Schritt in der Statuszeile, mit jedem Druck genauer.", "Alt+G"},
    {"p1d4", "Feld ausfüllen", "Ein Feld der Lösung",
     "Löst das Spielfeld und trägt in ein zufällig gewähltes offenes Feld die richtige Ziffer ein. Erst möglich, wenn alle Vorgaben richtig eingetragen sind.", "Alt+F"},
    {"p1d3", "Problem lösen", "Die ganze Lösung",
     "Löst das Spielfeld und trägt die ganze Lösung ein. Erst möglich, wenn alle Vorgaben richtig eingetragen sind.", "Alt+L"},
    {"p1d2", "Abbruch", "Beendet die Berechnung",
     "Bricht die laufende Berechnung ab; das Spielfeld bleibt, wie es war.", "Alt+B"},
    // The popup brief: the panel unnamed (a screen reader passes over it), the field named after its
    // cell when it opens, neither described; each digit typed is heard alone.
    {"Panel21", "", "",
     ""},
    {"Edit3", "Feldinhalt", "",
     ""},
    {"D8", "Eintragen", "Wie die Eingabetaste",
     "Trägt den Feldinhalt in das gewählte Feld ein, wie auch die Eingabetaste."},
};
// clang-format on

// Said on request (F1) rather than at every arrival on the board.
constexpr const char* kBoardHelp =
    "Sudoku mit 9 × 9 Feldern, Zeilen A bis I, Spalten 1 bis 9. Ein Klick auf ein Feld öffnet die "
    "Eingabe für dieses Feld. Die Pfeiltasten bewegen die Markierung. Eine Ziffer, F2 oder die "
    "Leertaste öffnen die Eingabe für das markierte Feld, Entf leert es. F3 liest das Feld, F4 sein "
    "Rätsel, F5 die Zeile, F6 die Spalte, F7 den Block, jeweils mit den offenen Feldern und wo eine "
    "Ziffer doppelt steht. Umschalt+F5 nennt die offenen Felder des ganzen Spielfelds Zeile für Zeile. "
    "F8 springt zum nächsten offenen Feld, Umschalt+F8 zum vorigen. Die Schalter haben Tasten, Alt+N "
    "Neue Aufgabe, Alt+K Eingabekontrolle, Alt+A Hilfe anzeigen, Alt+D Aufgabe drucken, Alt+G Hilfe "
    "geben, Alt+F Feld ausfüllen, Alt+L Problem lösen, Alt+B Abbruch, Strg+T ein Tipp, Strg+Z und "
    "Strg+Y Rückgängig und Wiederholen. Umschalt+F10 oder die Menütaste öffnen auf Neue Aufgabe und "
    "Aufgabe drucken deren Menü.";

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
        QString toolTip = QString::fromUtf8(text.toolTip);
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && *text.key) {
            // A shortcut, not a mnemonic: the caption stays as it is, and a screen reader names the key.
            button->setShortcut(QKeySequence(QString::fromLatin1(text.key)));
            toolTip += QStringLiteral(" (") + QString::fromLatin1(text.key) + QLatin1Char(')');
        }
        control->setToolTip(toolTip);
    }
}
