/*
 * Resolves a selector to one window by narrowing step by step. FirstStep picks the starting window
 * from the active window, the focus or the visible top-level windows, and FindWindowBySelector
 * then lets Pick choose among the direct children for each further step. Text comparisons are made
 * in UTF-8, after conversion from Windows-1252.
 */
#include "backend/automation/automation_find.h"

#include "kernel/code_page.h"

#include <strings.h>

namespace orv::automation {

using script::Step;

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            // The callback captures nothing, so the vector reaches it through the LPARAM.
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::string WindowTextUtf8(HWND hwnd) {
    std::string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
    int length = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text::Cp1252ToUtf8(text);
}

std::string ClassNameUtf8(HWND hwnd) {
    char name[256] = {};
    int length = GetClassName(hwnd, name, sizeof name);
    return text::Cp1252ToUtf8(std::string_view(name, static_cast<std::size_t>(length > 0 ? length : 0)));
}

namespace {

bool Matches(HWND hwnd, const Step& step) {
    switch (step.kind) {
    case Step::Kind::Caption:
    case Step::Kind::Text: return WindowTextUtf8(hwnd) == step.text;
    case Step::Kind::CaptionPrefix: return WindowTextUtf8(hwnd).starts_with(step.text);
    // Class names are case-insensitive, as RegisterClass treats them.
    case Step::Kind::Class: return strcasecmp(ClassNameUtf8(hwnd).c_str(), step.text.c_str()) == 0;
    // Control ids are 16-bit: -1 is 0xFFFF.
    case Step::Kind::Id: return static_cast<WORD>(GetDlgCtrlID(hwnd)) == static_cast<WORD>(step.id);
    // These two are resolved in FirstStep; in a later step they match no child.
    case Step::Kind::Active:
    case Step::Kind::Focus: return false;
    }
    return false;
}

// The index counts matches from 0, not candidates: if the first and third candidates match, index
// 1 gives the third.
HWND Pick(const std::vector<HWND>& candidates, const Step& step) {
    int seen = 0;
    for (HWND hwnd : candidates) {
        if (Matches(hwnd, step) && seen++ == step.index) return hwnd;
    }
    return 0;
}

HWND FirstStep(const Step& step) {
    if (step.kind == Step::Kind::Active) return step.index == 0 ? GetActiveWindow() : 0;
    if (step.kind == Step::Kind::Focus) return GetFocus();
    std::vector<HWND> visible;
    // Hidden windows are dropped before counting, so they do not shift the index.
    for (HWND hwnd : TopLevelWindows()) {
        if (IsWindowVisible(hwnd)) visible.push_back(hwnd);
    }
    return Pick(visible, step);
}

} // namespace

// Needs at least one step. Each step keeps its single pick: if that window lacks the wanted child,
// the result is 0 and no other parent is tried.
HWND FindWindowBySelector(const script::Selector& selector) {
    HWND hwnd = FirstStep(selector.steps.front());
    for (std::size_t i = 1; hwnd && i < selector.steps.size(); ++i)
        hwnd = Pick(ChildWindows(hwnd), selector.steps[i]);
    return hwnd;
}

} // namespace orv::automation
