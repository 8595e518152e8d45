// Qt's own texts in German: the buttons of its standard boxes, its file dialog and the names of
// keys in shortcuts ("Strg+Umschalt+P"), from Qt's translations where they are installed
// (Debian: qt6-translations-l10n); without them Qt speaks English and nothing else changes.
#pragma once

class QCoreApplication;

// True where the translations were found and installed.
bool installQtGerman(QCoreApplication& application);
