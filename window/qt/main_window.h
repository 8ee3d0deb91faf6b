// SPDX-License-Identifier: MIT
// TForm1 on Qt, the program's one window: its controls built from the description, its three
// handlers, and what the controller asks of Qt.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "card_pictures.h"
#include "controller.h"
#include "controls.h"
#include "key_repeats.h"
#include "page_window.h"

namespace quintel {

// The control of each kind of the description.
using QtFrame = TBevel;
using QtText = TLabel;
using QtButton = TButton;
using QtCheckBox = TCheckBox;

class TForm1 final : public QWidget, public FrontEnd {
public:
    TForm1(RandomSource& random, RecordService& record, CardPictures& pictures);

    // At the end of the program, once the event loop has ended with code: gives the record's
    // steps their time, then ends the program with code when they are still not done.
    void FinishRecord(int code) { controller_.FinishRecord(code); }

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override;
    void SetCaption(Caption label, std::string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Notice label, bool visible) override;
    bool IsChecked(int box) const override;
    void Uncheck(int box) override;

    std::optional<ControlId> Focused() const override;
    void Focus(std::optional<ControlId> control) override;
    void Click(ControlId control) override;
    void StartTimer1(int intervalMs) override;
    void StopTimer1() override;
    void OpenReport(const std::string& message) override;
    bool RulesOpen() const override;
    void OpenRules(int category) override;
    void CloseRules() override;
    void MarkRules(int category) override;
    bool AnalysisOpen() const override;
    void OpenAnalysis(const AnalysisText& text) override;
    void ShowAnalysis(const AnalysisText& text) override;
    void CloseAnalysis() override;
    void ScrollPage(SideWindow window, PageScroll request) override;
    void ShowText(ControlId text, bool shown) override;
    void DescribeCard(int n, std::string_view description) override;
    void DescribeBox(int box, std::string_view description) override;
    void ReadCardsInOrder(const std::array<int, kHandSize>& cards) override;
    void Post(RecordService::Call call) override;
    void EndProgram(int code) override;

    // Card picture n (1..52).
    TImage* Image(int n) const { return images_[n - 1]; }

    // The controls under their designer names, as TBevel*, TLabel*, TButton* and TCheckBox*;
    // the window owns them.
#define QUINTEL_MEMBER(name, kind) Qt##kind* name;
    QUINTEL_CONTROLS(QUINTEL_MEMBER)
#undef QUINTEL_MEMBER
    TTimer* Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The keys of the rules window and of the analysis window, and their closing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    template <typename T = QWidget>
    T* Widget(ControlId id) const {
        return static_cast<T*>(controls_[static_cast<std::size_t>(id)]);
    }
    void FitFont();
    void PlaceOnScreen();
    void LoadPictures();
    void ShowFace(int n);
    // A window beside the game, `name` for its tests, that hands its keys to `keys`.
    PageWindow* OpenPage(const QString& name, const std::function<bool(char32_t)>& keys);
    // Places `page` beside the game and `other` when that is open.
    void PlaceBeside(PageWindow& page, const QWidget* other) const;

    CardPictures& pictures_;
    std::array<TImage*, 52> images_;
    std::array<QWidget*, kControlCount> controls_;
    QPointer<PageWindow> rules_;     // the rules window while it is open
    QPointer<PageWindow> analysis_;  // the analysis window while it is open
    KeyRepeats repeats_;
    // Last: the record's thread ends, and stops posting to the window, before anything else goes.
    Controller controller_;
};

}  // namespace quintel
