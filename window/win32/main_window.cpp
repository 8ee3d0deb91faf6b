// SPDX-License-Identifier: MIT
// TForm1 on Win32: the controls from the description, the events passed to the controller, and
// the toolkit's operations.
#include "main_window.h"

#include <windowsx.h>

#include <algorithm>
#include <exception>

#include "accessible_name.h"
#include "card_places.h"
#include "controls.h"
#include "dpi.h"
#include "fonts.h"
#include "key_codes.h"
#include "painting.h"
#include "placement.h"
#include "record.h"
#include "reports.h"
#include "rules_text.h"
#include "wide_text.h"
#include "window_placement.h"

namespace quintel {

namespace {

constexpr wchar_t kFormClass[] = L"QuintelForm";
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT_PTR kTimer1Id = 1;
// Posted by the record's service: a call for the window's thread, in the message's lParam.
constexpr UINT kRunCall = WM_APP;
// A child's id: its index in the description, or 100 + n for picture n.
constexpr int kPictureIdBase = 100;

// The window's outer bounds on the screen at `size`: the layout's place, moved just enough to
// fit the work area of the monitor it would stand on.
RECT FormPlace(SIZE size, UINT dpi) {
    const POINT place{Scaled(kWindowLeft, dpi), Scaled(kWindowTop, dpi)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(place, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const Bounds placed =
        OnScreen({place.x, place.y, size.cx, size.cy},
                 {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {placed.left, placed.top, placed.left + size.cx, placed.top + size.cy};
}

}  // namespace

// The message box has one text: the message, then what became of the record and what to do.
void ShowErrorReport(HWND owner, const std::wstring& message) {
    MessageBoxW(owner, Wide(ReportText(ToUtf8(message), RecordPlace())).c_str(),
                Wide(kWindowTitle).c_str(), MB_ICONERROR | MB_OK);
}

TForm1::TForm1(RandomSource& random, RecordService& record, CardPictures& pictures,
               ShowReport showReport)
    : Timer1(kTimer1Id, kTimer1Interval),
      showReport_(std::move(showReport)),
      images_(pictures, kPictureIdBase + 1),
      controller_(*this, random, record) {
    HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = Procedure;
    form.hInstance = program;
    form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    form.lpszClassName = kFormClass;
    form.hIcon = LoadIconW(program, MAKEINTRESOURCEW(1));
    RegisterClassExW(&form);  // fails harmlessly when a window before this one registered it

    // Made at its size and place on a screen of the system's density, and so is every control:
    // nothing is moved before the first frame. On a monitor of another density it is laid out
    // anew once it knows its own.
    dpi_ = WindowDpi(nullptr);
    font_ = LayoutFont(dpi_);
    const RECT place = FormPlace(FormSize(), dpi_);
    form_ = CreateWindowExW(0, kFormClass, Wide(kWindowTitle).c_str(), kFormStyle, place.left,
                            place.top, place.right - place.left, place.bottom - place.top, nullptr,
                            nullptr, program, this);
    // Children are created in the description's order, but for the pictures, which come first
    // in it: a card's picture is made when the card is first shown (ShowCardPicture), so that
    // the first frame waits for none of the 52.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlDescription& entry = kControls[i];
        controls_[i] = CreateControl(form_, entry, static_cast<int>(i),
                                     ControlPlace(entry, Wide(entry.text), font_.get(), dpi_));
        if (controls_[i] != nullptr) {
            SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        }
    }
#define QUINTEL_BIND(name, kind) QUINTEL_IF_WINDOW_##kind(name = Window(ControlId::name);)
    QUINTEL_CONTROLS(QUINTEL_BIND)
#undef QUINTEL_BIND
    if (const UINT dpi = WindowDpi(form_); dpi != dpi_) {
        dpi_ = dpi;
        Layout();
        const RECT moved = FormPlace(FormSize(), dpi_);
        SetWindowPos(form_, nullptr, moved.left, moved.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The focus mark and the mnemonics' underlined letters are shown from the start, not only
    // once the keyboard has been used.
    SendMessageW(form_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS),
                 0);
}

TForm1::~TForm1() {
    rules_.reset();
    analysis_.reset();
    if (IsWindow(form_)) DestroyWindow(form_);
}

// The window's outer size at its density.
SIZE TForm1::FormSize() const {
    RECT frame{0, 0, Scaled(kClientWidth, dpi_), Scaled(kClientHeight, dpi_)};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Everything that follows the density: the window's size, the font, every control's place.
void TForm1::Layout() {
    font_ = LayoutFont(dpi_);
    const SIZE size = FormSize();
    SetWindowPos(form_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        HWND control = controls_[i];
        if (control == nullptr) continue;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        PlaceControl(control, kControls[i], font_.get(), dpi_);
    }
    images_.Place(dpi_);
    InvalidateRect(form_, nullptr, TRUE);
}

RECT TForm1::Frame(ControlId frame) const { return Scaled(Described(frame).bounds, dpi_); }

LRESULT CALLBACK TForm1::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        form->form_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form != nullptr ? form->Answer(message, w, l) : DefWindowProcW(window, message, w, l);
}

LRESULT TForm1::Answer(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            // A disabled button clicks nothing, whoever asks it to click.
            if (HIWORD(w) == BN_CLICKED && IsWindowEnabled(reinterpret_cast<HWND>(l))) {
                if (reinterpret_cast<HWND>(l) == Button1) Button1Click();
                if (reinterpret_cast<HWND>(l) == Button2) Button2Click();
            }
            return 0;
        case WM_TIMER:
            if (w == Timer1.Id()) Timer1Timer();
            return 0;
        case kRunCall: {
            const std::unique_ptr<RecordService::Call> call(
                reinterpret_cast<RecordService::Call*>(l));
            (*call)();
            return 0;
        }
        case WM_PAINT:
            Paint();
            return 0;
        case WM_DRAWITEM:
            return images_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(l), dpi_) ? TRUE : FALSE;
        case WM_CTLCOLORSTATIC:
            SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_BTNFACE));
            SetTextColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        case WM_LBUTTONDOWN:
            controller_.CardPressed(SlotUnder(l));
            if (SlotUnder(l) != 0) SetCapture(form_);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == form_) ReleaseCapture();
            controller_.CardReleased(SlotUnder(l));
            return 0;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(w);
            Layout();
            const RECT* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(form_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            LoadPictures();
            return 0;
        }
        case WM_ACTIVATE:
            // Not left to the default, which would give the focus to the window itself.
            if (LOWORD(w) == WA_INACTIVE) {
                controller_.Deactivated();
            } else {
                controller_.Activated();
            }
            return 0;
        case WM_ENDSESSION:
            // The system ends the program once this returns, at logout or shutdown: a write of
            // the record in flight first gets the time a close gives it.
            if (w) FinishRecord(exitCode_);
            return 0;
        case WM_DESTROY: {
            Timer1.Stop();
            // The calls still waiting would find no window: they go with it.
            MSG waiting;
            while (PeekMessageW(&waiting, form_, kRunCall, kRunCall, PM_REMOVE)) {
                delete reinterpret_cast<RecordService::Call*>(waiting.lParam);
            }
            PostQuitMessage(exitCode_);
            return 0;
        }
        default:
            return DefWindowProcW(form_, message, w, l);
    }
}

