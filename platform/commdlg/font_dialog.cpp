// The font dialog (template FORMATDLGORD31): "Font:", "Font Style:" and "Size:", each a field over
// its list, the sample drawn in the chosen font, and, with CF_EFFECTS, strike-out, underline and the
// colour. A list's choice fills its field; typing in a field marks the first line it begins, and the
// arrow keys there move through the list, as in a simple combo box.
#include "commdlg/common.h"
#include "commdlg/font_choice.h"
#include "commdlg/text.h"

#include <dlgs.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace orv::commdlg {

namespace {

constexpr const char* kNoFace = "There is no font with that name.\nChoose a font from the list of fonts.";
constexpr const char* kNoStyle =
    "There is no style of this font with that name.\nChoose a style from the list of styles.";
constexpr const char* kScalable =
    "This is a TrueType font. The same font will be used on both your printer and your screen.";
constexpr const char* kScreenOnly =
    "This is a screen font. The closest matching font will be used on your printer.";
constexpr const char* kSample = "AaBbYyZz";
constexpr int kMarkHeight = 12; // the TrueType mark before a face's name

struct Colour {
    const char* name;
    COLORREF value;
};
constexpr Colour kColours[] = {
    {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},   {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},       {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

// Lives on ChooseFont's stack while the dialog runs; g_dialogs and the window procedures hold
// pointers to it. The two start texts are what CurrentFont compares the fields with to tell
// whether the user changed the style or the size.
struct FontDialog {
    CHOOSEFONT* cf = nullptr;
    // Filled before the dialog opens and left alone afterwards, because the item data of the face
    // list are indices into it.
    std::vector<FontFace> faces; // those offered, as enumerated
    LOGFONT start{};             // the caller's font, or zeros
    std::string start_style;     // the style and size texts the dialog opened with
    std::string start_size;
    RECT sample{};        // where the sample is drawn, client coordinates
    bool filling = false; // a field's text is being set from its list
};

// From a dialog window to its state: entered by OnInitDialog, taken out by ChooseFont once the
// dialog has ended.
std::map<HWND, FontDialog*> g_dialogs;
std::map<HWND, WNDPROC> g_fields; // the fields' own procedures, under the arrow-key subclass

FontDialog* Of(HWND dialog) {
    const auto it = g_dialogs.find(dialog);
    return it == g_dialogs.end() ? nullptr : it->second;
}

LPCFHOOKPROC HookOf(const FontDialog& d) {
    return (d.cf->Flags & CF_ENABLEHOOK) ? d.cf->lpfnHook : nullptr;
}

// Works because the three fields and the three lists are numbered in the same order: edt2 gives
// lst2. OnCommand does the reverse for a list's notification.
int ListOf(int field) {
    return field - edt1 + lst1;
}

const FontFace* FindFace(const FontDialog& d, std::string_view name) {
    for (const FontFace& face : d.faces)
        if (SameWithoutCase(face.name, name)) return &face;
    return nullptr;
}

// The character height of the caller's font: a negative lfHeight is one; a cell height, or 0 for the
// default size, is measured in the font GDI makes of it.
int StartCharHeight(const LOGFONT& lf) {
    if (lf.lfHeight < 0) return -lf.lfHeight;
    const HFONT font = CreateFontIndirect(&lf);
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    // Taking the internal leading off the cell height leaves the character height, which is what
    // points are reckoned from.
    return tm.tmHeight - tm.tmInternalLeading;
}

// ---- the fields and their lists ----

// The arrow and page keys in a field move its list, whose choice then fills the field.
LRESULT CALLBACK FieldProc(HWND field, UINT msg, WPARAM wparam, LPARAM lparam) {
    // Copied out of the map, since WM_NCDESTROY erases the entry and the procedure is still called
    // once more below.
    const WNDPROC own = g_fields[field];
    if (msg == WM_KEYDOWN &&
        (wparam == VK_UP || wparam == VK_DOWN || wparam == VK_PRIOR || wparam == VK_NEXT)) {
        // The list moves its selection and reports LBN_SELCHANGE, which comes back through
        // OnCommand to FieldChanged and fills the field. Returning here keeps the key from the
        // edit control, whose caret would move as well.
        SendMessage(GetDlgItem(GetParent(field), ListOf(GetDlgCtrlID(field))), msg, wparam, lparam);
        return 0;
    }
    // Without this bit the dialog manager could take the arrow keys for moving between controls,
    // and they would not arrive here.
    if (msg == WM_GETDLGCODE) return CallWindowProc(own, field, msg, wparam, lparam) | DLGC_WANTARROWS;
    if (msg == WM_NCDESTROY) {
        SetWindowLong(field, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        g_fields.erase(field);
    }
    return CallWindowProc(own, field, msg, wparam, lparam);
}

// Changing the text sends EN_CHANGE before SetDlgItemText returns. While `filling` is set
// OnCommand ignores that notification, so a text put in by the program is not handled as typing.
void SetField(HWND dialog, FontDialog& d, int field, const std::string& text) {
    d.filling = true;
    SetDlgItemText(dialog, field, text.c_str());
    d.filling = false;
}

// The line of the list that the field's text begins (exactly, when `exact`), marked; -1 for none.
int MarkLine(HWND dialog, int field, bool exact) {
    const std::string text = ItemText(dialog, field);
    const HWND list = GetDlgItem(dialog, ListOf(field));
    LRESULT line = LB_ERR;
    // An empty text is not searched for, as it would begin any line. The start index of -1
    // searches the list from its top.
    if (!text.empty())
        line = SendMessage(list, exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(text.c_str()));
    // A text without a match clears the selection. LB_SETCURSEL sends no LBN_SELCHANGE, so marking
    // a line does not write the whole line over what the user is still typing.
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(line < 0 ? -1 : line), 0);
    return static_cast<int>(line);
}

// Rebuilds the size list and the description for a face; nullptr leaves both empty. With limits of
// 10 to 20 a scalable face gets 10, 11, 12, 14, 16, 18 and 20. The size field keeps its text, and
// its line is marked again because the reset dropped the selection.
void FillSizes(HWND dialog, FontDialog& d, const FontFace* face) {
    const HWND list = GetDlgItem(dialog, lst3);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    const SizeLimits limits = LimitsOf(*d.cf);
    for (int points : face ? SizesOf(*face) : std::vector<int>{})
        if (points >= limits.least && points <= limits.most)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(points).c_str()));
    MarkLine(dialog, edt3, true);
    SetDlgItemText(dialog, stc6, !face ? "" : (face->type & TRUETYPE_FONTTYPE) ? kScalable : kScreenOnly);
}

// Reads the controls anew at each call, so there is no copy to keep in step. An empty style counts
// as Regular and an unknown one gives nullptr. A size that does not parse gives 0, which is below
// the least size LimitsOf can return, so OnOk refuses it.
FontFields Fields(HWND dialog) {
    FontFields f;
    f.face = ItemText(dialog, edt1);
    const std::string style = ItemText(dialog, edt2);
    f.style = style.empty() ? &kFontStyles[0] : FindStyle(style);
    f.points = ParseSize(ItemText(dialog, edt3)).value_or(0);
    f.underline = IsDlgButtonChecked(dialog, chx2) != 0;
    f.strike_out = IsDlgButtonChecked(dialog, chx1) != 0;
    return f;
}

// Compares texts, not values, with those the dialog opened with. A caller's height of -14 opens as
// "11", and while the field still reads "11" the height stays -14 instead of becoming -15. A size
// being typed that is not yet a number also leaves the starting height, so the sample can still be
// drawn.
LOGFONT CurrentFont(HWND dialog, const FontDialog& d, const FontFields& f) {
    const bool style_changed = ItemText(dialog, edt2) != d.start_style;
    const bool size_changed = ItemText(dialog, edt3) != d.start_size && f.points > 0;
    return MakeLogFont(d.start, f, FindFace(d, f.face), size_changed, style_changed,
                       d.cf->Flags & CF_EFFECTS);
}

COLORREF ChosenColour(HWND dialog, const FontDialog& d) {
    const auto line = SendDlgItemMessage(dialog, cmb4, CB_GETCURSEL, 0, 0);
    // No line is chosen when the caller's colour is not in the list; it is then handed back
    // unchanged.
    if (line < 0) return d.cf->rgbColors;
    return static_cast<COLORREF>(
        SendDlgItemMessage(dialog, cmb4, CB_GETITEMDATA, static_cast<WPARAM>(line), 0));
}

// Only marks the area as needing paint, with its background erased; the drawing follows at the
// next WM_PAINT.
void ShowSample(HWND dialog, const FontDialog& d) {
    InvalidateRect(dialog, &d.sample, TRUE);
}

// BeginPaint and EndPaint run even when there is no face to show, since otherwise the area would
// stay invalid and WM_PAINT would keep coming.
void PaintSample(HWND dialog, const FontDialog& d) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(dialog, &ps);
    const FontFields fields = Fields(dialog);
    if (!fields.face.empty()) {
        const LOGFONT lf = CurrentFont(dialog, d, fields);
        const HFONT font = CreateFontIndirect(&lf);
        const HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc,
                     (d.cf->Flags & CF_EFFECTS) ? ChosenColour(dialog, d) : GetSysColor(COLOR_WINDOWTEXT));
        // Keeps a large font, 72 points for instance, from drawing over the controls around the
        // sample.
        IntersectClipRect(dc, d.sample.left, d.sample.top, d.sample.right, d.sample.bottom);
        RECT r = d.sample;
        DrawText(dc, kSample, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The font has to be out of the device context before it can be deleted.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    EndPaint(dialog, &ps);
}

// A field's text changed: by a choice in its list (then the field follows it) or by typing.
void FieldChanged(HWND dialog, FontDialog& d, int field, bool from_list) {
    if (from_list) {
        const HWND list = GetDlgItem(dialog, ListOf(field));
        const auto line = SendMessage(list, LB_GETCURSEL, 0, 0);
        if (line < 0) return;
        SetField(dialog, d, field, ListLine(list, static_cast<int>(line)));
    } else {
        // A size must match in full: a typed "1" would otherwise mark a line such as 10. Faces and
        // styles are marked from their first letters on.
        MarkLine(dialog, field, field == edt3);
    }
    // The sizes depend on the face, so they follow it both for a choice and for typing; a name
    // that is no offered face yet empties the list.
    if (field == edt1) FillSizes(dialog, d, FindFace(d, ItemText(dialog, edt1)));
    ShowSample(dialog, d);
}

// ---- setting up ----

void SubclassField(HWND dialog, int field) {
    const HWND edit = GetDlgItem(dialog, field);
    // Stored before the procedure is replaced, because FieldProc looks it up for each message it
    // gets.
    g_fields[edit] = reinterpret_cast<WNDPROC>(GetWindowLong(edit, GWL_WNDPROC));
    SetWindowLong(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc));
}

