// The driver as a C++ API inside the test's own process: selectors resolved against real windows,
// scripts run through the program's messages, the dump as JSON.
#include "automation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv::automation {
namespace {

std::vector<std::string> g_log; // what the recording windows heard
bool g_in_modal_loop = false;   // a click on "&OK" runs a modal loop until a click on "first" ends it

std::string TextOf(HWND hwnd) {
    char text[64] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        g_log.push_back("down " + TextOf(hwnd));
        if (TextOf(hwnd) == "first") g_in_modal_loop = false;
        return 0;
    case WM_LBUTTONUP: g_log.push_back("up " + TextOf(hwnd)); return 0;
    case WM_CHAR: g_log.push_back(std::string("char ") + static_cast<char>(wparam)); return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

class AutomationApi : public ::testing::Test {
public:
    void SetUp() override {
        static bool registered = [] {
            WNDCLASS wc{};
            wc.lpfnWndProc = RecordingProc;
            wc.lpszClassName = "ApiTestWindow";
            wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
            return RegisterClass(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        g_log.clear();
        main_ = CreateWindow("ApiTestWindow", "Api Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                             200, 0, 0, 0, nullptr);
        first_ = Child("first", 5, 10);
        second_ = Child("&OK", 6, 60);
        third_ = Child("third", 5, 110);
        SetActiveWindow(main_);
    }
    void TearDown() override { DestroyWindow(main_); }

    HWND Child(const char* text, int id, int y) const {
        return CreateWindow("ApiTestWindow", text, WS_CHILD | WS_VISIBLE, 10, y, 100, 40, main_,
                            static_cast<HMENU>(id), 0, nullptr);
    }

    HWND main_ = 0, first_ = 0, second_ = 0, third_ = 0;
};

TEST_F(AutomationApi, SelectorsFindTheirWindows) {
    struct Case {
        std::string_view selector;
        HWND AutomationApi::*expected; // null member: no window
    };
    const Case cases[] = {
        {R"("Api Test")", &AutomationApi::main_},
        {R"("Api*")", &AutomationApi::main_},
        {R"("Api")", nullptr},
        {R"("api test")", nullptr},                // captions are exact
        {"@ApiTestWindow", &AutomationApi::main_}, // a visible top-level window of the class
        {"@apitestwindow", &AutomationApi::main_}, // class names are not case-sensitive
        {"active", &AutomationApi::main_},
        {"active[1]", nullptr},
        {R"("Api Test"/5[2])", nullptr},
        {R"("Api Test"/6)", &AutomationApi::second_},
        {R"("Api Test"/"&OK")", &AutomationApi::second_},
        {R"("Api Test"/"OK")", nullptr}, // the '&' belongs to the text
        {R"("Api Test"/5/1)", nullptr},
    };
    for (const Case& c : cases) {
        HWND expected = c.expected ? this->*c.expected : 0;
        EXPECT_EQ(Find(c.selector), expected) << c.selector;
    }
    // [n] counts matches from the top of the children's z-order.
    std::vector<HWND> order;
    for (HWND c = GetWindow(main_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        order.push_back(c);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[1], second_);
    EXPECT_EQ(Find(R"("Api Test"/5)"), order[0]);
    EXPECT_EQ(Find(R"("Api Test"/5[1])"), order[2]);
    EXPECT_EQ(Find(R"("Api Test"/@ApiTestWindow[2])"), order[2]);
    SetFocus(second_);
    EXPECT_EQ(Find("focus"), second_);
    EXPECT_THROW(Find("Api"), ScriptFailure);

    // A hidden top-level window is not found by its caption.
    ShowWindow(main_, SW_HIDE);
    EXPECT_EQ(Find(R"("Api Test")"), 0);
}

TEST_F(AutomationApi, RunServesTheMessagesOfEachCommand) {
    std::string out = automation::Run(R"(click "Api Test"/6
echo clicked
type "ok"
)");
    EXPECT_EQ(out, "clicked\n");
    // The child does not take the focus, so the characters go to the main window.
    EXPECT_EQ(g_log, (std::vector<std::string>{"down &OK", "up &OK", "char o", "char k"}));
}

TEST_F(AutomationApi, CommandsReachAModalLoop) {
    g_log.clear();
    // The modal loop runs inside the dispatch of the first click, as DialogBox's does; the script's
    // next commands must reach it there.
    SetWindowLong(second_, GWL_WNDPROC,
                  reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                      if (m != WM_LBUTTONUP) return RecordingProc(h, m, w, l);
                      g_in_modal_loop = true;
                      MSG msg;
                      while (g_in_modal_loop && GetMessage(&msg, 0, 0, 0)) {
                          TranslateMessage(&msg);
                          DispatchMessage(&msg);
                      }
                      g_log.push_back("loop ended");
                      return 0;
                  }));
    std::string out =
        automation::Run("click \"Api Test\"/6\necho inside\nclick \"Api Test\"/\"first\"\necho after\n");
    EXPECT_EQ(out, "inside\nafter\n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"down &OK", "down first", "loop ended", "up first"}));
}

TEST_F(AutomationApi, AScriptMistakeNamesItsLine) {
    try {
        automation::Run("echo fine\n\nclick \"Api Test\"/42\necho never\n");
        FAIL() << "no failure";
    } catch (const ScriptFailure& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_STREQ(e.what(), "script: 3: no window matches \"Api Test\"/42");
    }
}

TEST_F(AutomationApi, DumpDescribesTheWindows) {
    nlohmann::ordered_json dump = Dump();
    std::vector<std::string> keys;
    for (auto& [key, value] : dump.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"clock", "screen", "active", "focus", "capture", "cursor",
                                              "windows"}));
    const auto& top = dump.at("windows").at(0);
    EXPECT_EQ(top.at("hwnd"), main_);
    EXPECT_EQ(top.at("text"), "Api Test");
    ASSERT_EQ(top.at("children").size(), 3u);
    EXPECT_EQ(top.at("children").at(1).at("text"), "&OK");
    EXPECT_EQ(top.at("children").at(1).at("id"), 6);
    POINT origin{10, 60};
    ClientToScreen(main_, &origin);
    EXPECT_EQ(top.at("children").at(1).at("rect"),
              nlohmann::json::array({origin.x, origin.y, origin.x + 100, origin.y + 40}));
    EXPECT_EQ(top.at("children").at(1).at("client"), nlohmann::json::array({100, 40}));
    EXPECT_EQ(top.at("children").at(1).at("owner"), 0);
}

TEST_F(AutomationApi, TextsAreUtf8OutsideAndWindows1252Inside) {
    SetWindowText(first_, "Caf\xE9 \x80");
    EXPECT_EQ(Find(R"("Api Test"/"Café €")"), first_);
    nlohmann::ordered_json dump = Dump();
    const auto& children = dump.at("windows").at(0).at("children");
    auto it =
        std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.at("hwnd") == first_; });
    ASSERT_NE(it, children.end());
    EXPECT_EQ(it->at("text"), "Café €");
    automation::Run(R"(type "é")");
    EXPECT_EQ(g_log, (std::vector<std::string>{"char \xE9"}));
}

} // namespace
} // namespace orv::automation
