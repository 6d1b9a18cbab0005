// The open and save file dialogs' own data, shared by the procedure (file_dialog.cpp) and the code
// that fills and draws their lists (file_dialog_lists.cpp).
#pragma once

#include "commdlg/folders.h"
#include "commdlg/paths.h"
#include "windows.h"

#include <string>
#include <vector>

namespace orv::commdlg {

struct FileDialog {
    OPENFILENAME* ofn = nullptr;   // the caller's structure
    bool save = false;             // the save dialog: names are grey, an existing one may be asked about
    std::string caption;           // the dialog's title, which its message boxes carry too
    std::vector<Filter> filters;   // the pairs of lpstrFilter, as the type list shows them
    std::string patterns;          // what the file list shows: the filter's, or what the user typed
    std::string folder;            // the folder shown, a full path
    std::string home;              // the user's home folder, for "~"
    std::string started_in;        // the current folder when the dialog opened
    std::vector<Place> places;     // the places list, in its order
    std::vector<std::string> tree; // the full path of each line of the folder list
    int current_line = 0;          // the line of the folder list that is the folder shown
};

// Makes `folder` the folder shown and the process's current folder, and fills the lists for it. (A
// copy: the folder may be a line of the tree that this fills anew.)
void ShowFolder(HWND dialog, FileDialog& d, std::string folder);
// Fills the file list again, for new patterns.
void ListFiles(HWND dialog, const FileDialog& d);
// Fills the type list and the places list, once.
void FillChoices(HWND dialog, const FileDialog& d, int filter);

// The owner-drawn lists: their line height, and one line.
void MeasureLine(HWND dialog, MEASUREITEMSTRUCT& item);
void DrawLine(const FileDialog* d, const DRAWITEMSTRUCT& item);

} // namespace orv::commdlg
