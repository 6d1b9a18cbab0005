/*
 * Builds the names and message texts of the book flows. BookFileName fills the caller's fixed
 * buffer and refuses a name that is too long, while the other functions return strings that grow
 * with the name. They share no state and show nothing themselves; the caller's result code picks
 * the wording of a failure.
 */
#include "shell/book_texts.h"

#include <cctype>
#include <cstring>

bool BookFileName(std::string_view given, char (&name)[kFileNameSize]) {
    const std::string_view extension = given.find('.') == std::string_view::npos ? ".ocf" : "";
    // Equality is refused too, since the terminator needs a byte: "friends" gives 7 + 4 = 11
    // characters and takes 12. On refusal `name` is left untouched.
    if (given.size() + extension.size() >= kFileNameSize) return false;
    std::memcpy(name, given.data(), given.size());
    std::memcpy(name + given.size(), extension.data(), extension.size());
    name[given.size() + extension.size()] = '\0';
    return true;
}

namespace {

// A letter of the code page in upper case: the accented small letters stand 0x20 below their capitals
// as in Latin-1 (the division sign aside), and š, œ, ž, ÿ have theirs in 0x80..0x9F.
char UpperInCodePage(char c) {
    // A plain char may be negative, which would defeat the range test and is not valid for
    // toupper. 0xFF has to be caught by the switch, as the subtraction would make it 0xDF; 0xE9
    // becomes 0xC9.
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
    case 0x9A: return '\x8A';
    case 0x9C: return '\x8C';
    case 0x9E: return '\x8E';
    case 0xFF: return '\x9F';
    default: break;
    }
    if (byte >= 0xE0 && byte != 0xF7) return static_cast<char>(byte - 0x20);
    return static_cast<char>(std::toupper(byte));
}

} // namespace

std::string CaptionName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (char& c : name)
        c = UpperInCodePage(c);
    return name;
}

std::string LoadFailureText(std::string_view name, int result) {
    std::string text = "An problem occurred while loading file \"";
    text += name;
    text += "\".\nLoad operation was aborted.\n";
    text += result == -1 ? "The file was not found or is used by someone else."
                         : "The file has incorrect structure or there is not enough memory.";
    return text;
}

std::string SaveFailureText(std::string_view name, int result) {
    std::string text = "A problem occurred while saving file \"";
    text += name;
    text += "\".\n";
    text += result == -1 ? "The file could not be created for writing." : "There is not enough memory.";
    return text;
}

std::string SaveQuestionText(std::string_view name) {
    if (name.empty()) return "Save new file?";
    std::string text = "File \"";
    text += name;
    text += "\" has changed.\nSave it?";
    return text;
}
