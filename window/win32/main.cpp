// SPDX-License-Identifier: MIT
// Quintel's start-up on Windows: random source, COM for the pictures' decoder, window, event loop.
#include <objbase.h>
#include <windows.h>

#include "card_pictures.h"
#include "main_window.h"
#include "random_source.h"
#include "record.h"
#include "record_worker.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    quintel::ClockRandom random;  // seeded here, before the window exists
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    quintel::SettingsRecordStore store;
    quintel::RecordWorker record(store);  // the record's steps, beside the window; outlives it
    quintel::CardPictures pictures;       // decoded by the window once its first frame is up
    int code = 0;
    {
        quintel::TForm1 Form1(random, record, pictures);
        ShowWindow(Form1.Handle(), show);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (Form1.PreTranslate(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        code = static_cast<int>(message.wParam);
        Form1.FinishRecord(code);
    }
    CoUninitialize();
    return code;
}
