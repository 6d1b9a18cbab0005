// The Search dialog: the file's keywords in a list that follows what is typed, and the topics of the
// keyword chosen (Show Topics), one of which Go To shows.
#pragma once

#include "help/format/help_file.h"
#include "windows.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv::help {

// Every keyword of the file once (the first spelling met), and the topics that have it, in file order.
struct Keyword {
    std::string text;
    std::vector<int> topics;
};
std::vector<Keyword> CollectKeywords(const HelpFile& file);

// The topics that have this keyword, letter case aside.
std::vector<int> TopicsWithKeyword(const HelpFile& file, std::string_view keyword);

// Runs the dialog, owned by `owner`, with `word` typed in (its topics listed when it is a keyword);
// answers the topic chosen with Go To, or -1.
int RunSearchDialog(HWND owner, const HelpFile& file, std::string_view word);

} // namespace orv::help
