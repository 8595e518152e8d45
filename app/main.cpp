// Quadrelo: a Sudoku trainer whose givens hide behind riddles.
#include <QApplication>

#include "app/qt_german.h"
#include "app/tfquadrelo.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrelo"));
    installQtGerman(application);
    Tfquadrelo fquadrelo;
    fquadrelo.show();
    return QApplication::exec();
}
