// SPDX-License-Identifier: MIT
// TForm1 on Win32: the controls from the description, the events passed to the controller, and
// the toolkit's operations.
#include "main_window.h"

#include <windowsx.h>

#include <algorithm>
#include <exception>

#include "accessible_name.h"
#include "card_places.h"
#include "record.h"
#include "reports.h"

namespace quintel {

namespace {

constexpr wchar_t kFormClass[] = L"QuintelForm";
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT_PTR kTimer1Id = 1;
// Posted after the first frame: the faces are checked once it is on the screen.
constexpr UINT kCheckPictures = WM_APP;
// Posted by the record's worker: a call for the window's thread, in the message's lParam.
constexpr UINT kRunCall = WM_APP + 1;
// A child's id: its index in the description, or 100 + n for picture n.
constexpr int kPictureIdBase = 100;

}  // namespace

// The message box has one text: the message, then what became of the record and what to do.
void ShowErrorReport(HWND owner, const std::wstring& message) {
    MessageBoxW(owner, Wide(ReportText(ToUtf8(message), RecordPlace())).c_str(),
                Wide(kWindowTitle).c_str(), MB_ICONERROR | MB_OK);
}

void TTimer::Start(HWND window) {
    window_ = window;
    SetTimer(window_, id_, static_cast<UINT>(interval_), nullptr);
}

void TTimer::Stop() {
    if (window_ != nullptr) KillTimer(window_, id_);
    window_ = nullptr;
}

void TTimer::SetInterval(int intervalMs) {
    interval_ = intervalMs;
    if (window_ != nullptr) Start(window_);
}

TForm1::TForm1(RandomSource& random, RecordStore& record, CardPictures& pictures,
               ShowReport showReport)
    : Timer1(kTimer1Id, kTimer1Interval),
      pictures_(pictures),
      showReport_(std::move(showReport)),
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
    const SIZE size = FormSize();
    form_ = CreateWindowExW(0, kFormClass, Wide(kWindowTitle).c_str(), kFormStyle,
                            Scaled(kWindowLeft, dpi_), Scaled(kWindowTop, dpi_), size.cx, size.cy,
                            nullptr, nullptr, program, this);
    // Children are created in the description's order, but for the pictures, which come first
    // in it: a card's picture is made when the card is first shown (ShowCardPicture), so that
    // the first frame waits for none of the 52.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlDescription& entry = kControls[i];
        controls_[i] =
            CreateControl(form_, entry, static_cast<int>(i), Place(entry, Wide(entry.text)));
        if (controls_[i] != nullptr) {
            SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        }
    }
    Label1 = Window(ControlId::Label1);
    Label2 = Window(ControlId::Label2);
    Label3 = Window(ControlId::Label3);
    Label4 = Window(ControlId::Label4);
    Label5 = Window(ControlId::Label5);
    Label6 = Window(ControlId::Label6);
    Label7 = Window(ControlId::Label7);
    Label8 = Window(ControlId::Label8);
    Label9 = Window(ControlId::Label9);
    Label10 = Window(ControlId::Label10);
    Button1 = Window(ControlId::Button1);
    CheckBox1 = Window(ControlId::CheckBox1);
    CheckBox2 = Window(ControlId::CheckBox2);
    CheckBox3 = Window(ControlId::CheckBox3);
    CheckBox4 = Window(ControlId::CheckBox4);
    CheckBox5 = Window(ControlId::CheckBox5);
    Button2 = Window(ControlId::Button2);
    if (const UINT dpi = WindowDpi(form_); dpi != dpi_) {
        dpi_ = dpi;
        Layout();
    }
    // The focus mark and the mnemonics' underlined letters are shown from the start, not only
    // once the keyboard has been used.
    SendMessageW(form_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS),
                 0);
}

TForm1::~TForm1() {
    rules_.reset();
    if (IsWindow(form_)) DestroyWindow(form_);
}

// The window's outer size at its density.
SIZE TForm1::FormSize() const {
    RECT frame{0, 0, Scaled(kClientWidth, dpi_), Scaled(kClientHeight, dpi_)};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Where a control stands at the window's density; a text keeps its left edge and takes the
// width of its caption in the window's font.
RECT TForm1::Place(const ControlDescription& entry, std::wstring_view caption) const {
    RECT place = Scaled(entry.bounds, dpi_);
    if (entry.kind == Kind::Text) place.right = place.left + TextWidth(font_.get(), caption);
    return place;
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
        PlaceControl(control, kControls[i]);
    }
    for (const Picture& picture : images_) PlacePicture(picture);
    InvalidateRect(form_, nullptr, TRUE);
}

