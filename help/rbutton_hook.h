// The right-button help hook: a mouse hook that turns a right click on a dialog or control into a
// balloon explaining it. The main window installs it at its creation and removes it at its end.
#pragma once

#include <windows.h>

LRESULT CALLBACK RBUTTONHOOK(int code, WPARAM wparam, LPARAM lparam);
