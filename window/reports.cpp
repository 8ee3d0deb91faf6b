// SPDX-License-Identifier: MIT
// The reports' explanations, in German, for every front end.
#include "reports.h"

#include "card_texts.h"
#include "layout.h"
#include "record_store.h"

namespace quintel {

std::string ReportExplanation(std::string_view message, std::string_view recordPlace) {
    const std::string place = "„" + std::string(recordPlace) + "“";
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
    if (message == kInvalidDataType) {
        return "Der gespeicherte Rekord hat den falschen Datentyp: Quintel liest ihn nur als "
               "Text. Er bleibt unverändert, und das Spiel geht weiter. Wenn Sie den Wert „" +
               std::string(kRecordValueName) + "“ in " + place +
               " löschen, beginnt ein neuer Rekord.";
    }
    if (message == kFailedToSetDataVolatile) {
        return "Ein anderes Programm hat den Schlüssel " + place +
               " als flüchtig angelegt: was er hält, verliert Windows am Ende der Sitzung. "
               "Quintel speichert den Rekord darum nicht dort. Das Spiel geht weiter. Nach der "
               "nächsten Anmeldung ist der Schlüssel fort, und Quintel legt ihn beim nächsten "
               "Rekord dauerhaft an; löschen Sie ihn, geschieht das schon jetzt.";
    }
    if (message.starts_with(kStorageRefused)) {
        return "Der Browser lässt Quintel den Rekord nicht in seinem lokalen Speicher ablegen: im "
               "privaten Modus, wenn der Speicher voll ist oder diese Seite keine Daten speichern "
               "darf. Das Spiel geht weiter; ein bereits gespeicherter Rekord bleibt erhalten. "
               "Erlauben Sie der Seite in den Einstellungen des Browsers, Daten zu speichern.";
    }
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
    if (message.starts_with(kFaceMessageStart)) {
        return "Die Kartenbilder gehören zum Programm; ohne sie kann Quintel nicht spielen und "
               "wird beendet, wenn Sie auf OK klicken. Der Rekord bleibt unverändert. Installieren "
               "Sie Quintel neu.";
    }
    return {};
}

std::string ReportText(std::string_view message, std::string_view recordPlace) {
    const std::string explanation = ReportExplanation(message, recordPlace);
    return explanation.empty() ? std::string(message) : std::string(message) + "\n\n" + explanation;
}

}  // namespace quintel
