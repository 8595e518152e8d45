#include "app/window_palette.h"

namespace {

// A push button's face and a disabled control's caption (a solver button's before the givens are
// answered) as Qt's own light palette draws them, so that a light desktop sees no change at all.
const QColor kButtonFace(0xEF, 0xEF, 0xEF);
const QColor kDisabledText(0xBE, 0xBE, 0xBE);

}  // namespace

QPalette fixedWindowPalette(QPalette palette) {
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(text, kBlack);
        palette.setColor(QPalette::Disabled, text, kDisabledText);
    }
    palette.setColor(QPalette::Base, kWhite);
    palette.setColor(QPalette::Button, kButtonFace);
    return palette;
}
