// The numbers of the viewer's commands and controls, as resources/help.rc uses them.
#pragma once

#include "wintypes.h"

namespace orv::help {

// The menu.
inline constexpr WORD kCmdOpen = 102;
inline constexpr WORD kCmdPrintTopic = 101;
inline constexpr WORD kCmdExit = 100;
inline constexpr WORD kCmdCopy = 110;
inline constexpr WORD kCmdDefineBookmark = 120;
inline constexpr WORD kCmdFirstBookmark = 121; // the bookmarks listed under Define, one number each
inline constexpr int kMaxBookmarks = 9;
inline constexpr WORD kCmdHowToUseHelp = 130;
inline constexpr WORD kCmdAboutHelp = 131;

// The button row.
inline constexpr WORD kCmdContents = 10;
inline constexpr WORD kCmdSearch = 11;
inline constexpr WORD kCmdBack = 12;
inline constexpr WORD kCmdHistory = 13;

// The Search dialog.
inline constexpr int kSearchWord = 101;
inline constexpr int kSearchKeywords = 102;
inline constexpr int kSearchShowTopics = 103;
inline constexpr int kSearchTopics = 104;
inline constexpr int kSearchGoTo = 105;

// The Bookmark Define dialog.
inline constexpr int kBookmarkName = 201;
inline constexpr int kBookmarkList = 202;
inline constexpr int kBookmarkDelete = 203;

} // namespace orv::help