void ShowOnly(HWND dialog, bool show, std::initializer_list<int> ids) {
    for (int id : ids)
        ShowWindow(GetDlgItem(dialog, id), show ? SW_SHOWNA : SW_HIDE);
}

void SetUpEffects(HWND dialog, const FontDialog& d) {
    const bool effects = d.cf->Flags & CF_EFFECTS;
    ShowOnly(dialog, effects, {grp1, chx1, chx2, stc4, cmb4});
    if (!effects) return;
    CheckDlgButton(dialog, chx1, d.start.lfStrikeOut ? 1 : 0);
    CheckDlgButton(dialog, chx2, d.start.lfUnderline ? 1 : 0);
    const HWND colours = GetDlgItem(dialog, cmb4);
    for (const Colour& c : kColours) {
        const auto line = SendMessage(colours, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
        // The colour travels with its line, so ChosenColour does not depend on where the combo box
        // put the name.
        SendMessage(colours, CB_SETITEMDATA, static_cast<WPARAM>(line), static_cast<LPARAM>(c.value));
        if (c.value == d.cf->rgbColors) SendMessage(colours, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
    }
}

void FillLists(HWND dialog, const FontDialog& d) {
    const HWND faces = GetDlgItem(dialog, lst1);
    for (std::size_t i = 0; i < d.faces.size(); ++i) {
        const auto line =
            SendMessage(faces, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.faces[i].name.c_str()));
        // The list may order its lines differently from `faces`, so each line carries its index
        // for DrawFaceLine.
        SendMessage(faces, LB_SETITEMDATA, static_cast<WPARAM>(line), static_cast<LPARAM>(i));
    }
    const HWND styles = GetDlgItem(dialog, lst2);
    for (const FontStyle& style : kFontStyles)
        SendMessage(styles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style.name));
}

