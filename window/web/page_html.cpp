// SPDX-License-Identifier: MIT
// quintel-page-html PAGE STYLE ASSETS [HEAD]: writes the page's index.html into the folder PAGE,
// the main window of the description with its texts, so that the first paint has them, and the card
// faces at both sizes as one file each (cards.bin, cards-2x.bin), their lengths in the page. HEAD
// holds what else the page's head carries (its manifest, its icon, the offline keeper's start). Run
// under Node when the page is built.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "card_texts.h"
#include "faces.h"
#include "keys.h"
#include "layout.h"

namespace {

using quintel::ControlDescription;
using quintel::Kind;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Hex(quintel::Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// The place of a control, as the page's style gives it: a text as wide as its caption, which
// may change; a box at the control's left end, the height of a text's line, in the middle.
std::string Placed(const ControlDescription& control) {
    quintel::Bounds at = control.bounds;
    if (control.kind == Kind::CheckBox) {
        at.top += (at.height - quintel::kTextHeight) / 2;
        at.width = at.height = quintel::kTextHeight;
    }
    std::ostringstream rule;
    rule << '#' << control.name << "{left:" << at.left << "px;top:" << at.top
         << "px;height:" << at.height << "px";
    if (control.kind != Kind::Text) rule << ";width:" << at.width << "px";
    rule << "}\n";
    return rule.str();
}

// A button's caption with its mnemonic's letter underlined, and the key that clicks it with Alt.
std::string Caption(std::string_view caption, char& key) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            key = static_cast<char>(caption[i + 1] | 0x20);
            out += "<u>" + Escaped(caption.substr(i + 1, 1)) + "</u>";
            ++i;
        } else {
            out += Escaped(caption.substr(i, 1));
        }
    }
    return out;
}

// The selection's colour of the page, Qt's default one, from which the focus ring and the
// marked rows take theirs as on the desktop.
constexpr quintel::Rgb kSelection{0x30, 0x8c, 0xc6};

// What the page says when a part of it did not load; %s stands for what the browser said.
constexpr std::string_view kProgramFailed =
    "Quintel konnte nicht geladen werden (%s). Laden Sie die Seite neu; hilft das nicht, ist sie "
    "auf dem Server unvollständig.";
constexpr std::string_view kFacesFailed =
    "Die Kartenbilder konnten nicht geladen werden (%s). Das Spiel geht ohne sie weiter, die "
    "Karten stehen als Text da; laden Sie die Seite neu, um sie zu sehen.";

// Asks for the program and compiles it while the page is still being read, before the script
// that runs it (quintel.js, page.ts) has arrived: compiled as it comes in where the server sends
// it as application/wasm, as most do, else once it is there.
constexpr std::string_view kProgramAsked =
    "var Module = { compiled: fetch('quintel.wasm').then(function (answer) {"
    " if (!answer.ok) throw new Error('quintel.wasm: ' + answer.status + ' ' + answer.statusText);"
    " return /^application\\/wasm/.test(answer.headers.get('Content-Type') || '')"
    " ? WebAssembly.compileStreaming(answer) : answer.arrayBuffer().then(WebAssembly.compile);"
    " }) };";

// Shows kProgramFailed where the script itself does not load.
constexpr std::string_view kScriptFailed =
    "const notice = document.getElementById('Failure');"
    "notice.textContent = notice.dataset.program.replace('%s', 'quintel.js');"
    "notice.hidden = false;";

// A panel beside the main window, filled by the page's script when it is opened.
std::string Panel(std::string_view id) {
    return "<section id=\"" + std::string(id) +
           "\" class=\"panel\" role=\"region\" hidden>\n<div class=\"page\" tabindex=\"0\"></div>\n"
           "<button type=\"button\"></button>\n</section>\n";
}

bool Changing(std::string_view name) {
    for (const quintel::ControlId id : quintel::kCaptionControls) {
        if (quintel::Described(id).name == name) return true;
    }
    return false;
}

std::string Element(const ControlDescription& control) {
    const std::string id(control.name);
    const std::string name = Escaped(control.accessibleName);
    switch (control.kind) {
        case Kind::Frame:
            return "<div id=\"" + id + "\" class=\"frame\" role=\"group\" aria-label=\"" + name +
                   "\"></div>\n";
        case Kind::Text:
            return "<span id=\"" + id + "\"" + (control.initially ? "" : " hidden") +
                   (Changing(control.name) ? " aria-live=\"polite\"" : "") + ">" +
                   Escaped(control.text) + "</span>\n";
        case Kind::Button: {
            char key = 0;
            const std::string caption = Caption(control.text, key);
            return "<button id=\"" + id + "\" type=\"button\" accesskey=\"" + key + "\"" +
                   (control.initially ? "" : " disabled") + ">" + caption + "</button>\n";
        }
        case Kind::CheckBox:
            return "<input id=\"" + id + "\" type=\"checkbox\" aria-label=\"" + name + "\"" +
                   (control.initially ? "" : " disabled") + ">\n";
    }
    return {};
}

// The faces of a folder in card order, as one file (faces.h), and its lengths as the page reads
// them, the header's first.
std::string Faces(const std::string& folder, std::string& data) {
    std::vector<std::string> faces;
    for (int n = 1; n <= 52; ++n) {
        char file[8];
        std::snprintf(file, sizeof file, "%02d.jpg", n);
        faces.push_back(Read(folder + file));
    }
    const quintel::FaceBundle bundle = quintel::BundleFaces(faces);
    data = bundle.data;
    std::string lengths;
    for (const int length : bundle.lengths)
        lengths += (lengths.empty() ? "" : " ") + std::to_string(length);
    return lengths;
}

