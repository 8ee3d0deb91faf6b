// SPDX-License-Identifier: MIT
// TForm1, the program's one window: its controls, its three handlers, the window operations
// the game logic uses, and the mouse and keys that stand in for a click on a control.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

#include "card_pictures.h"
#include "controls.h"
#include "game_state.h"
#include "game_window.h"
#include "random_source.h"
#include "record_store.h"
#include "record_worker.h"
#include "rules_window.h"

class QMessageBox;

namespace quintel {

class TForm1 final : public QWidget, public GameWindow {
public:
    TForm1(RandomSource& random, RecordStore& record, CardPictures& pictures);

    // At the end of the program, once the event loop has ended with code: gives the record's
    // steps their time, then ends the program with code when they are still not done.
    void FinishRecord(int code) { record_.FinishOrExit(code); }

    void ShowCardPicture(std::uint16_t left, std::uint16_t top, std::uint8_t n,
                         bool visible) override;
    void SetCaption(Caption label, std::string_view text) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Notice label, bool visible) override;
    bool IsChecked(int box) const override;
    void Uncheck(int box) override;

    // Card picture n (1..52).
    TImage* Image(int n) const { return images_[n - 1]; }

    // The controls under their designer names; the window owns them.
    TBevel* Bevel1;
    TBevel* Bevel2;
    TBevel* Bevel3;
    TBevel* Bevel4;
    TBevel* Bevel5;
    TBevel* Bevel6;
    TBevel* Bevel7;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TButton* Button1;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TButton* Button2;
    TTimer* Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    void Dispatch(void (TForm1::*handler)());
    void Report(const QString& message);
    TCheckBox* ExchangeBox(int box) const;
    std::array<TLabel*, 10> Labels() const;
    void Toggle(int box);
    void Hint();
    void PressFocused();
    void ShowRules();
    void CloseRules();
    void NewGame();
    int SlotAt(QPoint point) const;
    void DescribeCard(TImage* image);
    void FitFont();
    void LoadPictures();

    GameState state_;
    RandomSource& random_;
    CardPictures& pictures_;
    std::array<TImage*, 52> images_;
    // The controls the window operations reach, in the order of their enumerators.
    std::array<TLabel*, 4> captions_;
    std::array<QWidget*, 7> controls_;
    std::array<TLabel*, 2> notices_;
    std::array<TBevel*, 5> frames_;  // the card frames of hand slots 1..5
    int pressedSlot_ = 0;            // the hand slot a mouse press began on; 0: none
    QPointer<QMessageBox> report_;   // the error report while it is open
    QStringList waitingReports_;     // reports that came while it was open, for after it
    QPointer<RulesWindow> rules_;    // the rules window while it is open
    int settled_ = -1;               // the category of the hand settled last; -1: none yet
    QString timerReport_;            // the first-tick failure last reported
    bool drawn_ = false;             // the window's first frame is on the screen
    // Last: its thread ends, and stops posting to the window, before anything else goes.
    RecordWorker record_;
};

}  // namespace quintel
