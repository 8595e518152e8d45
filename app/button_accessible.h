// The window's buttons and check boxes as a screen reader sees them, with the command's key in the
// form Orca reads as a key binding ("mnemonic;path;accelerator"): Qt gives the key alone, which
// Orca takes for the path it never says.
#pragma once

class QAbstractButton;
class QAccessibleInterface;

// A push button or check box with its role, states and one action (press, or toggle),
// whose key binding names the button's shortcut as the accelerator.
QAccessibleInterface* newButtonAccessible(QAbstractButton* button);
