// What the window manager holds of a shown window, and a request to it that
// every window manager honours.
#pragma once

class QWidget;

namespace pelloric::forms {

// Read from the X server at the time of the call. Qt hears of a window
// manager's doings only once it has handled the events that report them, and
// the window manager may act on the program in between: xfwm4 hands the focus
// to another window of the program as it iconifies one, and moves a window it
// maximises before it says so. False on other platforms, where Qt's own
// state is all there is.
bool NativelyIconic(const QWidget* window);
// Iconic, hidden, maximised either way or full-screen.
bool NativelyAwayFromNormal(const QWidget* window);

// Gives the keyboard to a shown window of the program, which has it in
// another of its windows, without asking the window manager to activate it:
// that request would also bring back a window that the window manager is
// iconifying at the time (xfwm4 hands the focus on before it says the window
// is iconic). False on other platforms, where the caller activates the
// window as usual.
bool FocusWithoutRestoring(const QWidget* window);

// Brings a window back from the icon and activates it as a task bar does.
// mutter leaves an iconic window as it is when the program itself only asks
// for it to be mapped. Does nothing on other platforms.
void RestoreAsTaskBar(const QWidget* window);

}  // namespace pelloric::forms
