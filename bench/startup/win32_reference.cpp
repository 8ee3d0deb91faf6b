// SPDX-License-Identifier: MIT
// The yardsticks for Quintel's start-up on Windows, windows at the game's place and client size.
// win32_reference: the smallest Win32 window, one text in the game's font, and nothing else.
// win32_controls_reference (QUINTEL_ALL_CONTROLS): the game's window without the game: every
// control of the window's description at its place with its text, in the layout's font, under
// the game's manifest (the system's current controls), the frames drawn as sunken outlines, and
// one worker thread that waits, as the record's does; nothing else.
// Usage: win32_reference.exe, win32_controls_reference.exe
#include <windows.h>

#ifdef QUINTEL_ALL_CONTROLS
#include <commctrl.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "layout.h"
#endif

namespace {

#ifdef QUINTEL_ALL_CONTROLS
using quintel::kControls;
using quintel::Kind;

std::wstring Wide(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

void CreateControls(HWND window, HINSTANCE instance, HFONT font) {
    for (const quintel::ControlDescription& control : kControls) {
        const wchar_t* kind = L"BUTTON";
        DWORD style = WS_CHILD | WS_VISIBLE;
        switch (control.kind) {
            case Kind::Frame:
                continue;
            case Kind::Text:
                kind = L"STATIC";
                style |= SS_LEFT | SS_NOPREFIX;
                if (!control.initially) style &= ~WS_VISIBLE;
                break;
            case Kind::Button:
                style |= BS_PUSHBUTTON | WS_TABSTOP | (control.initially ? 0 : WS_DISABLED);
                break;
            case Kind::CheckBox:
                style |= BS_AUTOCHECKBOX | WS_TABSTOP | (control.initially ? 0 : WS_DISABLED);
                break;
        }
        HWND child = CreateWindowW(kind, Wide(control.text).c_str(), style, control.bounds.left,
                                   control.bounds.top, control.bounds.width, control.bounds.height,
                                   window, nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

void PaintFrames(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    for (const quintel::ControlDescription& control : kControls) {
        if (control.kind != Kind::Frame) continue;
        RECT frame{control.bounds.left, control.bounds.top,
                   control.bounds.left + control.bounds.width,
                   control.bounds.top + control.bounds.height};
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
    EndPaint(window, &paint);
}
#endif

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
#ifdef QUINTEL_ALL_CONTROLS
    if (message == WM_PAINT) {
        PaintFrames(window);
        return 0;
    }
#endif
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
#ifdef QUINTEL_ALL_CONTROLS
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread worker([&] {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return done; });
    });
    // The system's current controls, as the manifest asks for them.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    constexpr DWORD kClipChildren = WS_CLIPCHILDREN;
#else
    constexpr DWORD kClipChildren = 0;
#endif
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = L"Reference";
    RegisterClassW(&type);
    constexpr DWORD kStyle =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | kClipChildren;
    RECT frame{0, 0, 495, 225};
    AdjustWindowRect(&frame, kStyle, FALSE);
    HWND window =
        CreateWindowW(L"Reference", L"Reference", kStyle, 254, 148, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, L"MS Sans Serif");
#ifdef QUINTEL_ALL_CONTROLS
    CreateControls(window, instance, font);
#else
    HWND text =
        CreateWindowW(L"STATIC", L"Welche Karten sollen getauscht werden", WS_CHILD | WS_VISIBLE,
                      160, 142, 189, 13, window, nullptr, instance, nullptr);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#endif
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
#ifdef QUINTEL_ALL_CONTROLS
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    wake.notify_one();
    worker.join();
#endif
    DeleteObject(font);
    return 0;
}