// The browser's names of the keys the window answers that mean the same on every keyboard
// (KeyboardEvent.key), with the codes the controller knows them by (keys.h).
constexpr std::pair<std::string_view, char32_t> kKeysByMeaning[] = {
    {"Enter", U'\r'},
    {"h", U'H'},
    {"H", U'H'},
    {"F1", quintel::kKeyF1},
    {"F2", quintel::kKeyF2},
    {"F3", quintel::kKeyF3},
    {"Escape", quintel::kKeyEscape},
    {"ArrowUp", quintel::kKeyUp},
    {"ArrowDown", quintel::kKeyDown},
    {"ArrowLeft", quintel::kKeyLeft},
    {"ArrowRight", quintel::kKeyRight},
    {"PageUp", quintel::kKeyPageUp},
    {"PageDown", quintel::kKeyPageDown},
    {"Home", quintel::kKeyHome},
    {"End", quintel::kKeyEnd},
};

// Keys as the page reads them: "name:code" pairs.
void AddKey(std::string& keys, std::string_view name, char32_t code) {
    keys += (keys.empty() ? "" : " ") + std::string(name) + ":" +
            std::to_string(static_cast<std::uint32_t>(code));
}

// The digits 1 to 5 go by their place (KeyboardEvent.code), in the main row and on the keypad,
// so that a layout that shifts them, or a keypad without Num Lock, still gives them.
std::string DigitKeys() {
    std::string keys;
    for (char place = '1'; place <= '5'; ++place) {
        AddKey(keys, std::string("Digit") + place, static_cast<char32_t>(place));
        AddKey(keys, std::string("Numpad") + place, static_cast<char32_t>(place));
    }
    return keys;
}

std::string MeaningKeys() {
    std::string keys;
    for (const auto& [name, code] : kKeysByMeaning) AddKey(keys, name, code);
    return keys;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: quintel-page-html PAGE STYLE ASSETS [HEAD]\n";
        return 2;
    }
    const std::string page = argv[1];
    const std::string assets = argv[2 + 1];
    try {
        std::string faces, wideFaces;
        const std::string lengths = Faces(assets + "/cards/", faces);
        const std::string wideLengths = Faces(assets + "/cards/2x/", wideFaces);
        Write(page + "/cards.bin", faces);
        Write(page + "/cards-2x.bin", wideFaces);

        std::string style = Read(argv[2]);
        style += "#Form1{width:" + std::to_string(quintel::kClientWidth) +
                 "px;height:" + std::to_string(quintel::kClientHeight) + "px}\n";
        style += "img{width:" + std::to_string(quintel::kPictureWidth) +
                 "px;height:" + std::to_string(quintel::kPictureHeight) + "px}\n";
        style += ":root{--box:" + Hex(quintel::kBoxOutline) +
                 ";--box-disabled:" + Hex(quintel::kDisabledBoxOutline) +
                 ";--focus:" + Hex(quintel::MarkColour(kSelection)) + "}\n";
        std::string controls;
        for (int n = 1; n <= 52; ++n) {
            controls += "<img id=\"Image" + std::to_string(n) + "\" alt=\"" +
                        Escaped(quintel::CardName(n)) + "\" hidden draggable=\"false\">\n";
        }
        for (const ControlDescription& control : quintel::kControls) {
            style += Placed(control);
            controls += Element(control);
        }

        std::string html =
            "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>" +
            Escaped(quintel::kWindowTitle) +
            "</title>\n"
            "<script>" +
            std::string(kProgramAsked) +
            "</script>\n"
            "<link rel=\"preload\" href=\"cards.bin\" as=\"fetch\" crossorigin "
            "media=\"(max-resolution: 1dppx)\">\n"
            "<link rel=\"preload\" href=\"cards-2x.bin\" as=\"fetch\" crossorigin "
            "media=\"(min-resolution: 1.01dppx)\">\n"
            "<style>\n" +
            style + "</style>\n" + (argc == 5 ? Read(argv[4]) : "") +
            "<script src=\"quintel.js\" defer onerror=\"" + Escaped(kScriptFailed) +
            "\"></script>\n"
            "</head>\n<body>\n"
            "<div id=\"Desk\">\n"
            "<main id=\"Form1\" tabindex=\"-1\" aria-label=\"" +
            Escaped(quintel::kWindowTitle) + "\" data-faces=\"" + lengths + "\" data-faces-2x=\"" +
            wideLengths + "\" data-digits=\"" + DigitKeys() + "\" data-keys=\"" + MeaningKeys() +
            "\">\n" + controls + "</main>\n" + Panel("Rules") + Panel("Analysis") +
            "</div>\n"
            "<p id=\"Failure\" role=\"alert\" hidden data-program=\"" +
            Escaped(kProgramFailed) + "\" data-faces=\"" + Escaped(kFacesFailed) +
            "\"></p>\n"
            "<dialog id=\"Report\" role=\"alertdialog\" aria-label=\"" +
            Escaped(quintel::kWindowTitle) +
            "\" aria-describedby=\"ReportMessage ReportExplanation\">\n"
            "<p id=\"ReportMessage\"></p>\n<p id=\"ReportExplanation\"></p>\n"
            "<button id=\"ReportOK\" type=\"button\">OK</button>\n</dialog>\n"
            "</body>\n</html>\n";
        Write(page + "/index.html", html);
    } catch (const std::exception& error) {
        std::cerr << "quintel-page-html: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
