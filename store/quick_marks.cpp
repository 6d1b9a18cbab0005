// The quick list marks: card indices, kept valid by whoever moves cards.
#include "store/card_store_state.h"

// Keeps the quick list as a packed array of card indices in theStore, where only the first
// quick_count entries count.
int QuickMarkCount() {
    return theStore.quick_count;
}

int QuickMark(int position) {
    return theStore.quick_marks[position];
}

BOOL IsQuickMark(int index) {
    for (int i = 0; i < theStore.quick_count; ++i)
        if (theStore.quick_marks[i] == index) return TRUE;
    return FALSE;
}

BOOL AddQuickMark(int index) {
    CardStore& s = theStore;
    if (s.quick_count >= kMaxQuickMarks || index < 0 || index >= s.card_count || IsQuickMark(index))
        return FALSE;
    // The check above keeps index below card_count, at most 32767, so the 16-bit cast loses
    // nothing.
    s.quick_marks[s.quick_count++] = static_cast<std::int16_t>(index);
    return TRUE;
}

BOOL RemoveQuickMark(int index) {
    CardStore& s = theStore;
    for (int i = 0; i < s.quick_count; ++i) {
        if (s.quick_marks[i] != index) continue;
        for (int j = i; j + 1 < s.quick_count; ++j)
            s.quick_marks[j] = s.quick_marks[j + 1];
        --s.quick_count;
        return TRUE;
    }
    return FALSE;
}

void FixQuickMarksAfterDelete(int index) {
    CardStore& s = theStore;
    // The deleted card's mark must go before the loop, which would otherwise lower it onto the
    // preceding card. Deleting card 5 turns marks 2, 5, 7 into 2, 7 and then 2, 6.
    RemoveQuickMark(index);
    for (int i = 0; i < s.quick_count; ++i)
        if (s.quick_marks[i] >= index) --s.quick_marks[i];
}
