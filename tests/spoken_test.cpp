// What a screen reader is given to say: riddles for the ear, rows, columns and blocks summed up,
// and the short announcements after each command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "grid/cell_index.h"
#include "grid/german_numbers.h"
#include "grid/grid_line.h"
#include "logic/techniques.h"
#include "speech/ear_text.h"
#include "speech/spoken_results.h"
#include "speech/spoken_riddle.h"
#include "speech/spoken_units.h"
#include "task/catalogue.h"
#include "task/made_riddles.h"

namespace {

constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Gives all cells the same text. The tests pass "123456789" for a board nobody has touched, where
// each cell still has its nine candidates, and "" for a blank one.
CellGrid filledWith(const std::string& text) {
    CellGrid grid;
    for (int i = 0; i < CellGrid::kCells; ++i)
        grid.setAt(i, text);
    return grid;
}

}  // namespace

// Riddles of the catalogue and of the generator, each showing one sign a synthesizer would skip
// or misread.
TEST(SpokenRiddle, SpellsOutTheSignsInGerman) {
    // The pairs are compared as exact text, commas included, since a comma is the pause that the
    // listener hears. Several pairs differ by context alone. "1/11" without blanks is a fraction
    // in words, while "12 / 30" is a division. "..." is a gap in "12 - ... = 7", but "und so
    // weiter" where a sum without an equals sign runs on. The end of an absolute value is spoken
    // just when something follows it, so "|7 - 9|" has none and "|24 - 32| + 1" does.
    struct Case {
        const char* riddle;
        const char* spoken;
    } const cases[] = {
        {"35 - 3² - 5²", "35 minus 3 hoch 2 minus 5 hoch 2"},
        {"3³ - 5²", "3 hoch 3 minus 5 hoch 2"},
        {"|24 - 32| + 1", "Betrag von 24 minus 32, Ende Betrag, plus 1"},
        {"||9 - 16| -2|", "Betrag von Betrag von 9 minus 16, Ende Betrag, minus 2"},
        {"|7 - 9|", "Betrag von 7 minus 9"},
        {"|5 + (-3) · 4|", "Betrag von 5 plus Klammer auf minus 3 Klammer zu mal 4"},
        {"Kotangens von PI/4", "Kotangens von Pi geteilt durch 4"},
        {"Erste Dezimalziffer von Pi", "Erste Dezimalziffer von Pi"},
        {"Radius des Kreises mit einem Umfang 6 PI", "Radius des Kreises mit einem Umfang 6 Pi"},
        {"Zweite Dezimalstelle von Wurzel aus 2", "Zweite Dezimalstelle von Wurzel aus 2"},
        {"345 : 69", "345 geteilt durch 69"},
        {"Zähler des vollständig gekürzten Bruchs 12 / 30",
         "Zähler des vollständig gekürzten Bruchs 12 geteilt durch 30"},
        {"Nenner von 1/3 : 3/7", "Nenner von ein Drittel geteilt durch drei Siebtel"},
        {"Nenner von 2/3 - 13/24", "Nenner von zwei Drittel minus dreizehn Vierundzwanzigstel"},
        {"(7/5) / (7/40)",
         "Klammer auf sieben Fünftel Klammer zu geteilt durch Klammer auf sieben Vierzigstel Klammer zu"},
        {"3 (1/1 + 1/2)", "3 Klammer auf ein Ganzes plus ein Halb Klammer zu"},
        {"Periodenlänge des Bruchs 1/11", "Periodenlänge des Bruchs ein Elftel"},
        {"Zähler von 2/5 - 1/3, gekürzt", "Zähler von zwei Fünftel minus ein Drittel, gekürzt"},
        {"Zähler von 8 · (5/6 - 3/4), gekürzt",
         "Zähler von 8 mal Klammer auf fünf Sechstel minus drei Viertel Klammer zu, gekürzt"},
        {"Ergebnis von (a - b) / (ab)",
         "Ergebnis von Klammer auf a minus b Klammer zu geteilt durch Klammer auf a mal b Klammer zu"},
        {"Ergebnis von ((a+b)² - a² - b²) / (ab)",
         "Ergebnis von Klammer auf Klammer auf a plus b Klammer zu hoch 2 minus a hoch 2 minus b hoch 2 "
         "Klammer zu "
         "geteilt durch Klammer auf a mal b Klammer zu"},
        {"Ergebnis von (xyz) - 1 (gekürzt)",
         "Ergebnis von Klammer auf x mal y mal z Klammer zu minus 1, gekürzt"},
        {"1 / (2x - 2)", "1 geteilt durch Klammer auf 2 x minus 2 Klammer zu"},
        {"512 - 507", "512 minus 507"},
        {"Ziffer, auf die 7^8 endet", "Ziffer, auf die 7 hoch 8 endet"},
        {"Erste Ziffer von 5!", "Erste Ziffer von 5 Fakultät"},
        {"7! / 1008", "7 Fakultät geteilt durch 1008"},
        {"Die Null sagt zur ...: „Schöner Gürtel!“", "Die Null sagt zur Lücke, Schöner Gürtel"},
        {"„Die ... Raben“ (Märchen der Brüder Grimm)", "Die Lücke Raben, Märchen der Brüder Grimm"},
        {"3! („3 Fakultät“)", "3 Fakultät, 3 Fakultät"},
        {"Zähler von 1/8 : 11/72 (gekürzt)",
         "Zähler von ein Achtel geteilt durch elf Zweiundsiebzigstel, gekürzt"},
        {"(Kubikwurzel von 2) hoch 9", "Klammer auf Kubikwurzel von 2 Klammer zu hoch 9"},
        {"Anzahl der ganzen Zahlen im Intervall [-2; 5]",
         "Anzahl der ganzen Zahlen im Intervall von minus 2 bis 5, Grenzen eingeschlossen"},
        {"als Dualzahl 1001", "als Dualzahl eins null null eins"},
        {"Zahl, die 100 im Dualsystem lautet", "Zahl, die eins null null im Dualsystem lautet"},
        {"im Dualsystem 10000 : 100", "im Dualsystem eins null null null null geteilt durch eins null null"},
        {"im Ternärsystem 22", "im Ternärsystem zwei zwei"},
        {"auf Englisch „one“", "auf Englisch wann, buchstabiert O N E"},
        {"auf Latein „quinque“", "auf Latein kwinkwe, buchstabiert Q U I N Q U E"},
        {"auf Französisch „deux“", "auf Französisch dö, buchstabiert D E U X"},
        {"auf Klingonisch „wa’“", "auf Klingonisch buchstabiert W A"},
        {"Ergebnis von LX : XII", "Römische Zeichen, Ergebnis von L X geteilt durch X I I"},
        {"(C - L - X) : V - I",
         "Römische Zeichen, Klammer auf C minus L minus X Klammer zu geteilt durch V minus I"},
        {"als römische Zahl ist es IX", "als römische Zahl ist es I X"},
        {"Ergebnis von MCMXC - MCMLXXXIX",
         "Römische Zeichen, Ergebnis von M C M X C minus M C M L X X X I X"},
        {"IIII, VX und Mio sind keine", "IIII, VX und Mio sind keine"},
        {"Kotangens von PI/4 und 3D", "Kotangens von Pi geteilt durch 4 und 3D"},
        {"Unendlich um 90° gedreht",
         "Das Zeichen für Unendlich, zwei nebeneinander liegende Schleifen, um 90 Grad gedreht"},
        {"Rest bei 83 : 13", "Rest bei 83 geteilt durch 13"},
        {"2 cos 60°", "2 mal Kosinus von 60 Grad"},
        {"2 · sin 30°", "2 mal Sinus von 30 Grad"},
        {"sin² x + cos² x", "Sinus Quadrat von x plus Kosinus Quadrat von x"},
        {"8 tan 45°", "8 mal Tangens von 45 Grad"},
        {"Kotangens von 45°", "Kotangens von 45 Grad"},
        {"Lösung von 3x + 18 = 21", "Lösung von 3 x plus 18 gleich 21"},
        {"Nullstelle von y = -6x + 30", "Nullstelle von y gleich minus 6 x plus 30"},
        {"Seite eines Quadrats mit 25 cm² Fläche", "Seite eines Quadrats mit 25 Quadratzentimeter Fläche"},
        {"Würfel mit 8 m³ und 1 km² und 9 cm", "Würfel mit 8 Kubikmeter und 1 Quadratkilometer und 9 cm"},
        {"... + 2 = 3", "Lücke plus 2 gleich 3"},
        {"12 - ... = 7", "12 minus Lücke gleich 7"},
        {"7 · ... = 35", "7 mal Lücke gleich 35"},
        {"12 + ... = 20", "12 plus Lücke gleich 20"},
        {"0,2 + 0,8", "0 Komma 2 plus 0 Komma 8"},
        {"Nullstelle von y = -x + 2", "Nullstelle von y gleich minus x plus 2"},
        {"(x²-2xy+y²) / (2x-2y) mit x = 6 und y = 2",
         "Klammer auf x hoch 2 minus 2 x y plus y hoch 2 Klammer zu geteilt durch Klammer auf 2 x minus 2 y "
         "Klammer zu mit x gleich 6 und y gleich 2"},
        {"Zinsen bei 1,5 % Zinssatz und 200 Grundwert",
         "Zinsen bei 1 Komma 5 Prozent Zinssatz und 200 Grundwert"},
        {"0,9 + 0,09 + ...", "0 Komma 9 plus 0 Komma 0 9 plus und so weiter"},
        {"(1 + 2 + 3 + ... + 10) : 11",
         "Klammer auf 1 plus 2 plus 3 plus und so weiter plus 10 Klammer zu geteilt durch 11"},
        {"Die Oktave ist die ... Stufe der Tonleiter", "Die Oktave ist die Lücke Stufe der Tonleiter"},
        {"Größte einstellige Fibonacci-Zahl", "Größte einstellige Fibonacci-Zahl"},
        {"  1/2  +  1/3 ", "ein Halb plus ein Drittel"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.riddle);
        EXPECT_EQ(spokenRiddle(c.riddle), c.spoken);
    }
}

