// SPDX-License-Identifier: MIT
// Prints the controls of Quintel's main window as the system sees them, one line each:
// LEFT TOP WIDTH HEIGHT (in the client area) VISIBLE ENABLED CHECKED FOCUSED CLASS "TEXT", in
// UTF-8; with a TITLE, those of the window of that title, a dialog too (an installer's pages).
// Ends with status 1 when no such window is open.
// Usage: window_texts.exe [TITLE]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back();
    return out;
}

// A title as the command line gives it, in the system's code page.
std::wstring Wide(const char* text) {
    const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, out.data(), size);
    out.pop_back();
    return out;
}

struct Search {
    std::wstring title;
    bool dialogs;  // false: the game's window, not a message box of the same title
    HWND found = nullptr;
};

BOOL CALLBACK FindMain(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<Search*>(search);
    wchar_t title[256], kind[16];
    GetWindowTextW(window, title, 256);
    GetClassNameW(window, kind, 16);
    if (wanted.title != title || (!wanted.dialogs && wcscmp(kind, L"#32770") == 0)) return TRUE;
    wanted.found = window;
    return FALSE;
}

// The window's thread's keyboard focus, which only that thread's GetFocus would tell.
HWND focus = nullptr;

BOOL CALLBACK Print(HWND control, LPARAM main) {
    if (GetParent(control) != reinterpret_cast<HWND>(main)) return TRUE;
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(main), reinterpret_cast<POINT*>(&box), 2);
    wchar_t kind[64], text[256];
    GetClassNameW(control, kind, 64);
    GetWindowTextW(control, text, 256);
    const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    std::printf("%ld %ld %ld %ld %d %d %d %d %s \"%s\"\n", box.left, box.top, box.right - box.left,
                box.bottom - box.top, IsWindowVisible(control) ? 1 : 0,
                IsWindowEnabled(control) ? 1 : 0, checked ? 1 : 0, control == focus ? 1 : 0,
                Utf8(kind).c_str(), Utf8(text).c_str());
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    Search search{L"Quintel", false};
    if (argc > 1) {
        search.title = Wide(argv[1]);
        search.dialogs = true;
    }
    EnumWindows(FindMain, reinterpret_cast<LPARAM>(&search));
    HWND main = search.found;
    if (main == nullptr) return 1;
    GUITHREADINFO thread{sizeof thread};
    if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &thread))
        focus = thread.hwndFocus;
    EnumChildWindows(main, Print, reinterpret_cast<LPARAM>(main));
    return 0;
}
