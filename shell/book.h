// The open phone book as a whole: closing it, loading, the New, Open and Save flows with their
// messages, the save question, and the Delete flow. All run in the main window's message handling.
#pragma once

#include <windows.h>

// Asks whether to save a changed book. False when the user cancelled, and also when the user chose
// Yes and the book was then not saved (the save failed, or an unnamed book's file dialog was
// cancelled): the flow that asked stops, and the book and its changes stay.
BOOL AskSaveChanges(HWND main);

// The caption "title - NAME.OCF" with the file's name part in upper case.
void SetMainTitle(HWND hwnd, LPCSTR file_name, LPCSTR title);

// UM_CLOSEFILE: discards the open book (asking to save first unless do_not_ask); -1 when cancelled.
LRESULT CloseBook(HWND main, bool do_not_ask);
// UM_LOADFILE: loads a phone book file into the emptied card store. Answers 0.
LRESULT LoadBook(HWND main, LPCSTR given_name);

void NewBook(HWND main);
void OpenBookFile(HWND main);
// Opens the named book as the Open command opens the one chosen in its dialog (the save question
// first); for a book dropped from the file manager.
void OpenDroppedBook(HWND main, LPCSTR name);
void SaveBook(HWND main);
void DeleteCardOfBook(HWND main, int card_index);