// The fields as the caller's font has them, or empty.
void ShowStart(HWND dialog, FontDialog& d) {
    const CHOOSEFONT& cf = *d.cf;
    if (cf.Flags & CF_INITTOLOGFONTSTRUCT) {
        // The caller's face name, which need not end within its field.
        const std::string name(d.start.lfFaceName, strnlen(d.start.lfFaceName, LF_FACESIZE));
        const FontFace* face = FindFace(d, name);
        // An offered face is shown in its enumerated spelling; a name that is not offered is shown
        // as the caller wrote it.
        SetField(dialog, d, edt1, face ? face->name : name);
        d.start_style = StyleOf(d.start.lfWeight, d.start.lfItalic).name;
        d.start_size = std::to_string(PointsOfHeight(StartCharHeight(d.start)));
    }
    // The caller's style name takes the place of the one read from the weight; a name that is not
    // in kFontStyles is ignored.
    if ((cf.Flags & CF_USESTYLE) && cf.lpszStyle && FindStyle(cf.lpszStyle))
        d.start_style = FindStyle(cf.lpszStyle)->name;
    SetField(dialog, d, edt2, d.start_style);
    SetField(dialog, d, edt3, d.start_size);
    // SetField holds FieldChanged back, so the lists are matched to the fields here. The fields
    // must be filled by now: FillSizes reads the face name and marks the line of the size text.
    MarkLine(dialog, edt1, true);
    MarkLine(dialog, edt2, true);
    FillSizes(dialog, d, FindFace(d, ItemText(dialog, edt1)));
}

