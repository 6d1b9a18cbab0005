// A text buffer of the editing windows: a movable global block, locked for as long as one operation
// holds it and freed at its end. It comes from the same memory as the card store, so a book that has
// run out of memory shows here too, and the windows answer with their messages instead of failing.
#pragma once

#include <windows.h>

class TextBlock {
public:
    explicit TextBlock(DWORD size) : block_(GlobalAlloc(GMEM_MOVEABLE, size)) {
        if (block_) text_ = static_cast<char*>(GlobalLock(block_));
    }
    ~TextBlock() {
        if (text_) GlobalUnlock(block_);
        if (block_) GlobalFree(block_);
    }
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    // nullptr when no memory could be had.
    char* text() const { return text_; }

private:
    HGLOBAL block_;
    char* text_ = nullptr;
};
