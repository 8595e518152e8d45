// The stack of running searches that "Abbruch" follows: each search counted from its start to its
// end, nested ones included, whichever way it ends; in its steps from its first progress report to an
// error of its own; and every change told, each once.
#include <QtTest>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/search_runner.h"
#include "grid/cell_grid.h"
#include "grid/grid_line.h"

namespace {

// What the form reads of the runner whenever it says it changed.
struct Seen {
    bool running;
    bool anyInSteps;
    bool operator==(const Seen&) const = default;
};

// A host as the form is one: each progress report tells the runner, and whatever the test puts into
// `onReport` runs there, as a nested command would.
class ReportingHost : public SearchHost {
public:
    explicit ReportingHost(SearchRunner& runner) : runner_(runner) {}

    void showStatus(std::string_view) override {}
    void showError(std::string_view) override {
        runner_.errorShown();
        ++errors;
    }
    void processPendingEvents() override {
        runner_.progressReported();
        ++reports;
        if (onReport) std::exchange(onReport, nullptr)();
    }
    bool abortRequested() const override { return false; }
    void clearAbort() override {}

    std::function<void()> onReport;  // runs at the next report, once
    int reports = 0;
    int errors = 0;

private:
    SearchRunner& runner_;
};

// A grid the search solves in a few hundred steps, one progress report each.
CellGrid oneGiven() {
    return *parseGridLine("5" + std::string(80, '.'));
}

// Row A holds the 5 twice: the search reports the fault before its first step.
CellGrid faulty() {
    return *parseGridLine("5...5" + std::string(76, '.'));
}

const SearchParams kEveryStep{1, "{}", "fertig"};

}  // namespace

class SearchRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { seen.clear(); }

    void aSearchRunsFromItsStartToItsEnd();
    void itsStepsBeginAtItsFirstReport();
    void anErrorBeforeAnyStepLeavesNothingToStop();
    void aNestedSearchKeepsTheOuterOneInItsSteps();
    void anErrorInTheStepsEndsOnlyTheInnermostOnes();
    void aSearchThatThrowsLeavesTheStack();
    void reportsWithoutASearchChangeNothing();

private:
    SearchRunner runner{[this] { seen.push_back({runner.running(), runner.anyInSteps()}); }};
    std::vector<Seen> seen;
};

void SearchRunnerTest::aSearchRunsFromItsStartToItsEnd() {
    QVERIFY(!runner.running());
    ReportingHost host(runner);
    bool runningInside = false;
    host.onReport = [&] { runningInside = runner.running(); };
    CellGrid grid = oneGiven();
    QCOMPARE(runner.run(grid, kEveryStep, host).outcome, SearchOutcome::finished);
    QVERIFY(runningInside);
    QVERIFY(!runner.running());
    QVERIFY(!runner.anyInSteps());
}

// Many reports, one change: the form repaints its buttons when the state changes, not at each report.
void SearchRunnerTest::itsStepsBeginAtItsFirstReport() {
    ReportingHost host(runner);
    CellGrid grid = oneGiven();
    runner.run(grid, kEveryStep, host);
    QVERIFY(host.reports > 10);
    const std::vector<Seen> expected{{true, false}, {true, true}, {false, false}};
    QVERIFY(seen == expected);
}

void SearchRunnerTest::anErrorBeforeAnyStepLeavesNothingToStop() {
    ReportingHost host(runner);
    CellGrid grid = faulty();
    QCOMPARE(runner.run(grid, kEveryStep, host).outcome, SearchOutcome::faulty);
    QCOMPARE(host.errors, 1);
    QCOMPARE(host.reports, 0);
    const std::vector<Seen> expected{{true, false}, {false, false}};
    QVERIFY(seen == expected);
}

// "Feld ausfüllen" pressed while "Problem lösen" waits: the inner search runs whole on a grid of its
// own, and "Abbruch" stays, since the outer one is still in its steps.
void SearchRunnerTest::aNestedSearchKeepsTheOuterOneInItsSteps() {
    ReportingHost outer(runner);
    ReportingHost inner(runner);
    SearchOutcome innerOutcome = SearchOutcome::noPuzzle;
    outer.onReport = [&] {
        CellGrid own = oneGiven();
        innerOutcome = runner.run(own, kEveryStep, inner).outcome;
        QVERIFY(runner.running());
        QVERIFY(runner.anyInSteps());
    };
    CellGrid grid = oneGiven();
    QCOMPARE(runner.run(grid, kEveryStep, outer).outcome, SearchOutcome::finished);
    QCOMPARE(innerOutcome, SearchOutcome::finished);
    // outer starts, its steps begin; inner starts, its steps begin, it ends; outer ends.
    const std::vector<Seen> expected{{true, false}, {true, true}, {true, true},
                                     {true, true},  {true, true}, {false, false}};
    QVERIFY(seen == expected);
}

// An error is a search's last act: the innermost one has nothing left to stop, the one below it still
// has, and with that one's own error nothing on the stack has.
void SearchRunnerTest::anErrorInTheStepsEndsOnlyTheInnermostOnes() {
    ReportingHost outer(runner);
    ReportingHost inner(runner);
    std::vector<bool> stoppable;
    outer.onReport = [&] {
        inner.onReport = [&] {
            runner.errorShown();
            stoppable.push_back(runner.anyInSteps());  // the outer one is still in its steps
        };
        CellGrid own = oneGiven();
        runner.run(own, kEveryStep, inner);
        runner.errorShown();
        stoppable.push_back(runner.anyInSteps());
        stoppable.push_back(runner.running());
        runner.progressReported();  // a report after its own error: in its steps again
        stoppable.push_back(runner.anyInSteps());
    };
    CellGrid grid = oneGiven();
    runner.run(grid, kEveryStep, outer);
    QCOMPARE(stoppable, (std::vector<bool>{true, false, true, true}));
}

// Whatever a report runs may throw: the search it ends is no longer counted.
void SearchRunnerTest::aSearchThatThrowsLeavesTheStack() {
    ReportingHost host(runner);
    host.onReport = [] { throw std::runtime_error("mitten in der Suche"); };
    CellGrid grid = oneGiven();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, runner.run(grid, kEveryStep, host));
    QVERIFY(!runner.running());
    QVERIFY(!runner.anyInSteps());
    QVERIFY(!seen.empty());
    QVERIFY(seen.back() == (Seen{false, false}));
}

void SearchRunnerTest::reportsWithoutASearchChangeNothing() {
    runner.progressReported();
    runner.errorShown();
    QVERIFY(seen.empty());
    QVERIFY(!runner.running());
    QVERIFY(!runner.anyInSteps());
}

QTEST_GUILESS_MAIN(SearchRunnerTest)
#include "search_runner_test.moc"