// The order matters. The state is registered first, so that messages sent during the setup find
// it, and the lists are filled before ShowStart marks lines in them. The hook comes last and sees
// a finished dialog; its answer becomes that of WM_INITDIALOG, which tells the dialog manager
// whether to set the default focus.
BOOL OnInitDialog(HWND dialog, FontDialog& d, WPARAM wparam) {
    g_dialogs[dialog] = &d;
    const DWORD flags = d.cf->Flags;
    ShowOnly(dialog, flags & CF_APPLY, {psh3});
    ShowOnly(dialog, flags & CF_SHOWHELP, {psh15});
    SetUpEffects(dialog, d);
    FillLists(dialog, d);
    for (int field : {edt1, edt2, edt3})
        SubclassField(dialog, field);
    ShowStart(dialog, d);
    RECT r;
    GetWindowRect(GetDlgItem(dialog, stc5), &r);
    // Screen to client coordinates, the rectangle taken as its two corner points.
    MapWindowPoints(0, dialog, reinterpret_cast<POINT*>(&r), 2);
    d.sample = r;
    const LPCFHOOKPROC hook = HookOf(d);
    return hook ? static_cast<BOOL>(hook(dialog, WM_INITDIALOG, wparam, reinterpret_cast<LPARAM>(d.cf)))
                : TRUE;
}

// ---- OK and the rest ----

