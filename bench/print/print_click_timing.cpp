// Times "Aufgabe drucken" in the real window, from the click until the job is handed to the
// default printer's queue, and waits for the queue to empty between clicks so that one job's
// conversion does not slow down the next click. Run through print_timing.sh.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/tfquadrelo.h"

namespace {

bool queueEmpty(const QString& queue) {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
    lpstat.waitForFinished();
    return lpstat.readAllStandardOutput().trimmed().isEmpty();
}

double milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int clicks = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        std::fprintf(stderr, "no default printer\n");
        return 1;
    }
    Tfquadrelo form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    auto* newTask = form.findChild<QAbstractButton*>(QStringLiteral("p1d12"));
    auto* print = form.findChild<QAbstractButton*>(QStringLiteral("Button1"));
    QTest::mouseClick(newTask, Qt::LeftButton);

    std::vector<qint64> times;
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(print, Qt::LeftButton);
        times.push_back(timer.nsecsElapsed());
        QElapsedTimer waiting;
        waiting.start();
        while (!queueEmpty(printer.printerName())) {
            if (waiting.hasExpired(60000)) {
                std::fprintf(stderr, "the queue did not empty within a minute\n");
                return 1;
            }
            QThread::msleep(20);
        }
    }
    const qint64 first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("queue %s, %d clicks: first %.1f ms, median %.1f ms, min %.1f ms, max %.1f ms\n",
                qPrintable(printer.printerName()), clicks, milliseconds(first),
                milliseconds(times[times.size() / 2]), milliseconds(times.front()),
                milliseconds(times.back()));
    return 0;
}
