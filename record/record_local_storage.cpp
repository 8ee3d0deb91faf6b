// SPDX-License-Identifier: MIT
// The record in the browser's local storage, under the key "Quintel", its value the record's
// text. Each read and write asks the storage afresh, and the settlement's step reads right
// before it writes, so that a record another tab of the page raised is seen. Tabs run side by
// side, though, each with its own copy of the storage that the browser brings up to date a
// moment after a write: a tab may still write over a higher record stored in that moment. The
// tab whose record was lowered so hears of it in a storage event and stores its record again.
#include <emscripten.h>

#include <string>

#include "record.h"
#include "record_number.h"

namespace quintel {

namespace {

// What the storage answered last, kept in the page's script until it is taken: the value, or
// what the browser refused, as the call and the name of its exception. Storage that the browser
// refuses holds no record of this page: reading it finds none, and the first write says what
// was refused.
// clang-format off
EM_JS(int, quintel_storage_get, (const char* key), {
    try {
        Module.quintelStorageAnswer = localStorage.getItem(UTF8ToString(key));
    } catch (error) {
        Module.quintelStorageAnswer = null;
    }
    const answer = Module.quintelStorageAnswer;
    return answer === null ? -1 : lengthBytesUTF8(answer);
});
EM_JS(void, quintel_storage_take, (char* buffer, int size), {
    stringToUTF8(Module.quintelStorageAnswer, buffer, size);
    Module.quintelStorageAnswer = null;
});
EM_JS(int, quintel_storage_set, (const char* key, int value), {
    let where = "localStorage";
    try {
        const storage = localStorage;
        where = "localStorage.setItem";
        const name = UTF8ToString(key);
        storage.setItem(name, String(value));
        Module.quintelStored = Math.max(Module.quintelStored ?? value, value);
        if (!Module.quintelKept && typeof addEventListener === "function") {
            Module.quintelKept = true;
            // Another tab's writes are this program's own, whole numbers; a lower one than
            // this tab stored lowered the record.
            addEventListener("storage", (event) => {
                if (event.key !== name || event.storageArea !== storage) return;
                const written = Number(event.newValue);
                if (String(written) !== event.newValue || written >= Module.quintelStored) return;
                try {
                    storage.setItem(name, String(Module.quintelStored));
                } catch (error) {
                    // Refused now: the lower record stands until a write of a tab beats it.
                }
            });
        }
        return -1;
    } catch (error) {
        Module.quintelStorageAnswer = where + " (" + String(error && error.name || error) + ")";
        return lengthBytesUTF8(Module.quintelStorageAnswer);
    }
});
EM_JS(int, quintel_page_origin, (), {
    Module.quintelStorageAnswer = typeof location === "object" ? String(location.origin) : "";
    return lengthBytesUTF8(Module.quintelStorageAnswer);
});
// clang-format on

std::string Taken(int size) {
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    quintel_storage_take(text.data(), size + 1);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

}  // namespace

std::string RecordPlace() {
    const std::string origin = Taken(quintel_page_origin());
    return "localStorage des Browsers" + (origin.empty() ? "" : " für " + origin) + ", Schlüssel " +
           kRecordValueName;
}

std::int32_t SettingsRecordStore::ReadRecord() {
    const int answer = quintel_storage_get(kRecordValueName);
    return answer < 0 ? 0 : RecordFromText(Taken(answer));
}

void SettingsRecordStore::WriteRecord(std::int32_t value) {
    const int refused = quintel_storage_set(kRecordValueName, value);
    if (refused >= 0) throw RecordError(kStorageRefused + Taken(refused));
}

// A tab's script runs alone in that tab; the storage event mends what another tab's write in the
// same moment lowers.
bool SettingsRecordStore::Exclusively(const std::function<void()>& step) {
    step();
    return true;
}

// A value is stored whole or not at all: no write leaves anything behind.
void SettingsRecordStore::Abandon() {}

}  // namespace quintel
