#include "app/riddle_list_accessible.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

#include "speech/spoken_riddle.h"

namespace {

class RiddleListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit RiddleListAccessible(QPlainTextEdit* list)
        : QAccessibleWidget(list, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = true;
        state.editable = !list()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return spokenText();
        return QAccessibleWidget::text(t);
    }

    // The spoken list: its lines, and where each begins.
    QString text(int startOffset, int endOffset) const override {
        return spokenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(spokenText().size()); }

    int cursorPosition() const override {
        const QTextCursor cursor = list()->textCursor();
        const QStringList lines = spokenLines();
        const int line = std::min(cursor.blockNumber(), static_cast<int>(lines.size()) - 1);
        if (line < 0) return 0;
        const int column = std::min(cursor.positionInBlock(), static_cast<int>(lines[line].size()));
        return lineStart(lines, line) + column;
    }
    void setCursorPosition(int position) override {
        const QStringList lines = spokenLines();
        int line = 0;
        while (line + 1 < lines.size() && lineStart(lines, line + 1) <= position)
            ++line;
        const QTextBlock block = list()->document()->findBlockByNumber(line);
        if (!block.isValid()) return;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                            std::clamp(position - lineStart(lines, line), 0, block.length() - 1));
        list()->setTextCursor(cursor);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const QString spoken = spokenText();
        offset = std::clamp(offset, 0, static_cast<int>(spoken.size()));
        int start = 0, end = static_cast<int>(spoken.size());
        switch (boundary) {
            case QAccessible::CharBoundary:
                start = offset;
                end = std::min(offset + 1, static_cast<int>(spoken.size()));
                break;
            case QAccessible::WordBoundary:
                start = static_cast<int>(spoken.lastIndexOf(QLatin1Char(' '), offset - 1)) + 1;
                end = static_cast<int>(spoken.indexOf(QLatin1Char(' '), offset));
                if (end < 0) end = static_cast<int>(spoken.size());
                break;
            case QAccessible::NoBoundary:
                break;
            default:  // sentences, paragraphs and lines are the list's lines
                start =
                    offset > 0 ? static_cast<int>(spoken.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1 : 0;
                end = static_cast<int>(spoken.indexOf(QLatin1Char('\n'), offset));
                end = end < 0 ? static_cast<int>(spoken.size()) : end + 1;
                break;
        }
        *startOffset = start;
        *endOffset = end;
        return spoken.mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        int start = 0, end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        int start = 0, end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(end, boundary, startOffset, endOffset);
    }

    // The spoken text has no place on the screen, and nothing of it is selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QPlainTextEdit* list() const { return static_cast<QPlainTextEdit*>(widget()); }

    QStringList spokenLines() const {
        QStringList lines;
        for (QTextBlock block = list()->document()->begin(); block.isValid(); block = block.next())
            lines << QString::fromStdString(spokenRiddleLine(block.text().toStdString()));
        return lines;
    }
    QString spokenText() const { return spokenLines().join(QLatin1Char('\n')); }
    static int lineStart(const QStringList& lines, int line) {
        int start = 0;
        for (int i = 0; i < line; ++i)
            start += static_cast<int>(lines[i].size()) + 1;
        return start;
    }
};

}  // namespace

QAccessibleInterface* newRiddleListAccessible(QPlainTextEdit* list) {
    return new RiddleListAccessible(list);
}