// A control to its place for its caption as it stands.
void TForm1::PlaceControl(HWND control, const ControlDescription& entry) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    GetWindowTextW(control, text.data(), length + 1);
    const RECT place = Place(entry, text);
    MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top,
               TRUE);
    // Painted whole: a text control that grows paints only what it uncovers, and the caption
    // it painted at its old width would stay cut where the old width ended.
    InvalidateRect(control, nullptr, TRUE);
}

void TForm1::PlacePicture(const Picture& picture) {
    if (picture.window == nullptr) return;  // never shown yet
    MoveWindow(picture.window, Scaled(picture.left, dpi_), Scaled(picture.top, dpi_),
               Scaled(kImageWidth, dpi_), Scaled(kImageHeight, dpi_), TRUE);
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
            const std::unique_ptr<RecordWorker::Call> call(
                reinterpret_cast<RecordWorker::Call*>(l));
            (*call)();
            return 0;
        }
        case WM_PAINT:
            Paint();
            return 0;
        case kCheckPictures:
            LoadPictures();
            return 0;
        case WM_DRAWITEM:
            DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
            return TRUE;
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
            // Back to the window, back to the control that had the focus, or to Start.
            if (LOWORD(w) != WA_INACTIVE) {
                if (GetFocus() == nullptr || GetFocus() == form_) SetFocus(Button1);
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
                delete reinterpret_cast<RecordWorker::Call*>(waiting.lParam);
            }
            PostQuitMessage(exitCode_);
            return 0;
        }
        default:
            return DefWindowProcW(form_, message, w, l);
    }
}

// The frames, drawn under the children; over a card, the card's picture draws its frame. The card
// faces are checked just after the first frame.
void TForm1::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(form_, &paint);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].kind == Kind::Frame)
            DrawFrame(dc, Scaled(kControls[i].bounds, dpi_), dpi_);
    }
    EndPaint(form_, &paint);
    if (IsWindowVisible(form_) && controller_.FirstFrame())
        PostMessageW(form_, kCheckPictures, 0, 0);
}

// A picture at its own size at the control's top-left corner, the window's background in the
// rest, and over it the outline of every frame it lies under.
void TForm1::DrawPicture(const DRAWITEMSTRUCT& item) {
    const Picture& picture = images_[item.CtlID - kPictureIdBase - 1];
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (picture.bitmap) {
        BITMAP size{};
        GetObjectW(picture.bitmap.get(), sizeof size, &size);
        HDC source = CreateCompatibleDC(item.hDC);
        const HGDIOBJ old = SelectObject(source, picture.bitmap.get());
        const int width = Scaled(kPictureWidth, dpi_);
        const int height = Scaled(kPictureHeight, dpi_);
        if (width == size.bmWidth && height == size.bmHeight) {
            BitBlt(item.hDC, 0, 0, width, height, source, 0, 0, SRCCOPY);
        } else {
            SetStretchBltMode(item.hDC, HALFTONE);
            StretchBlt(item.hDC, 0, 0, width, height, source, 0, 0, size.bmWidth, size.bmHeight,
                       SRCCOPY);
        }
        SelectObject(source, old);
        DeleteDC(source);
    }
    RECT placed;
    GetWindowRect(item.hwndItem, &placed);
    MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&placed), 2);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].kind != Kind::Frame) continue;
        RECT frame = Scaled(kControls[i].bounds, dpi_);
        RECT overlap;
        if (!IntersectRect(&overlap, &frame, &placed)) continue;
        OffsetRect(&frame, -placed.left, -placed.top);
        DrawFrame(item.hDC, frame, dpi_);
    }
}