// The frames, drawn under the children; over a card, the card's picture draws its frame. The
// first frame starts Timer1.
void TForm1::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(form_, &paint);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].kind == Kind::Frame)
            DrawFrame(dc, Scaled(kControls[i].bounds, dpi_), dpi_);
    }
    EndPaint(form_, &paint);
    if (IsWindowVisible(form_)) controller_.FirstFrame();
}

// Draws the cards in view anew at the scale of the window's screen. A damaged face ends the
// program with its report, here and as it is dealt: the game is not played on with it.
void TForm1::LoadPictures() {
    try {
        images_.Load(dpi_);
    } catch (const std::exception& error) {
        controller_.ReportAndEnd(error.what());
    }
}

void TForm1::Button1Click() { controller_.Button1Click(); }

void TForm1::Button2Click() { controller_.Button2Click(); }

void TForm1::Timer1Timer() { controller_.Timer1Timer(); }

// The message box has one text: the message, then what became of the record and what to do. It
// returns once the player has closed it.
void TForm1::OpenReport(const std::string& message) {
    showReport_(form_, Wide(message));
    controller_.ReportClosed();
}

// Also from the record worker's thread. A call that finds the window gone goes with it.
void TForm1::Post(RecordService::Call call) {
    auto* posted = new RecordService::Call(std::move(call));
    if (!PostMessageW(form_, kRunCall, 0, reinterpret_cast<LPARAM>(posted))) delete posted;
}

void TForm1::EndProgram(int code) {
    exitCode_ = code;
    DestroyWindow(form_);
}

std::optional<ControlId> TForm1::Focused() const {
    const auto found = std::find(controls_.begin(), controls_.end(), GetFocus());
    if (GetFocus() == nullptr || found == controls_.end()) return std::nullopt;
    return static_cast<ControlId>(found - controls_.begin());
}