TEST(SpokenRiddle, RiddleOfACellComesFromItsLine) {
    // The list mixes a heading, two real cells and "B11", which begins like B1 but names no cell.
    // A lookup has to pick its line by the whole label.
    const std::vector<std::string> lines{"Aufgaben", "A2 : 3³ - 5²", "B1 : |7 - 9|", "B11 : no cell"};
    // The column comes before the row, both counted from 0: (1, 0) is A2 and (0, 1) is B1.
    EXPECT_EQ(riddleOfCell(lines, 1, 0), "3³ - 5²");
    EXPECT_EQ(riddleOfCell(lines, 0, 1), "|7 - 9|");
    EXPECT_EQ(riddleOfCell(lines, 0, 0), std::nullopt) << "A1 hides no riddle";
    EXPECT_EQ(riddleOfCell({}, 0, 1), std::nullopt);
}

// The riddle list as a screen reader reads it: each line's riddle for the ear after its cell.
TEST(SpokenRiddle, ReadsTheRiddleListLineByLine) {
    EXPECT_EQ(spokenRiddleLine("B2 : 3³ - 5²"), "B2, 3 hoch 3 minus 5 hoch 2");
    EXPECT_EQ(spokenRiddleLine("I9 : als römische Zahl ist es IX"), "I9, als römische Zahl ist es I X");
    EXPECT_EQ(spokenRiddleLine("Aufgaben"), "Aufgaben");
    EXPECT_EQ(spokenRiddleLine("Notiz: „5“ passt"), "Notiz, 5 passt") << "a line the player typed";
    // Rows end at I, so J1 is no cell. The line is still read out, with its colon turned into a
    // pause like that of a typed note.
    EXPECT_EQ(spokenRiddleLine("J1 : x"), "J1, x");
    EXPECT_EQ(spokenRiddleLine(""), "");
}

// Indices count from 0, while the spoken names start at A or 1. boxOf() takes the column first, so
// (8, 0) is the top right block 2 and (0, 8) the bottom left block 6.
TEST(SpokenUnits, NamesRowsColumnsAndBlocks) {
    EXPECT_EQ(rowName(0), "Zeile A");
    EXPECT_EQ(rowName(8), "Zeile I");
    EXPECT_EQ(columnName(0), "Spalte 1");
    EXPECT_EQ(blockName(4), "Block 5");
    EXPECT_EQ(boxOf(0, 0), 0);
    EXPECT_EQ(boxOf(8, 0), 2) << "blocks count along the top row first";
    EXPECT_EQ(boxOf(0, 8), 6);
    EXPECT_EQ(boxOf(4, 5), 4);
}

