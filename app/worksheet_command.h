// The window's command "Arbeitsblätter…" and the one dialog it opens.
#pragma once

#include <cstdint>
#include <functional>

class QAction;
class QWidget;

// Adds "Arbeitsblätter…" to a window: Ctrl+Shift+P, the context menu of `printButton` (whose
// tooltip names both). The one dialog, made at the first opening with a seed from `drawSeed`,
// keeps its fields while the window lives. Returns the command's action, for the window to enable.
QAction* addWorksheetCommand(QWidget& window, QWidget& printButton, std::function<std::uint32_t()> drawSeed);