// A button clicks as its own click would; a box changes its tick and the focus stays where it is.
void TForm1::Click(ControlId control) {
    HWND window = Window(control);
    if (!IsWindowEnabled(window)) return;
    if (Described(control).kind == Kind::Button) {
        SendMessageW(form_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
        return;
    }
    const bool checked = SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
    SendMessageW(window, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
}

void TForm1::StartTimer1(int intervalMs) {
    Timer1.SetInterval(intervalMs);
    Timer1.Start(form_);
}

// Beside the game, never over it, and without blocking it: the game plays on, and keeps its keys,
// while the pay table is in view.
void TForm1::OpenRules(int category) {
    rules_ = std::make_unique<PageWindow>(form_);
    MarkRules(category);
    PlaceBeside(*rules_, Analysis());
}

void TForm1::MarkRules(int category) {
    if (rules_) rules_->Show(RulesPage(quintel::Rules(RecordPlace()), category, rules_->Measure()));
}

PageWindow* TForm1::Rules() const {
    return rules_ && IsWindow(rules_->Handle()) ? rules_.get() : nullptr;
}

// Made with its fonts at the first F3, so that it adds nothing to the start; beside the game
// and the rules window, never over either.
void TForm1::OpenAnalysis(const AnalysisText& text) {
    analysis_ = std::make_unique<PageWindow>(form_);
    analysis_->Show(AnalysisPage(text, analysis_->Measure()));
    PlaceBeside(*analysis_, Rules());
}

void TForm1::ShowAnalysis(const AnalysisText& text) {
    if (Analysis() != nullptr) analysis_->Show(AnalysisPage(text, analysis_->Measure()));
}

PageWindow* TForm1::Analysis() const {
    return analysis_ && IsWindow(analysis_->Handle()) ? analysis_.get() : nullptr;
}

// Beside the game, and beside `other` when that is open.
void TForm1::PlaceBeside(PageWindow& page, const PageWindow* other) const {
    RECT main{};
    GetWindowRect(form_, &main);
    RECT beside{};
    if (other != nullptr) GetWindowRect(other->Handle(), &beside);
    page.PlaceBeside(main, other != nullptr ? &beside : nullptr);
}

void TForm1::ScrollPage(SideWindow window, PageScroll request) {
    PageWindow* page = window == SideWindow::Rules ? rules_.get() : Analysis();
    if (page != nullptr && IsWindow(page->Handle())) page->Scroll(request);
}

void TForm1::DescribeCard(int n, std::string_view description) {
    if (Image(n) != nullptr) SetAccessibleDescription(Image(n), Wide(description));
}

void TForm1::DescribeBox(int box, std::string_view description) {
    SetAccessibleDescription(ExchangeBox(box), Wide(description));
}

void TForm1::ReadCardsInOrder(const std::array<int, kHandSize>& cards) {
    images_.ReadInOrder(cards);
    NotifyWinEvent(EVENT_OBJECT_REORDER, form_, OBJID_CLIENT, CHILDID_SELF);
}

bool TForm1::PreTranslate(MSG& message) {
    const bool keyDown = message.message == WM_KEYDOWN;
    if (Rules() != nullptr) {
        HWND rules = rules_->Handle();
        if (message.hwnd == rules || IsChild(rules, message.hwnd)) {
            if (keyDown && controller_.RulesKeyDown(KeyCode(message.wParam))) return true;
            return rules_->PreTranslate(message);
        }
    }
    if (Analysis() != nullptr) {
        HWND analysis = analysis_->Handle();
        if (message.hwnd == analysis || IsChild(analysis, message.hwnd)) {
            if (keyDown && controller_.AnalysisKeyDown(KeyCode(message.wParam))) return true;
            return analysis_->PreTranslate(message);
        }
    }
    if (message.hwnd != form_ && !IsChild(form_, message.hwnd)) return false;
    if (keyDown && controller_.KeyDown(KeyCode(message.wParam), Modified(),
                                       (message.lParam & (1 << 30)) != 0)) {
        return true;
    }
    return IsDialogMessageW(form_, &message) != FALSE;
}

// In the layout's pixels, which the description's frames are given in.
int TForm1::SlotUnder(LPARAM point) const {
    const int dpi = static_cast<int>(dpi_);
    return SlotAt(GET_X_LPARAM(point) * 96 / dpi, GET_Y_LPARAM(point) * 96 / dpi);
}

void TForm1::ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n, bool visible) {
    try {
        images_.Show(form_, n, left, top, visible, dpi_);
    } catch (const std::exception& error) {
        controller_.ReportAndEnd(error.what());
    }
}

void TForm1::SetCaption(Caption label, std::string_view text) {
    const ControlId id = kCaptionControls[static_cast<std::size_t>(label)];
    SetWindowTextW(Window(id), Wide(text).c_str());
    PlaceControl(Window(id), Described(id), font_.get(), dpi_);
}

// A control that is disabled keeps the focus until the controller moves it, at the end of the
// handler.
void TForm1::SetEnabled(Control control, bool enabled) {
    EnableWindow(Window(kEnabledControls[static_cast<std::size_t>(control)]), enabled);
}

}  // namespace quintel
