// A focus a screen reader should not hear: while a QuietFocus lives, the focus event of its widget
// itself is held back and every other event reaches the screen reader; afterwards all pass again,
// through whatever handler was there before. The test stands in for that handler.
#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/quiet_focus.h"
#include "tests/ui/form_controls.h"

namespace {

// What the screen reader's side would receive: each event's kind, object and child.
struct Heard {
    QAccessible::Event type;
    const QObject* object;
    int child;
    bool operator==(const Heard&) const = default;
};
std::vector<Heard> heard;

void hear(QAccessibleEvent* event) {
    heard.push_back({event->type(), event->object(), event->child()});
}

// An event as a widget or one of its children sends it.
void send(QObject* object, QAccessible::Event type, std::optional<int> child = {}) {
    QAccessibleEvent event(object, type);
    if (child) event.setChild(*child);
    QAccessible::updateAccessibility(&event);
}

bool heardFocusOf(const QObject* object) {
    return std::any_of(heard.begin(), heard.end(), [object](const Heard& h) {
        return h.type == QAccessible::Focus && h.object == object && h.child < 0;
    });
}

}  // namespace

class QuietFocusTest : public QObject {
    Q_OBJECT

private slots:
    // Qt sends accessibility events only while its bridge to the screen readers is on: this test
    // runs on an accessibility bus of its own, where Qt turns it on soon after the start.
    void initTestCase() { QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitMs()); }
    void init();
    void cleanup();

    void holdsBackOnlyTheWidgetsOwnFocus();
    void aRealFocusChangeIsNotHeard();
    void everythingPassesAgainAfterwards();
    void aSecondOneWhileTheFirstLivesChangesNothing();

private:
    // A window of two fields, the first of them quiet in most cases.
    std::unique_ptr<QWidget> window;
    QLineEdit* quiet = nullptr;
    QLineEdit* other = nullptr;
};

void QuietFocusTest::init() {
    window = std::make_unique<QWidget>();
    quiet = new QLineEdit(window.get());
    other = new QLineEdit(window.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(quiet);
    layout->addWidget(other);
    QAccessible::installUpdateHandler(hear);
    heard.clear();
}

void QuietFocusTest::cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    window.reset();
}

// The window stands for the board, its first field for the cell whose focus follows the board's.
void QuietFocusTest::holdsBackOnlyTheWidgetsOwnFocus() {
    QWidget* board = window.get();
    {
        const QuietFocus held(board);
        send(board, QAccessible::Focus);
        send(board, QAccessible::Focus, 0);  // a part of it
        send(board, QAccessible::NameChanged);
        send(other, QAccessible::Focus);
    }
    const std::vector<Heard> expected{{QAccessible::Focus, board, 0},
                                      {QAccessible::NameChanged, board, -1},
                                      {QAccessible::Focus, other, -1}};
    QVERIFY(heard == expected);
}

// The way back from the entry popup: the keyboard returns to the widget, and no focus event of it
// comes out, though Qt sends one.
void QuietFocusTest::aRealFocusChangeIsNotHeard() {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), waitMs()));
    other->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(other->hasFocus(), waitMs());
    QVERIFY(heardFocusOf(other));  // Qt does send focus events here
    heard.clear();
    {
        const QuietFocus held(quiet);
        quiet->setFocus();
    }
    QVERIFY(quiet->hasFocus());
    QVERIFY(!heardFocusOf(quiet));
    other->setFocus();
    QVERIFY(heardFocusOf(other));
}

void QuietFocusTest::everythingPassesAgainAfterwards() {
    { const QuietFocus held(quiet); }
    // The handler in place before is the one in place again.
    QVERIFY(QAccessible::installUpdateHandler(hear) == &hear);
    send(quiet, QAccessible::Focus);
    QVERIFY(heard == (std::vector<Heard>{{QAccessible::Focus, quiet, -1}}));
}

void QuietFocusTest::aSecondOneWhileTheFirstLivesChangesNothing() {
    const QuietFocus first(quiet);
    {
        const QuietFocus second(other);
        send(other, QAccessible::Focus);
    }
    send(quiet, QAccessible::Focus);  // still held back: the second one's end undid nothing
    QVERIFY(heard == (std::vector<Heard>{{QAccessible::Focus, other, -1}}));
}

QTEST_MAIN(QuietFocusTest)
#include "quiet_focus_test.moc"