void Refuse(HWND dialog, int field, const std::string& text) {
    Warn(dialog, text, "Font");
    const HWND edit = GetDlgItem(dialog, field);
    SetFocus(edit);
    // Selects the whole text, so that the next typing replaces the refused entry.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// Checks face, style and size in turn and stops at the first that fails, with the dialog still
// open. Nothing is written to the caller's structure until all three pass. Without
// CF_FORCEFONTEXIST an unknown face or style is accepted: the face name goes out as typed, and the
// weight and slant stay those of the starting font.
void OnOk(HWND dialog, FontDialog& d) {
    CHOOSEFONT& cf = *d.cf;
    const FontFields fields = Fields(dialog);
    const FontFace* face = FindFace(d, fields.face);
    if (fields.face.empty() || (!face && (cf.Flags & CF_FORCEFONTEXIST)))
        return Refuse(dialog, edt1, kNoFace);
    if (!fields.style && (cf.Flags & CF_FORCEFONTEXIST)) return Refuse(dialog, edt2, kNoStyle);
    const SizeLimits limits = LimitsOf(cf);
    if (fields.points < limits.least || fields.points > limits.most) {
        char text[64];
        std::snprintf(text, sizeof text, "Size must be between %d and %d points.", limits.least, limits.most);
        return Refuse(dialog, edt3, text);
    }
    const LOGFONT font = CurrentFont(dialog, d, fields);
    *cf.lpLogFont = font;
    // In tenths of a point: 12 points gives 120.
    cf.iPointSize = fields.points * 10;
    cf.nFontType = FontTypeOf(font);
    if (cf.Flags & CF_EFFECTS) cf.rgbColors = ChosenColour(dialog, d);
    // A style that is not in the table goes back as typed, cut to LF_FACESIZE with its terminating
    // zero.
    if ((cf.Flags & CF_USESTYLE) && cf.lpszStyle)
        lstrcpyn(cf.lpszStyle, fields.style ? fields.style->name : ItemText(dialog, edt2).c_str(),
                 LF_FACESIZE);
    EndDialog(dialog, 1);
}

void OnCommand(HWND dialog, FontDialog& d, WORD id, WORD code) {
    switch (id) {
    case IDOK: return OnOk(dialog, d);
    case IDCANCEL: return EndDialog(dialog, 0);
    case psh15: return SendHelp(dialog, d.cf->hwndOwner, d.cf);
    case edt1:
    case edt2:
    case edt3:
        // Changes made through SetField are skipped here; only typing goes on to mark a line.
        if (code == EN_CHANGE && !d.filling) FieldChanged(dialog, d, id, false);
        return;
    case lst1:
    case lst2:
    case lst3:
        if (code == LBN_SELCHANGE) FieldChanged(dialog, d, id - lst1 + edt1, true);
        return;
    case chx1:
    case chx2: return ShowSample(dialog, d);
    case cmb4:
        if (code == CBN_SELCHANGE) ShowSample(dialog, d);
        return;
    default: return;
    }
}

// The face list's lines: the TrueType mark before the scalable faces.
void DrawFaceLine(const FontDialog* d, const DRAWITEMSTRUCT& item) {
    RECT r = item.rcItem;
    // An item of -1 stands for a list without lines, which can have the focus but has no text to
    // draw.
    if (item.itemID == static_cast<UINT>(-1)) {
        if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &r);
        return;
    }
    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const std::size_t index = item.itemData;
    if (d && index < d->faces.size() && (d->faces[index].type & TRUETYPE_FONTTYPE))
        DrawIcon(item.hDC, r.left + 1, r.top + (r.bottom - r.top - kMarkHeight) / 2,
                 LoadIcon(Module(), "TRUETYPE_ICON"));
    const std::string text = ListLine(item.hwndItem, static_cast<int>(item.itemID));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // The text starts 18 pixels in on each line, marked or not, so the names stay aligned.
    RECT t{r.left + 18, r.top, r.right, r.bottom};
    DrawText(item.hDC, text.c_str(), -1, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &r);
}

// Until WM_INITDIALOG has registered the state, Of gives nullptr, and each case must cope with
// that. For later messages the hook is asked first, and one it takes goes no further.
BOOL CALLBACK FontDialogProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_INITDIALOG) return OnInitDialog(dialog, *reinterpret_cast<FontDialog*>(lparam), wparam);
    FontDialog* d = Of(dialog);
    if (d && HookTakes(HookOf(*d), dialog, msg, wparam, lparam)) return TRUE;
    switch (msg) {
    case WM_MEASUREITEM:
        // Asked for while the list is being created, before WM_INITDIALOG, so the height cannot
        // depend on the dialog's state.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = LineHeight(dialog, kMarkHeight);
        return TRUE;
    case WM_DRAWITEM: DrawFaceLine(d, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)); return TRUE;
    case WM_COMMAND:
        // The control is in wparam and the notification code in the high word of lparam.
        if (d) OnCommand(dialog, *d, wparam, HIWORD(lparam));
        return TRUE;
    case WM_PAINT:
        if (!d) return FALSE;
        PaintSample(dialog, *d);
        return TRUE;
    case WM_CHOOSEFONT_GETLOGFONT:
        // The number is DM_SETDEFID's too, which carries no pointer: that one is the dialog manager's.
        if (!d || !lparam) return FALSE;
        *reinterpret_cast<LOGFONT*>(lparam) = CurrentFont(dialog, *d, Fields(dialog));
        return TRUE;
    default: return FALSE;
    }
}

