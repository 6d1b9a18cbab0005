// The control ids of the common dialogs' templates, for a hook that works on their controls. The
// dialogs' resource file reads this header too, so the names are plain definitions.
#pragma once

// Templates of the COMMDLG module.
#define FILEOPENORD 1536    // the open and save file dialogs
#define FORMATDLGORD31 1543 // the font dialog

#define psh3 0x0402  // the font dialog's Apply
#define psh15 0x040E // Help
#define pshHelp psh15

#define chx1 0x0410 // "Read Only"; the font dialog's strike-out
#define chx2 0x0411 // the font dialog's underline

#define grp1 0x0430 // the font dialog's effects
#define grp2 0x0431 // the font dialog's sample

#define stc1 0x0440 // the current folder; the font dialog's face label
#define stc2 0x0441 // "List Files of Type:"; the style label
#define stc3 0x0442 // "File Name:"; the size label
#define stc4 0x0443 // "Places:"; the colour label
#define stc5 0x0444 // the font dialog's sample text, where it is drawn
#define stc6 0x0445 // the font dialog's description of the face

// The file dialog's files (lst1) and folders (lst2). The font dialog's three fields are each an edit
// over a list, as a simple combo box draws one: face edt1 and lst1, style edt2 and lst2, size edt3
// and lst3; the arrow keys in an edit move its list.
#define lst1 0x0460
#define lst2 0x0461
#define lst3 0x0462

#define cmb1 0x0470 // the file dialog's file types
#define cmb2 0x0471 // the file dialog's places
#define cmb4 0x0473 // the font dialog's colours

#define edt1 0x0480 // the file name; the face
#define edt2 0x0481 // the style
#define edt3 0x0482 // the size
