#include "board/cell_content.h"

#include "grid/text.h"

unsigned candidateDigitBits(std::string_view text) {
    unsigned bits = 0;
    for (const char ch : text)
        if (ch >= '1' && ch <= '9') bits |= 1u << (ch - '0');
    return bits;
}

std::string spokenCellName(const CellGrid& taskGrid, const CellGrid& workField, bool showCandidates,
                           int column, int row) {
    std::string name = cellLabel(column, row);
    const std::string& text = workField.cell(column, row);
    const unsigned candidates = candidateDigitBits(text);
    if (isCountedCell(text)) {
        name += ' ' + text;
    } else if (!isSingleCharacter(text) && showCandidates && candidates != 0) {
        name += " Kandidaten";
        for (char digit = '1'; digit <= '9'; ++digit)
            if (candidates >> (digit - '0') & 1u) name += {' ', digit};
    } else {
        name += " leer";  // "", a blank, or candidates the board does not show
    }
    if (!taskGrid.cell(column, row).empty()) name += ", Aufgabe";
    return name;
}