// ---- the faces ----

struct Enumeration {
    std::vector<FontFace>* faces;
    DWORD flags;
};

int CALLBACK CollectFace(const LOGFONT* lf, const TEXTMETRIC*, int type, LPARAM data) {
    auto& e = *reinterpret_cast<Enumeration*>(data);
    // The sizes start empty and stay so for a TrueType face; OfferedFaces fills them in for the
    // others.
    FontFace face{lf->lfFaceName, type, lf->lfCharSet, lf->lfPitchAndFamily, {}};
    if (FaceOffered(face, e.flags)) e.faces->push_back(std::move(face));
    return 1;
}

int CALLBACK CollectSize(const LOGFONT* lf, const TEXTMETRIC*, int, LPARAM data) {
    auto& sizes = *reinterpret_cast<std::vector<int>*>(data);
    const int points = PointsOfHeight(lf->lfHeight);
    // The same size can be reported more than once; it is kept the first time.
    if (std::find(sizes.begin(), sizes.end(), points) == sizes.end()) sizes.push_back(points);
    return 1;
}

// The faces the screen (or the printer's DC) offers that the flags let through, a raster face with
// the sizes it has.
std::vector<FontFace> OfferedFaces(const CHOOSEFONT& cf) {
    std::vector<FontFace> faces;
    const HDC dc = (cf.Flags & CF_PRINTERFONTS) && cf.hDC ? cf.hDC : GetDC(0);
    Enumeration e{&faces, cf.Flags};
    EnumFontFamilies(dc, nullptr, CollectFace, reinterpret_cast<LPARAM>(&e));
    // A second pass, made when `faces` no longer grows: a push_back could move the elements and
    // leave the pointer to `sizes` dangling.
    for (FontFace& face : faces)
        if (!(face.type & TRUETYPE_FONTTYPE))
            EnumFonts(dc, face.name.c_str(), CollectSize, reinterpret_cast<LPARAM>(&face.sizes));
    // Only a screen DC obtained here is released; the caller's stays the caller's.
    if (dc != cf.hDC) ReleaseDC(0, dc);
    return faces;
}

} // namespace

} // namespace orv::commdlg

// Checks the structure before any window is made, each failure leaving its own code through
// SetError. It then gathers the faces, since a dialog without any is not opened, and runs the
// template with `d` as its state. The starting font is copied only with CF_INITTOLOGFONTSTRUCT,
// but OK writes to lpLogFont either way, so the pointer is always required.
BOOL ChooseFont(CHOOSEFONT* cf) {
    using namespace orv::commdlg;
    SetError(0);
    if (!cf || !cf->lpLogFont) return SetError(CDERR_INITIALIZATION), FALSE;
    if (cf->lStructSize != sizeof(CHOOSEFONT)) return SetError(CDERR_STRUCTSIZE), FALSE;
    // FIXME: a template of the caller's is not offered yet.
    if (cf->Flags & (CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE)) return SetError(CDERR_NOTEMPLATE), FALSE;
    if ((cf->Flags & CF_ENABLEHOOK) && !cf->lpfnHook) return SetError(CDERR_NOHOOK), FALSE;
    if ((cf->Flags & CF_LIMITSIZE) && cf->nSizeMax < cf->nSizeMin)
        return SetError(CFERR_MAXLESSTHANMIN), FALSE;
    FontDialog d;
    d.cf = cf;
    d.faces = OfferedFaces(*cf);
    if (d.faces.empty()) return SetError(CFERR_NOFONTS), FALSE;
    if (cf->Flags & CF_INITTOLOGFONTSTRUCT) d.start = *cf->lpLogFont;
    const int result =
        RunTemplate(FORMATDLGORD31, cf->hwndOwner, FontDialogProc, reinterpret_cast<LPARAM>(&d));
    // Forgotten here rather than at WM_DESTROY, which the hook may take.
    std::erase_if(g_dialogs, [&d](const auto& entry) { return entry.second == &d; });
    // Only OnOk ends the dialog with 1; a cancel or a failure to run it gives FALSE.
    return result == 1 ? TRUE : FALSE;
}