TEST(SpokenUnits, SaysPlacedMissingOpenAndDoubleDigits) {
    CellGrid work = filledWith("123456789");  // untouched: nothing placed, all open
    work.setCell(0, 0, "5");
    work.setCell(3, 0, "7");
    work.setCell(8, 0, "5");
    work.setCell(1, 1, "1");
    work.setCell(2, 2, "x");   // an entry that is no digit is neither placed nor open
    work.setCell(0, 4, "35");  // candidates are open, not placed
    // Row D becomes 2 2 4 2 4 in D1 to D5, so two digits are double at once and one of them sits
    // in three cells.
    for (const auto& [column, digit] : {std::pair{0, "2"}, {1, "2"}, {2, "4"}, {3, "2"}, {4, "4"}})
        work.setCell(column, 3, digit);
    CellGrid solved = parseGridLine(kSolved).value();
    // The copy has to be taken before I5 is cleared on the next line, so that one board stays
    // complete and the other lacks a single 8.
    const CellGrid full = solved;
    solved.setCell(4, 8, "");
    struct Case {
        const char* name;
        // A reference, not a copy, so the boards must outlive the table and must not change once
        // it is built. In the first board block 1 holds 5 in A1, 1 in B2 and "x" in C3. Its
        // summary names 1 and 5 as placed and leaves C3 out of the open cells.
        const CellGrid& work;
        UnitKind kind;
        int index;
        const char* spoken;
    } const cases[] = {
        {"a row with a double", work, UnitKind::row, 0,
         "Zeile A, gesetzt 5 7, fehlen 1 2 3 4 6 8 9, offen A2, A3, A5, A6, A7 und A8, doppelt 5 in A1 und "
         "A9"},
        {"two digits twice, one of them three times", work, UnitKind::row, 3,
         "Zeile D, gesetzt 2 4, fehlen 1 3 5 6 7 8 9, offen D6, D7, D8 und D9, doppelt 2 in D1, D2 und D4, "
         "4 in D3 und D5"},
        {"a column", work, UnitKind::column, 0,
         "Spalte 1, gesetzt 2 5, fehlen 1 3 4 6 7 8 9, offen B1, C1, E1, F1, G1, H1 und I1"},
        {"a block", work, UnitKind::block, 0,
         "Block 1, gesetzt 1 5, fehlen 2 3 4 6 7 8 9, offen A2, A3, B1, B3, C1 und C2"},
        {"an empty block", work, UnitKind::block, 8, "Block 9, nichts gesetzt"},
        {"one open cell", solved, UnitKind::row, 8, "Zeile I, gesetzt 1 2 3 4 5 6 7 9, fehlen 8, offen I5"},
        {"a full row", full, UnitKind::row, 8, "Zeile I, gesetzt 1 2 3 4 5 6 7 8 9, vollständig"},
        {"the last block", full, UnitKind::block, 8, "Block 9, gesetzt 1 2 3 4 5 6 7 8 9, vollständig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spokenUnit(c.work, c.kind, c.index), c.spoken);
        // The exact texts above could themselves contain a sign that a voice stumbles over, so
        // each summary must also pass the general check.
        EXPECT_TRUE(isFitForTheEar(spokenUnit(c.work, c.kind, c.index)));
    }
}

// A cell counts as open whether it is blank or holds candidates. The board "some" has four blank
// cells and nine with candidates in row E, which makes the 13 announced. A row that is open from
// end to end is named as a whole instead of cell by cell.
TEST(SpokenUnits, SaysTheBoardsOpenCellsByRows) {
    const CellGrid full = parseGridLine(kSolved).value();
    CellGrid some = full;
    for (const char* label : {"A3", "A7", "A9", "C1"})
        some.setAt((label[0] - 'A') * 9 + label[1] - '1', "");
    // The middle cell keeps all nine candidates and the others two, so the row mixes untouched
    // cells with ones the player has narrowed down.
    for (int column = 0; column < 9; ++column)
        some.setCell(column, 4, column == 4 ? "123456789" : "12");
    CellGrid one = full;
    // I9 is overwritten and then blanked. It must count as open like any other blank cell, and a
    // count of one takes the singular "1 Feld".
    one.setCell(8, 8, "4");
    one.setCell(8, 8, "");
    EXPECT_EQ(spokenOpenCells(full), "Kein Feld offen");
    EXPECT_EQ(spokenOpenCells(one), "1 Feld offen. I9.");
    EXPECT_EQ(spokenOpenCells(some), "13 Felder offen. A3, A7 und A9. C1. Zeile E ganz offen.");
    EXPECT_TRUE(isFitForTheEar(spokenOpenCells(filledWith(""))));
}

// German puts "und" before the last item without a comma, so the comma first appears with three
// items. An empty list gives empty text, not a stray "und".
TEST(SpokenUnits, ListsAsGermanDoes) {
    EXPECT_EQ(spokenList({}), "");
    EXPECT_EQ(spokenList({"A3"}), "A3");
    EXPECT_EQ(spokenList({"A3", "A7"}), "A3 und A7");
    EXPECT_EQ(spokenList({"A3", "A7", "A9"}), "A3, A7 und A9");
}

TEST(SpokenResults, AnnouncesWhatACommandChanged) {
    // The untouched board is the state before each command. Its cells hold all nine candidates,
    // yet are announced as "leer", just like the blank cell in "cleared".
    const CellGrid fresh = filledWith("123456789");
    CellGrid entered = fresh;
    entered.setCell(1, 1, "5");
    CellGrid candidates = fresh;
    candidates.setCell(1, 1, "125");
    CellGrid cleared = entered;
    cleared.setCell(1, 1, "");
    // Differs from the untouched board in B2 and C7, which is few enough for the cells to be
    // named. A solved board differs in all 81 and is announced as a count.
    CellGrid two = entered;
    two.setCell(6, 2, "7");
    const CellGrid solved = parseGridLine(kSolved).value();
    // For undo and redo the second board passed to differingCells() is the one after the command,
    // and the same board is passed again to be read out. Undoing an entry therefore goes from
    // "entered" to "fresh" and says "B2 leer". For a new task the numbers after the board are the
    // level and the school class, and 0 leaves that part unsaid. A technique's name takes the
    // place of the level: 13 with "XY-Wing" mentions no level at all.
    struct Case {
        const char* name;
        // An owning string, because the calls in the table return temporaries that are gone once
        // the table is built. A plain pointer into them would dangle by the time the loop
        // compares.
        std::string spoken;
        const char* expected;
    } const cases[] = {
        {"a committed entry", spokenCellResult(entered, 1, 1), "B2 5"},
        {"committed candidates", spokenCellResult(candidates, 1, 1), "B2 Kandidaten 1 2 5"},
        {"a cleared cell", spokenCellResult(cleared, 1, 1), "B2 leer"},
        {"an untouched cell", spokenCellResult(fresh, 1, 1), "B2 leer"},
        {"undo of an entry", spokenUndo(differingCells(entered, fresh), fresh), "Rückgängig, B2 leer"},
        {"redo of an entry", spokenRedo(differingCells(fresh, entered), entered), "Wiederholen, B2 5"},
        {"cells row by row", spokenRedo(differingCells(fresh, two), two), "Wiederholen, B2 5, C7 7"},
        {"many cells as a count", spokenSolve(differingCells(fresh, solved), solved),
         "Problem lösen, 81 Felder"},
        {"a reveal", spokenReveal(differingCells(fresh, entered), entered), "Feld ausfüllen, B2 5"},
        {"a hint that changed nothing", spokenCandidateHint(differingCells(fresh, fresh), fresh),
         "Hilfe geben, nichts geändert"},
        {"a new task", spokenNewTask(solved), "Neue Aufgabe, 81 Rätsel"},
        {"a task without givens", spokenNewTask(CellGrid()), "Neue Aufgabe, 0 Rätsel"},
        {"a task of a chosen level", spokenNewTask(solved, 7), "Neue Aufgabe, mittel, 81 Rätsel"},
        {"a task that needs guessing", spokenNewTask(solved, logic::kGuessing),
         "Neue Aufgabe, nur mit Probieren, 81 Rätsel"},
        {"riddles for a class", spokenNewTask(solved, 0, 5), "Neue Aufgabe, Rätsel bis Klasse 5, 81 Rätsel"},
        {"a level and a class", spokenNewTask(solved, 7, 13),
         "Neue Aufgabe, mittel, Rätsel bis Klasse 13, 81 Rätsel"},
        {"a technique practised, not its band", spokenNewTask(solved, 13, 0, "XY-Wing"),
         "Neue Aufgabe, XY-Wing üben, 81 Rätsel"},
        {"a technique and a class", spokenNewTask(solved, 2, 4, "versteckter Einer im Block"),
         "Neue Aufgabe, versteckter Einer im Block üben, Rätsel bis Klasse 4, 81 Rätsel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.spoken, c.expected);
    }
}

TEST(SpokenResults, RuleCheckNamesTheConflictsPlace) {
    // Two 8s on an otherwise blank board, in A3 and A8. They share row A but no column or block,
    // so exactly one conflict is to be named. An incomplete board does not hold the message back.
    CellGrid work;
    work.setCell(2, 0, "8");
    work.setCell(7, 0, "8");
    EXPECT_EQ(spokenRuleCheck(checkRules(work)),
              "Fehlerhafte Zahl im Arbeitsfeld! 8 doppelt in Zeile A, A3 und A8");
    const CellGrid solved = parseGridLine(kSolved).value();
    // Congratulations need a complete board without conflicts. The blank board below has no
    // conflict either, but must stay silent.
    EXPECT_EQ(spokenRuleCheck(checkRules(solved)), "Gratulation! Sie haben das Sudoku-Rätsel gelöst!");
    EXPECT_EQ(spokenRuleCheck(checkRules(CellGrid())), "") << "an open board leaves the status line empty";
}

TEST(EarText, TurnsSpeltSignsIntoPauses) {
    // What becomes of a colon depends on its neighbours. After a word it turns into a comma,
    // between the digits of "12:30" into a blank, and at the end of the text it disappears.
    // Quotation marks vanish without a pause, a blank before a comma is dropped, and a dash or an
    // exclamation mark stays.
    struct Case {
        const char* text;
        const char* heard;
    } const cases[] = {
        {" Tipp: schau auf Block 2.", "Tipp, schau auf Block 2."},
        {"Zeile A; fehlen 3", "Zeile A, fehlen 3"},
        {" Tipp: Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen.",
         "Tipp, Zuerst Neue Aufgabe – oder ein Rätsel eintippen."},
        {"«Paar» ‚1‘ \"2\" 'x'", "Paar 1 2 x"},
        {"um 12:30 Uhr", "um 12 30 Uhr"},
        {"Ende:", "Ende"},
        {"Klammer zu , gekürzt", "Klammer zu, gekürzt"},
        {"Fehlerhafte Zahl im Arbeitsfeld!", "Fehlerhafte Zahl im Arbeitsfeld!"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(forTheEar(c.text), c.heard);
        // The two functions must agree: whatever the conversion returns has to pass the check that
        // the other tests rely on.
        EXPECT_TRUE(isFitForTheEar(forTheEar(c.text)));
    }
    // The check must also be able to refuse. If it accepted everything, the expectations that call
    // it throughout these tests would prove nothing.
    EXPECT_FALSE(isFitForTheEar("Tipp: x"));
    EXPECT_FALSE(isFitForTheEar("a; b"));
    EXPECT_FALSE(isFitForTheEar("„x“"));
}

TEST(GermanNumbers, SaysNumbersAndFractionsInWords) {
    EXPECT_EQ(numberWord(0), "null");
    EXPECT_EQ(numberWord(17), "siebzehn");
    EXPECT_EQ(numberWord(21), "einundzwanzig");
    EXPECT_EQ(numberWord(72), "zweiundsiebzig");
    EXPECT_EQ(numberWord(100), "hundert");
    EXPECT_EQ(numberWord(301), "dreihunderteins");
    // Number words end at 999. From there on the caller gets no value and not a wrong word.
    EXPECT_EQ(numberWord(1000), std::nullopt);
    // A half has its own singular and plural, "ein Halb" but "drei Halbe". A denominator of 1 is
    // spoken as wholes, and one of 0 has no words.
    EXPECT_EQ(fractionWords(1, 2), "ein Halb");
    EXPECT_EQ(fractionWords(3, 2), "drei Halbe");
    EXPECT_EQ(fractionWords(1, 3), "ein Drittel");
    EXPECT_EQ(fractionWords(5, 6), "fünf Sechstel");
    EXPECT_EQ(fractionWords(3, 7), "drei Siebtel");
    EXPECT_EQ(fractionWords(11, 72), "elf Zweiundsiebzigstel");
    EXPECT_EQ(fractionWords(1, 100), "ein Hundertstel");
    EXPECT_EQ(fractionWords(4, 1), "vier Ganze");
    EXPECT_EQ(fractionWords(1, 0), std::nullopt);
}

namespace {

// A listener's arithmetic: the spoken form of a calculation read back into its value, from the
// words alone. Commas are pauses; "Betrag von" runs to "Ende Betrag" or to the end.
class SpokenArithmetic {
public:
    // Splits at blanks and commas, and the blank appended to the text flushes the last word. As
    // commas leave no trace, "Ende Betrag, plus" is three plain words, and "0,2" falls apart into
    // 0 and 2, which no rule below joins again.
    explicit SpokenArithmetic(const std::string& spoken) {
        std::string word;
        for (const char c : spoken + ' ') {
            if (c == ' ' || c == ',') {
                // A comma followed by a blank ends a word twice. Without this test the second end
                // would store an empty word and block the reading.
                if (!word.empty()) words_.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
    }

    // A calculation; "Rest bei" a division; an equation in "Lücke" or "x" ("Lösung von", a gap with
    // "gleich") or a line's zero ("Nullstelle von y gleich"), solved where it is linear.
    std::optional<double> value() {
        // The dividend is read with power(), because product() would swallow "geteilt durch" and
        // return the quotient. For 53 and 8 the remainder is 5.
        if (take("Rest", "bei")) {
            const auto dividend = power();
            const auto divisor = take("geteilt", "durch") ? power() : std::nullopt;
            return dividend && divisor && *divisor != 0 && at_ == words_.size()
                       ? std::optional(std::fmod(*dividend, *divisor))
                       : std::nullopt;
        }
        // This opening already consumes "gleich", so the rest is one side only and the other side
        // counts as 0. "Lösung von" is merely skipped, since the equation after it has its own
        // "gleich".
        const bool zero = take("Nullstelle", "von") && take("y", "gleich");
        if (!zero) take("Lösung", "von");
        const std::size_t start = at_;
        const bool equation = zero || std::find(words_.begin(), words_.end(), "gleich") != words_.end();
        if (!equation) {
            const std::optional<double> result = sum();
            // A result counts only if no word is left over. "3 und so weiter" starts with a good
            // number and is still refused.
            return result && at_ == words_.size() ? result : std::nullopt;
        }
        // left - right for a value of the unknown.
        const auto difference = [&](double unknown) -> std::optional<double> {
            // Each trial reads the same words again from the start with another value for the
            // unknown, so the position must be put back first.
            at_ = start;
            unknown_ = unknown;
            const auto left = sum();
            const auto right = zero ? std::optional(0.0) : take("gleich") ? sum() : std::nullopt;
            return left && right && at_ == words_.size() ? std::optional(*left - *right) : std::nullopt;
        };
        // Two trials fix a straight line and the third tests whether it is one. For "12 minus
        // Lücke gleich 7" the differences are 5, 4 and 3, so the slope is -1 and the solution -5 /
        // -1 = 5. A term divided by the unknown gives nothing, because the trial with 0 divides by
        // zero.
        const auto at0 = difference(0), at1 = difference(1), at2 = difference(2);
        if (!at0 || !at1 || !at2) return std::nullopt;
        const double slope = *at1 - *at0;
        // A slope of 0 has no single solution and would be divided by below. "x hoch 2 gleich 4"
        // gives -4, -3 and 0, where the steps 1 and 3 differ, so it is refused. The small
        // tolerance allows for rounding in decimals and fractions.
        if (slope == 0 || std::abs(*at2 - *at1 - slope) > 1e-9) return std::nullopt;
        return -*at0 / slope;
    }

private:
    // Moves on only when the word matches. A failed attempt costs nothing, which lets the callers
    // try one alternative after another.
    bool take(const char* word) {
        if (at_ < words_.size() && words_[at_] == word) return ++at_, true;
        return false;
    }
    // Both words must match before the position moves. At "Klammer zu" a try for "Klammer auf"
    // therefore leaves the first word for whoever expects the end.
    bool take(const char* first, const char* second) {
        if (at_ + 1 < words_.size() && words_[at_] == first && words_[at_ + 1] == second)
            return at_ += 2, true;
        return false;
    }

    // The weakest binding, worked from left to right: 35 minus 9 minus 25 is 26 minus 25, which is
    // 1, where grouping from the right would give 51. It stops without complaint at a word it does
    // not know, such as "Klammer zu", "Ende" or "gleich", and leaves it to the caller. Once an
    // operand fails, the result is empty and the loop ends.
    std::optional<double> sum() {
        std::optional<double> left = product();
        while (left) {
            if (take("plus")) {
                const auto right = product();
                left = right ? std::optional(*left + *right) : std::nullopt;
            } else if (take("minus")) {
                const auto right = product();
                left = right ? std::optional(*left - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return left;
    }

    // Multiplication and division have equal rank and run from left to right, so 1 divided by 3,
    // by 3 and by 7 is 1/63. The operands come from power(), which makes "hoch" bind tighter.
    std::optional<double> product() {
        std::optional<double> left = power();
        while (left) {
            if (take("mal")) {
                const auto right = power();
                left = right ? std::optional(*left * *right) : std::nullopt;
            } else if (take("geteilt", "durch")) {
                const auto right = power();
                // A divisor of 0 makes the whole calculation fail, so that no infinity can travel
                // on into a comparison.
                left = right && *right != 0 ? std::optional(*left / *right) : std::nullopt;
            } else if (take("von") || (at_ < words_.size() && words_[at_] == "x") ||
                       (at_ + 1 < words_.size() && words_[at_] == "Klammer" && words_[at_ + 1] == "auf")) {
                // "ein Drittel von 3", "3 x", "3 Klammer auf ..." multiply
                const auto right = power();
                // "von" has been consumed by now, but "x" and "Klammer auf" were only looked at,
                // because primary() still has to read them. For "3 Klammer auf ein Ganzes plus ein
                // Halb Klammer zu" the right side is 1.5 and the product 4.5. "20 Prozent von 45"
                // takes the same way as 0.2 times 45.
                left = right ? std::optional(*left * *right) : std::nullopt;
            } else {
                break;
            }
        }
        return left;
    }

    // Repeated powers are worked from left to right. The exponent is read as a signed value, so it
    // may be negative or carry a factorial.
    std::optional<double> power() {
        std::optional<double> base = signedValue();
        while (base && take("hoch")) {
            const auto exponent = signedValue();
            base = exponent ? std::optional(std::pow(*base, *exponent)) : std::nullopt;
        }
        return base;
    }

    // Handles a minus in front of a value. The minus between two terms does not get here, as sum()
    // takes it first. The sign is applied after the recursive call, so "minus 3 Fakultät" is -(3!)
    // = -6.
    std::optional<double> signedValue() {
        if (take("minus")) {
            const auto value = signedValue();
            return value ? std::optional(-*value) : std::nullopt;
        }
        std::optional<double> value = primary();
        // Percent and factorial follow their value and bind tighter than "hoch" and "geteilt
        // durch". "4 Fakultät geteilt durch 2 hoch 2" is therefore 24 / 4 = 6.
        if (value && take("Prozent")) *value /= 100;
        while (value && take("Fakultät")) {
            double factorial = 1;
            // Starting at 2 leaves the product at 1 for the values 0 and 1, as the factorial
            // demands.
            for (int k = 2; k <= static_cast<int>(*value); ++k)
                factorial *= k;
            value = factorial;
        }
        return value;
    }

    std::optional<double> primary() {
        // A bracket holds a complete sum and must be closed. If "Klammer zu" is missing, the text
        // is refused and not guessed at.
        if (take("Klammer", "auf")) {
            const auto inside = sum();
            return inside && take("Klammer", "zu") ? inside : std::nullopt;
        }
        if (take("Betrag", "von")) {
            const auto inside = sum();
            // The end may be absent, so the outcome of this call is ignored. With it "Betrag von
            // 24 minus 32, Ende Betrag, plus 1" is 8 + 1 = 9. Without it sum() has already taken
            // the "plus 1", and the result is |-7| = 7. Nested bars work because each end closes
            // the innermost one still open.
            take("Ende", "Betrag");
            return inside ? std::optional(std::abs(*inside)) : std::nullopt;
        }
        if (take("Wurzel", "aus")) {
            // The root covers a single value, not a sum. A longer radicand needs spoken brackets,
            // as in 121 minus 36 minus 4, whose root is 9.
            const auto inside = signedValue();
            return inside ? std::optional(std::sqrt(*inside)) : std::nullopt;
        }
        for (const auto& [name, function] :
             {std::pair{"Sinus", &sine}, std::pair{"Kosinus", &cosine}, std::pair{"Tangens", &tangent}})
            if (take(name, "von")) {
                // The angle must be followed by "Grad". A bare number would leave open whether
                // degrees or radians are meant, so it gives no value.
                const auto degrees = signedValue();
                return degrees && take("Grad") ? std::optional(function(*degrees)) : std::nullopt;
            }
        // Outside an equation the unknown has no value, so the empty result returned here makes
        // the whole calculation fail.
        if (take("Lücke") || take("x")) return unknown_;
        // Guards the access below: a text that ends after an operator, such as "3 plus", has no
        // word left to look at.
        if (at_ >= words_.size()) return std::nullopt;
        const std::string& word = words_[at_];
        if (isDigits(word)) {
            ++at_;
            double number = std::stod(word);
            // "0 Komma 0 9": the places one by one.
            if (take("Komma")) {
                // The places are spoken one by one, so each word of a single digit is worth a
                // tenth of the one before. "0 Komma 0 9" adds 0 times 0.1 and 9 times 0.01. A word
                // with more than one digit ends the places and is left unread.
                double place = 0.1;
                for (; at_ < words_.size() && isDigits(words_[at_]) && words_[at_].size() == 1;
                     ++at_, place /= 10)
                    number += place * (words_[at_][0] - '0');
            }
            return number;
        }
        // A fraction: a number word and the denominator's noun.
        if (at_ + 1 >= words_.size()) return std::nullopt;
        const std::optional<int> numerator = word == "ein" ? std::optional(1) : parseNumberWord(word);
        const std::optional<int> denominator = denominatorOf(words_[at_ + 1]);
        if (!numerator || !denominator) return std::nullopt;
        // The position moves only after both words have proved to be a fraction.
        at_ += 2;
        // The cast prevents whole-number division, which would turn 11/72 into 0. The denominator
        // cannot be 0, because "null" is not among the words that parseNumberWord() knows.
        return static_cast<double>(*numerator) / *denominator;
    }

    // Turns the noun of a fraction into its number. It must begin with a capital, which tells
    // "Drittel" from an ordinary word. The argument is a copy, as its first letter is lowered here
    // to match the number words.
    static std::optional<int> denominatorOf(std::string noun) {
        if (noun.empty() || !std::isupper(static_cast<unsigned char>(noun[0]))) return std::nullopt;
        noun[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(noun[0])));
        if (noun == "halb" || noun == "halbe") return 2;
        if (noun == "ganzes" || noun == "ganze") return 1;
        // These three cannot be had by cutting off an ending: "drittel" and "siebtel" do not
        // contain the full number word, and "achtel" without "tel" would leave "ach".
        if (noun == "drittel") return 3;
        if (noun == "siebtel") return 7;
        if (noun == "achtel") return 8;
        // The longer ending is tried first. "Vierzigstel" loses "stel" and gives 40. "Sechstel"
        // also ends in "stel", but "sech" is no number, so the second round removes "tel" and
        // finds "sechs".
        for (const char* ending : {"stel", "tel"})
            if (noun.ends_with(ending))
                if (auto number = parseNumberWord(noun.substr(0, noun.size() - std::strlen(ending))))
                    return number;
        return std::nullopt;
    }

    // German number words below a thousand, built up from their parts: "zweiundsiebzig".
    static std::optional<int> parseNumberWord(const std::string& word) {
        static const std::vector<std::pair<std::string, int>> units{
            {"eins", 1}, {"ein", 1},   {"zwei", 2},   {"drei", 3}, {"vier", 4},
            {"fünf", 5}, {"sechs", 6}, {"sieben", 7}, {"acht", 8}, {"neun", 9}};
        // Words that are matched as a whole before any splitting. "sechzehn" and "siebzehn" belong
        // here because their first parts are shortened and are not found among the units, unlike
        // "dreizehn", which is composed below.
        static const std::vector<std::pair<std::string, int>> whole{
            {"zehn", 10},    {"elf", 11},     {"zwölf", 12},   {"sechzehn", 16}, {"siebzehn", 17},
            {"zwanzig", 20}, {"dreißig", 30}, {"vierzig", 40}, {"fünfzig", 50},  {"sechzig", 60},
            {"siebzig", 70}, {"achtzig", 80}, {"neunzig", 90}};
        if (word.empty()) return std::nullopt;
        // Must come before the search for "und", since "hundert" itself contains those letters.
        // "dreihunderteins" splits into "drei" and "eins" and gives 301. An empty head counts as 1
        // and an empty tail as 0, so "hundert" alone is 100.
        if (const std::size_t hundred = word.find("hundert"); hundred != std::string::npos) {
            const std::string head = word.substr(0, hundred), tail = word.substr(hundred + 7);
            const std::optional<int> count = head.empty() ? std::optional(1) : parseNumberWord(head);
            const std::optional<int> rest = tail.empty() ? std::optional(0) : parseNumberWord(tail);
            return count && rest ? std::optional(*count * 100 + *rest) : std::nullopt;
        }
        for (const auto& [name, value] : whole)
            if (word == name) return value;
        // "dreizehn" is cut to "drei" and gives 3 + 10. "zehn" itself was matched above, so it
        // does not arrive here with an empty front part.
        if (word.ends_with("zehn")) {
            const auto unit = parseNumberWord(word.substr(0, word.size() - 4));
            return unit && *unit < 10 ? std::optional(*unit + 10) : std::nullopt;
        }
        // The unit is spoken before the tens: "zweiundsiebzig" is 2 + 70. The checks demand a unit
        // below ten and a round number after "und", so the two parts cannot be swapped.
        if (const std::size_t und = word.find("und"); und != std::string::npos) {
            const auto unit = parseNumberWord(word.substr(0, und)),
                       tens = parseNumberWord(word.substr(und + 3));
            return unit && tens && *unit < 10 && *tens % 10 == 0 ? std::optional(*unit + *tens)
                                                                 : std::nullopt;
        }
        for (const auto& [name, value] : units)
            if (word == name) return value;
        return std::nullopt;
    }

    static bool isDigits(const std::string& word) {
        // The test for emptiness is needed because all_of() is true for no characters at all. The
        // cast keeps the bytes of umlauts, which can be negative as char, out of the undefined
        // range of isdigit().
        return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
    }
    static double radians(double degrees) { return degrees * std::acos(-1.0) / 180; }
    // These wrappers share one signature, so that pointers to them fit into the one list that
    // primary() runs through.
    static double sine(double degrees) { return std::sin(radians(degrees)); }
    static double cosine(double degrees) { return std::cos(radians(degrees)); }
    static double tangent(double degrees) { return std::tan(radians(degrees)); }

    std::vector<std::string> words_;
    // Index of the next unread word. value() does not set it back at its start, so an object is
    // good for a single call.
    std::size_t at_ = 0;
    std::optional<double> unknown_;  // the value tried for "Lücke" or "x"; none outside an equation
};

// A riddle that is a calculation alone: digits, blanks and arithmetic signs.
bool isCalculation(const std::string& riddle) {
    // The superscripts and the raised dot stand as alternatives outside the brackets, because in
    // UTF-8 they take two bytes and a bracket expression matches one char. Letters, commas and
    // equals signs are not admitted, so "7! / 1008" counts as a calculation and "Erste Ziffer von
    // 5!" does not.
    static const std::regex calculation(R"(^([0-9 +*/:()|!^-]|²|³|·)+$)");
    return std::regex_match(riddle, calculation);
}

}  // namespace

// The reader serves as the yardstick for the riddle tests below, so it is measured here against
// results worked out by hand. The texts it must refuse matter as much as the others: a lenient
// reader would let a badly spoken riddle pass.
TEST(SpokenArithmetic, ReadsTheSpokenFormBack) {
    EXPECT_EQ(SpokenArithmetic("Betrag von 24 minus 32, Ende Betrag, plus 1").value(), 9);
    EXPECT_EQ(SpokenArithmetic("Betrag von 24 minus 32 plus 1").value(), 7)
        << "without its end, the bar runs on";
    EXPECT_EQ(SpokenArithmetic("ein Drittel geteilt durch drei Siebtel").value(), 7.0 / 9);
    EXPECT_EQ(SpokenArithmetic("zwei Fünftel minus ein Drittel").value(), 2.0 / 5 - 1.0 / 3);
    EXPECT_EQ(SpokenArithmetic("35 minus 3 hoch 2 minus 5 hoch 2").value(), 1);
    EXPECT_EQ(SpokenArithmetic("1 geteilt durch 3 geteilt durch 3 geteilt durch 7").value(), 1.0 / 63);
    EXPECT_EQ(SpokenArithmetic("4 Fakultät geteilt durch 2 hoch 2").value(), 6);
    EXPECT_EQ(SpokenArithmetic("3 Klammer auf ein Ganzes plus ein Halb Klammer zu").value(), 4.5);
    EXPECT_EQ(
        SpokenArithmetic("Wurzel aus Klammer auf 11 hoch 2 minus 6 hoch 2 minus 2 hoch 2 Klammer zu").value(),
        9);
    EXPECT_EQ(SpokenArithmetic("elf Zweiundsiebzigstel").value(), 11.0 / 72);
    EXPECT_EQ(SpokenArithmetic("12 minus Lücke gleich 7").value(), 5);
    EXPECT_EQ(SpokenArithmetic("Lösung von 3 x plus 18 gleich 21").value(), 1);
    EXPECT_EQ(SpokenArithmetic("Nullstelle von y gleich minus 6 x plus 30").value(), 5);
    EXPECT_EQ(SpokenArithmetic("Rest bei 53 geteilt durch 8").value(), 5);
    EXPECT_EQ(SpokenArithmetic("ein Viertel von 20").value(), 5);
    EXPECT_EQ(SpokenArithmetic("20 Prozent von 45").value(), 9);
    // Decimals built up place by place and cosines carry rounding errors, so these two are
    // compared with a tolerance.
    EXPECT_NEAR(*SpokenArithmetic("0 Komma 0 9 plus 0 Komma 9 1").value(), 1, 1e-12);
    EXPECT_NEAR(*SpokenArithmetic("18 mal Kosinus von 60 Grad").value(), 9, 1e-12);
    EXPECT_EQ(SpokenArithmetic("x hoch 2 gleich 4").value(), std::nullopt) << "only linear equations";
    EXPECT_EQ(SpokenArithmetic("Lücke plus 2").value(), std::nullopt) << "an unknown without an equation";
    EXPECT_EQ(SpokenArithmetic("0,2 plus 0,8").value(), std::nullopt) << "a comma is a pause";
    // Only a minus may stand before a value. A leading "plus" means that the first operand has got
    // lost.
    EXPECT_EQ(SpokenArithmetic("plus 3").value(), std::nullopt);
    EXPECT_EQ(SpokenArithmetic("3 und so weiter").value(), std::nullopt);
}

// Every riddle of the catalogue as heard: nothing left for the voice to spell out or skip, and
// every riddle that is a calculation alone computes to its digit from the spoken words.
TEST(SpokenRiddle, EveryCatalogueRiddleCanBeWorkedOutByEar) {
    const CatalogueLines& riddles = riddleCatalogue();
    const int perDigit = riddlesPerDigit(riddles);
    int calculations = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        // The riddles are stored by their answer, with the same number for each digit. The digit
        // of the outer loop is thus the expected result of each riddle met here.
        for (int number = 0; number < perDigit; ++number) {
            const std::string& riddle = riddleText(riddles, perDigit, digit, number);
            const std::string spoken = spokenRiddle(riddle);
            SCOPED_TRACE(riddle + " -> " + spoken);
            EXPECT_FALSE(spoken.empty());
            EXPECT_TRUE(isFitForTheEar(spoken));
            // These signs must all have become words or pauses, since a voice skips them or reads
            // them in its own way.
            for (const char* sign : {"|", "/", "...", "!", "²", "³", "^", "[", "]", "·", "°", "(", ")"})
                EXPECT_EQ(spoken.find(sign), std::string::npos) << sign;
            // Two or more Roman letters in a row count as an unspelt numeral. Single letters pass,
            // because "X I I" is just how the numeral is meant to be heard.
            EXPECT_FALSE(std::regex_search(spoken, std::regex(R"(\b[IVXLCDM]{2,}\b)")))
                << "a Roman numeral whole, which a voice reads as its value";
            // A binary 100 left in digits would be heard as a hundred. In riddles about the binary
            // or ternary system no digit character may remain, and the number is spoken as "eins
            // null null".
            const bool otherBase =
                riddle.find("Dual") != std::string::npos || riddle.find("Ternär") != std::string::npos;
            const bool digits =
                std::any_of(spoken.begin(), spoken.end(), [](char c) { return std::isdigit(c); });
            EXPECT_FALSE(otherBase && digits) << "a number of another base is read digit by digit";
            // Riddles with words of their own need knowledge beyond arithmetic, so for them the
            // checks above have to do.
            if (!isCalculation(riddle)) continue;
            ++calculations;
            const std::optional<double> value = SpokenArithmetic(spoken).value();
            // Stops the test before the next line reads a value that is not there.
            ASSERT_TRUE(value.has_value());
            EXPECT_NEAR(*value, digit, 1e-9);
        }
    }
    // Guards against an empty success. If isCalculation() matched hardly anything, the loop would
    // pass without having computed much.
    EXPECT_GE(calculations, 20) << "the catalogue's calculations are all read back";
}

// A Roman numeral is heard sign by sign, never as its value, which is the answer; the listener is
// told the signs are Roman.
TEST(SpokenRiddle, RomanNumeralsGiveNothingAway) {
    const std::span<const RiddleFamily> families = riddleFamilies();
    // The family is looked up by its exact name. If it is renamed, the assertion below stops the
    // test before the end iterator is followed.
    const auto roman = std::find_if(families.begin(), families.end(),
                                    [](const RiddleFamily& f) { return f.name == "Römische Zahlen bis 20"; });
    ASSERT_NE(roman, families.end());
    // A fixed seed makes the same riddles in each run, so a failure can be repeated.
    Lcg rng(5);
    int heard = 0;
    for (int digit = 1; digit <= 9; ++digit)
        for (int sample = 0; sample < 6; ++sample) {
            const std::optional<MadeRiddle> riddle = roman->make(digit, rng);
            // The generator may have no riddle for a digit. Such samples are passed over, and the
            // counter shows at the end that at least one was heard.
            if (!riddle) continue;
            const std::string spoken = spokenRiddle(riddle->text);
            SCOPED_TRACE(riddle->text + " -> " + spoken);
            // The announcement has to come first, or the listener would take the letters for
            // variables.
            EXPECT_TRUE(spoken.starts_with("Römische Zeichen, Ergebnis von "));
            EXPECT_FALSE(std::regex_search(spoken, std::regex(R"(\b[IVXLCDM]{2,}\b)")));
            ++heard;
        }
    EXPECT_GT(heard, 0);
}

// The calculation riddles the program makes, as F4 says them (the spoken form of the printed text):
// for a sample of every family a listener works out by arithmetic alone, the words read back give
// the digit.
TEST(SpokenRiddle, MadeCalculationsCanBeWorkedOutByEar) {
    // Names must match those of the generator letter for letter. A name that is not found fails
    // the test, so a renamed family cannot drop out unnoticed. A family belongs here if its spoken
    // form uses no more than the words SpokenArithmetic understands.
    constexpr std::string_view kCalculationFamilies[] = {
        "Plus und Minus bis 20",
        "Ergänzen bis 20",
        "Einmaleins: Teilen",
        "Einmaleins: Lücken",
        "Punkt vor Strich",
        "Minus bis 1000",
        "Klammern",
        "Teilen mit Rest",
        "Teilen durch große Zahlen",
        "Quadratzahlen",
        "Kubikzahlen",
        "Bruchteile",
        "Brüche addieren und subtrahieren",
        "Negative Zahlen",
        "Dezimalzahlen",
        "Prozent",
        "Gleichungen",
        "Quadratwurzeln",
        "Nullstellen linearer Funktionen",
        "Sinus, Kosinus, Tangens",
    };
    const std::span<const RiddleFamily> families = riddleFamilies();
    for (const std::string_view name : kCalculationFamilies) {
        SCOPED_TRACE(std::string(name));
        const auto family = std::find_if(families.begin(), families.end(),
                                         [&](const RiddleFamily& f) { return f.name == name; });
        ASSERT_NE(family, families.end()) << "no family of that name";
        // Each family gets a fresh generator with the same seed. Adding a name to the list or
        // moving one does not change the samples of the others.
        Lcg rng(23);
        int heard = 0;
        for (int digit = 1; digit <= 9; ++digit)
            for (int sample = 0; sample < 6; ++sample) {
                // Up to 54 riddles per family, six for each digit. The digit asked for is the
                // answer that the spoken words must lead back to.
                const std::optional<MadeRiddle> riddle = family->make(digit, rng);
                if (!riddle) continue;
                const std::string spoken = spokenRiddle(riddle->text);
                SCOPED_TRACE(riddle->text + " -> " + spoken);
                EXPECT_TRUE(isFitForTheEar(spoken));
                const std::optional<double> value = SpokenArithmetic(spoken).value();
                // A failure here ends the whole test, so the families after it are not heard in
                // that run. The traces name the family, the riddle and its spoken form.
                ASSERT_TRUE(value.has_value());
                EXPECT_NEAR(*value, digit, 1e-9);
                ++heard;
            }
        // Counted per family, so one that yields nothing cannot hide behind the others.
        EXPECT_GT(heard, 0) << "the family makes no riddle to hear";
    }
}
