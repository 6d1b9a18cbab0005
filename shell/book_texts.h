// The texts of the book flows, composed with whole file names: a name is never cut in a message or a
// caption, however long the path.
#pragma once

#include "shell/program.h"

#include <string>
#include <string_view>

// The name a book is loaded under: as given, with ".ocf" appended when it has no dot anywhere (a dot
// in a folder's name counts). False when that name would not fit kFileNameSize with its terminator.
bool BookFileName(std::string_view given, char (&name)[kFileNameSize]);

// The file's name without its folders, in upper case, as the caption shows it.
std::string CaptionName(std::string_view path);

std::string LoadFailureText(std::string_view name, int result);
std::string SaveFailureText(std::string_view name, int result);
std::string SaveQuestionText(std::string_view name);