// Checks the faces at the scale of the window's screen and draws the cards in view anew at it.
// A damaged face ends the program with its report: the game never deals with it.
void TForm1::LoadPictures() {
    const int scale = PictureScale(dpi_);
    try {
        pictures_.Check(scale);
        for (int n = 1; n <= 52; ++n) {
            Picture& picture = images_[n - 1];
            if (IsWindowVisible(picture.window)) {
                picture.bitmap = pictures_.Picture(n, scale);
                InvalidateRect(picture.window, nullptr, FALSE);
            }
        }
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

// From the worker's thread. A call that finds the window gone goes with it.
void TForm1::Post(RecordWorker::Call call) {
    auto* posted = new RecordWorker::Call(std::move(call));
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

void TForm1::Focus(ControlId control) { SetFocus(Window(control)); }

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

void TForm1::StopTimer1() { Timer1.Stop(); }

// Beside the game, never over it, and without blocking it: the game plays on, and keeps its keys,
// while the pay table is in view.
void TForm1::OpenRules(int category) {
    rules_ = std::make_unique<RulesWindow>(form_, quintel::Rules(RecordPlace()));
    rules_->MarkSettled(category);
}

void TForm1::MarkRules(int category) {
    if (Rules() != nullptr) rules_->MarkSettled(category);
}

const RulesWindow* TForm1::Rules() const {
    return rules_ && IsWindow(rules_->Handle()) ? rules_.get() : nullptr;
}

void TForm1::DescribeCard(int n, std::string_view description) {
    if (Image(n) != nullptr) SetAccessibleDescription(Image(n), Wide(description));
}

namespace {

// The keys by the codes the window's description names them with: the digits of the main row
// and of the keypad, Return and the keypad's Enter (both VK_RETURN), H, F1, F2 and Esc.
char32_t KeyCode(WPARAM key) {
    if (key >= '1' && key <= '5') return static_cast<char32_t>(key);
    if (key >= VK_NUMPAD1 && key <= VK_NUMPAD5)
        return U'1' + static_cast<char32_t>(key - VK_NUMPAD1);
    if (key == VK_RETURN) return U'\r';
    if (key == 'H') return U'H';
    if (key == VK_F1) return kKeyF1;
    if (key == VK_F2) return kKeyF2;
    if (key == VK_ESCAPE) return kKeyEscape;
    return 0;
}

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

bool TForm1::PreTranslate(MSG& message) {
    const bool keyDown = message.message == WM_KEYDOWN;
    if (Rules() != nullptr) {
        HWND rules = rules_->Handle();
        if (message.hwnd == rules || IsChild(rules, message.hwnd)) {
            if (keyDown && controller_.RulesKeyDown(KeyCode(message.wParam))) return true;
            return rules_->PreTranslate(message);
        }
    }
    if (message.hwnd != form_ && !IsChild(form_, message.hwnd)) return false;
    if (keyDown && controller_.KeyDown(KeyCode(message.wParam),
                                       Held(VK_CONTROL) || Held(VK_MENU) || Held(VK_SHIFT),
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
    if (n < 1 || n > 52) return;
    Picture& picture = images_[n - 1];
    picture.left = left;
    picture.top = top;
    if (picture.window == nullptr) {
        if (!visible) return;  // a card never shown has no picture to take off the table
        // Under every other control, where the description puts the pictures; named for a
        // screen reader by its card.
        picture.window = CreateWindowExW(
            0, L"STATIC", Wide(CardName(n)).c_str(), WS_CHILD | SS_OWNERDRAW, 0, 0, 0, 0, form_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPictureIdBase + n)),
            GetModuleHandleW(nullptr), nullptr);
        SetWindowPos(picture.window, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    PlacePicture(picture);
    // A picture is decoded only while it is in view.
    if (visible) {
        picture.bitmap = pictures_.Picture(n, PictureScale(dpi_));
        InvalidateRect(picture.window, nullptr, FALSE);
    }
    ShowWindow(picture.window, visible ? SW_SHOWNA : SW_HIDE);
    if (!visible) picture.bitmap.reset();
}

void TForm1::SetCaption(Caption label, std::string_view text) {
    const ControlId id = kCaptionControls[static_cast<std::size_t>(label)];
    SetWindowTextW(Window(id), Wide(text).c_str());
    PlaceControl(Window(id), Described(id));
}

// A control that loses the focus by being disabled hands it on to the next one Tab would reach.
void TForm1::SetEnabled(Control control, bool enabled) {
    HWND window = Window(kEnabledControls[static_cast<std::size_t>(control)]);
    const bool focused = GetFocus() == window;
    EnableWindow(window, enabled);
    if (focused && !enabled) {
        HWND next = GetNextDlgTabItem(form_, window, FALSE);
        SetFocus(next != nullptr && next != window ? next : form_);
    }
}

void TForm1::SetVisible(Notice label, bool visible) {
    ShowWindow(Window(kNoticeControls[static_cast<std::size_t>(label)]),
               visible ? SW_SHOWNA : SW_HIDE);
}

bool TForm1::IsChecked(int box) const {
    return SendMessageW(ExchangeBox(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::Uncheck(int box) { SendMessageW(ExchangeBox(box), BM_SETCHECK, BST_UNCHECKED, 0); }

}  // namespace quintel
