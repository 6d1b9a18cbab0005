// The 3-D controls library: dialogs on the grey of button faces, with sunken fields and check boxes.
// A program registers at start-up and may ask for all its dialogs to be given the look automatically,
// or give it to one dialog or one control. Each answers TRUE when it did what was asked.
#pragma once

#include "wintypes.h"

// Which kinds of controls Ctl3dSubclassDlg treats.
inline constexpr WORD CTL3D_BUTTONS = 0x0001;
inline constexpr WORD CTL3D_LISTBOXES = 0x0002;
inline constexpr WORD CTL3D_EDITS = 0x0004;
inline constexpr WORD CTL3D_COMBOS = 0x0008;
inline constexpr WORD CTL3D_STATICTEXTS = 0x0010;
inline constexpr WORD CTL3D_STATICFRAMES = 0x0020;
inline constexpr WORD CTL3D_ALL = 0xFFFF;

// The library asks a dialog whether to draw its 3-D border with this message; lParam points at a WORD
// that the dialog sets to CTL3D_NOBORDER or CTL3D_BORDER (answering TRUE). Unanswered, the border is
// drawn.
inline constexpr UINT WM_DLGBORDER = 0x11EF;
inline constexpr WORD CTL3D_NOBORDER = 0;
inline constexpr WORD CTL3D_BORDER = 1;

BOOL Ctl3dRegister(HINSTANCE instance);         // ordinal 12
BOOL Ctl3dAutoSubclass(HINSTANCE instance);     // ordinal 16: every dialog the module makes
BOOL Ctl3dSubclassDlg(HWND dialog, WORD kinds); // ordinal 2
BOOL Ctl3dSubclassCtl(HWND control);            // ordinal 3
BOOL Ctl3dColorChange();                        // ordinal 6: the system colours changed
BOOL Ctl3dUnregister(HINSTANCE instance);       // ordinal 13
BOOL Ctl3dEnabled();                            // whether the look is drawn at all (always here)
WORD Ctl3dGetVer();                             // 2.0
