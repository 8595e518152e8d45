// The form as the host of the game session and its searches: the status line that follows a
// running search, the boxes, the events handled during a search, and the controls enabled by the
// session's busy rule.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/status_panel.h"
#include "app/tfquadrelo.h"

namespace {

// A running search reports every few hundred microseconds; the status line follows at most
// about 30 times a second, which the eye cannot tell from every report.
constexpr qint64 kStatusFrameMs = 33;

}  // namespace

SearchResult Tfquadrelo::runSearch(CellGrid& target, const SearchParams& params) {
    const SearchResult result = searches_.run(target, params, *this);
    flushStatus();
    return result;
}

void Tfquadrelo::busyChanged() {
    applySearchState();
    // The window closes only once no command waits any more, from the event loop.
    if (!session_.busy() && closeWhenIdle_)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void Tfquadrelo::settleAfterSearch() {
    QCoreApplication::processEvents();
}

// The controls of the commands the busy rule refuses are disabled while the session is busy (the
// solver buttons follow the board instead, since they run nested). "Arbeitsblätter…" waits as
// well: its dialog and its child process run event loops of their own, which would hold the search
// beneath them until they close. "Abbruch" shows while a search runs its steps, and not behind a
// box, where it could not be pressed.
void Tfquadrelo::applySearchState() {
    p1d12->setEnabled(session_.mayRun(GameCommand::newTask));
    p1d5->setEnabled(session_.mayRun(GameCommand::giveCandidates));
    D8->setEnabled(session_.mayRun(GameCommand::entry));
    worksheets_->setEnabled(!session_.busy());
    const bool abortable = searches_.anyInSteps() && boxesOpen_ == 0;
    p1d2->setVisible(abortable);
    p1d2->setEnabled(abortable);
}

void Tfquadrelo::showStatus(std::string_view text) {
    pendingStatus_.assign(text);
    statusPending_ = true;
    if (!searches_.running() || !statusShown_.isValid() || statusShown_.hasExpired(kStatusFrameMs))
        flushStatus();
}

void Tfquadrelo::flushStatus() {
    if (!statusPending_) return;
    statusPending_ = false;
    p1p4->setText(QString::fromStdString(pendingStatus_));
    p1p4->repaint();
    statusShown_.start();
}

// For the search, an error of its own is its last act: "Abbruch" has nothing left to stop.
void Tfquadrelo::showError(std::string_view text) {
    searches_.errorShown();
    flushStatus();
    showBox(QMessageBox::Critical, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Tfquadrelo::showMessage(std::string_view text) {
    showBox(QMessageBox::NoIcon, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Tfquadrelo::showBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    ++boxesOpen_;
    applySearchState();
    box.exec();
    --boxesOpen_;
    applySearchState();
    takeBackActivation();
}

// The window is active again once a box of its own has closed, with or without a window manager
// to hand the activation back, so every box is followed by a fresh seed.
void Tfquadrelo::takeBackActivation() {
    if (isVisible()) activateWindow();
}

// Called by the search at its progress reports only; the commands handle their own events after
// the search through the application.
void Tfquadrelo::processPendingEvents() {
    searches_.progressReported();
    QCoreApplication::processEvents();
}
