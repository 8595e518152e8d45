// Quadrelo: a Sudoku trainer whose givens hide behind riddles.
#include <QApplication>

#include "app/tfquadrelo.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrelo"));
    Tfquadrelo fquadrelo;
    fquadrelo.show();
    return QApplication::exec();
}
