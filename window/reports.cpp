// SPDX-License-Identifier: MIT
// The reports' explanations, in German, for every front end.
#include "reports.h"

#include <algorithm>

#include "card_texts.h"
#include "layout.h"
#include "record_store.h"

namespace quintel {

namespace {

// The folder that a refusal names first, between „ and “.
std::string NamedFolder(std::string_view message) {
    // „ and “ are three bytes each in UTF-8, so the folder begins three bytes past the opening
    // mark. In "x „/a“", start is 2 and end is 7, which gives substr(5, 2), "/a".
    const std::size_t start = message.find("„");
    // Searching from `start` means that when `start` is npos this find is npos too, so the single
    // check below covers both marks missing.
    const std::size_t end = message.find("“", start);
    // A message without both marks names no folder. The empty result becomes '' in ShellWord, so
    // the advice still reads whole.
    if (start == std::string_view::npos || end == std::string_view::npos) return {};
    return std::string(message.substr(start + 3, end - start - 3));
}

// A folder as the shell takes it, in single quotes.
std::string ShellWord(std::string_view text) {
    // Each single quote closes the quoting, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'. Any other byte, space included, stays as it is inside the quotes.
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// What the player can do about a folder the store refused to write in, by the refusal's cause.
std::string RefusalAdvice(std::string_view message) {
    // The causes are tried in order and the first phrase found picks the advice. A message that
    // matches none falls through to the owner advice at the end.
    const std::string folder = ShellWord(NamedFolder(message));
    if (message.find("darf auch die Gruppe") != std::string_view::npos) {
        return "Nehmen Sie der Gruppe das Schreibrecht: chmod g-w " + folder;
    }
    if (message.find("dürfen alle Benutzer") != std::string_view::npos) {
        return "Nehmen Sie den anderen Benutzern das Schreibrecht: chmod o-w " + folder;
    }
    if (message.find("(chattr +a)") != std::string_view::npos) {
        return "Heben Sie das als Administrator auf: chattr -a " + folder;
    }
    if (message.find("(chattr +i)") != std::string_view::npos) {
        return "Heben Sie das als Administrator auf: chattr -i " + folder;
    }
    // This is the fallback when the refusal names no cause checked above, including when it names
    // no folder at all.
    return "Starten Sie Quintel als den Benutzer, dem " + folder + " gehört";
}

}  // namespace

// The explanation is chosen by comparing the message with each known text, exactly or by its
// start. The order of the checks matters wherever one text begins another.
std::string ReportExplanation(std::string_view message, std::string_view recordPlace) {
    const std::string place = "„" + std::string(recordPlace) + "“";
    // Only the bare text matches here. The same text followed by ": " and a refusal is handled
    // further down with folder advice.
    if (message == kFailedToSetData) {
        return "Der Rekord konnte nicht gespeichert werden. Das Spiel geht weiter; ein bereits "
               "gespeicherter Rekord bleibt erhalten. Prüfen Sie, ob Quintel in " +
               place + " schreiben darf.";
    }
    if (message == kFailedToGetData) {
        return "Der gespeicherte Rekord konnte nicht gelesen werden und bleibt unverändert. Das "
               "Spiel geht weiter, und Quintel versucht es später erneut. Prüfen Sie, ob Quintel " +
               place + " lesen darf.";
    }
    if (message == kStoreDamaged) {
        return "Der gespeicherte Rekord ist beschädigt: " + place +
               " ist kein Text, wie Quintel ihn schreibt, oder enthält ein Nullzeichen. Quintel "
               "ersetzt die Datei nicht, damit nichts von ihr verloren geht, und das Spiel geht "
               "weiter. Berichtigen Sie die Datei in einem Texteditor, oder löschen Sie sie; dann "
               "beginnt ein neuer Rekord.";
    }
    if (message == kStoreTooLarge) {
        return place +
               " ist zu groß: Quintel liest nur ihre ersten 64 KB, und darin steht kein Rekord. "
               "Die Datei bleibt unverändert, und das Spiel geht weiter. Setzen Sie die Zeile „" +
               std::string(kRecordValueName) +
               "=…“ an den Anfang der Datei, oder löschen Sie die Datei; dann beginnt ein neuer "
               "Rekord.";
    }
    if (message == kInvalidDataType) {
        return "Der gespeicherte Rekord hat den falschen Datentyp: Quintel liest ihn nur als "
               "Text. Er bleibt unverändert, und das Spiel geht weiter. Wenn Sie den Wert „" +
               std::string(kRecordValueName) + "“ in " + place +
               " löschen, beginnt ein neuer Rekord.";
    }
    // This is checked by its start, since details can follow the known text.
    if (message.starts_with(kRecordNotSynced)) {
        return "Quintel hat den Rekord in " + place +
               " gespeichert, aber das System meldet einen Fehler beim Schreiben auf den "
               "Datenträger: ob er einen Absturz übersteht, ist ungewiss. Das Spiel geht weiter, "
               "und der nächste Rekord wird wieder gespeichert. Prüfen Sie den Datenträger.";
    }
    // Before the folder refusals: the browser's refusal shares their start.
    if (message.starts_with(kStorageRefused)) {
        return "Der Browser lässt Quintel den Rekord nicht in seinem lokalen Speicher ablegen: im "
               "privaten Modus, wenn der Speicher voll ist oder diese Seite keine Daten speichern "
               "darf. Das Spiel geht weiter; ein bereits gespeicherter Rekord bleibt erhalten. "
               "Erlauben Sie der Seite in den Einstellungen des Browsers, Daten zu speichern.";
    }
    // The prefix with ": " is checked after the exact match above. The volatile-key message is
    // excluded so that it reaches its own explanation at the next check.
    if (message.starts_with(kFailedToSetData + std::string(": ")) &&
        message != kFailedToSetDataVolatile) {
        return "Der Rekord konnte nicht gespeichert werden. Das Spiel geht weiter; ein bereits "
               "gespeicherter Rekord bleibt erhalten. Quintel speichert ihn nur, wo außer Ihnen "
               "niemand Dateien anlegen, ersetzen oder löschen kann, damit kein anderer ihn "
               "ändert. " +
               RefusalAdvice(message) + "; dann speichert Quintel den nächsten Rekord.";
    }
    if (message == kFailedToSetDataVolatile) {
        return "Ein anderes Programm hat den Schlüssel " + place +
               " als flüchtig angelegt: was er hält, verliert Windows am Ende der Sitzung. "
               "Quintel speichert den Rekord darum nicht dort. Das Spiel geht weiter. Nach der "
               "nächsten Anmeldung ist der Schlüssel fort, und Quintel legt ihn beim nächsten "
               "Rekord dauerhaft an; löschen Sie ihn, geschieht das schon jetzt.";
    }
    // An exact match, unlike the lock-file messages below, which are matched by their start.
    if (message == kRecordLockedByOther) {
        return "Dieses Quintel wartet, bis das andere den Rekord freigibt, und vergleicht und "
               "speichert ihn dann. Das Spiel geht weiter. Hängt das andere Quintel, beenden Sie "
               "es.";
    }
    if (message.starts_with(kLockFileOfAnotherUser)) {
        return "Eine Sperrdatei, die einem anderen Benutzer gehört, kann dieses Quintel nicht "
               "sperren. Es wartet, bis sie entfernt ist, und vergleicht und speichert den Rekord "
               "dann; der bisherige Rekord bleibt erhalten. Das Spiel geht weiter. Löschen Sie die "
               "Datei; Quintel legt sie neu an.";
    }
    if (message.starts_with(kLockFileUnopenable)) {
        return "An der Stelle der Sperrdatei steht etwas, das dieses Quintel nicht öffnen kann. "
               "Es wartet, bis dort nichts mehr steht oder eine Datei, die es sperren kann, und "
               "vergleicht und speichert den Rekord dann; der bisherige Rekord bleibt erhalten. "
               "Das Spiel geht weiter. Entfernen Sie, was dort steht; Quintel legt die Sperrdatei "
               "neu an.";
    }
    if (message.starts_with(kCannotLockRecord)) {
        return "Das System verweigert die Sperre, die Quintel um jeden Vergleich des Rekords legt, "
               "etwa auf einem Netzlaufwerk ohne Sperrdienst. Ohne sie wird der Rekord weder "
               "verglichen noch gespeichert; der bisherige Rekord bleibt erhalten. Das Spiel geht "
               "weiter. Liegt der Rekord auf einem Netzlaufwerk, fragen Sie dessen Verwalter.";
    }
    // The card pictures' messages share this start. Their explanation says the program ends once
    // OK is clicked.
    if (message.starts_with(kFaceMessageStart)) {
        return "Die Kartenbilder gehören zum Programm; ohne sie kann Quintel nicht spielen und "
               "wird beendet, wenn Sie auf OK klicken. Der Rekord bleibt unverändert. Installieren "
               "Sie Quintel neu.";
    }
    // Any other message has no explanation. ReportText then shows the message alone.
    return {};
}

// The text is split at single spaces. In any word longer than kLongWord bytes, a zero-width space
// is added after every '/' so a long path can wrap between its folders. A 50-byte word "/a/b…"
// gains one break after each slash, while a 12-byte path stays unchanged.
std::string WithPathBreaks(std::string_view text) {
    // A word this long does not fit a message box's line at any size the box is drawn at.
    constexpr std::size_t kLongWord = 40;
    std::string broken;
    for (std::size_t at = 0; at < text.size();) {
        // When no space is left, find returns npos, and min clamps `end` to the text's end.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        for (const char c : word) {
            broken += c;
            // Length is counted in bytes, so a word with multi-byte letters reaches the limit
            // sooner than its letters suggest.
            if (c == '/' && word.size() > kLongWord) broken += "\u200B";
        }
        // This re-adds the space that ended the word. At the text's end it is substr(size, 1),
        // which is empty and adds nothing.
        broken += text.substr(end, 1);
        // After the last word, `at` becomes size + 1, which ends the loop. Consecutive spaces give
        // empty words, and each space is kept.
        at = end + 1;
    }
    return broken;
}

std::string ReportText(std::string_view message, std::string_view recordPlace) {
    const std::string explanation = ReportExplanation(message, recordPlace);
    // The explanation follows the message after one blank line. Without one, the message is
    // returned as it came.
    return explanation.empty() ? std::string(message) : std::string(message) + "\n\n" + explanation;
}

}  // namespace quintel
