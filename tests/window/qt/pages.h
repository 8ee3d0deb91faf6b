// SPDX-License-Identifier: MIT
// The windows beside the game made for a test as the main window makes them: one page window
// showing the rules' page or the analysis' page.
#pragma once

#include <memory>
#include <optional>

#include "analysis_text.h"
#include "page_window.h"
#include "rules_text.h"

namespace quintel::testkit {

inline std::unique_ptr<PageWindow> RulesWindow(QWidget* parent, int category = -1) {
    auto window = std::make_unique<PageWindow>(parent, QStringLiteral("RulesWindow"), nullptr);
    window->Show(RulesPage(Rules("Ort"), category, window->Measure()));
    return window;
}

inline std::unique_ptr<PageWindow> AnalysisWindow(QWidget* parent) {
    auto window = std::make_unique<PageWindow>(parent, QStringLiteral("AnalysisWindow"), nullptr);
    window->Show(AnalysisPage(Analysis(std::nullopt, {}, false), window->Measure()));
    return window;
}

// The rows of the rules' pay table: its headings, then one per hand category.
inline std::vector<PageLine*> PayRows(const PageWindow& rules) {
    const auto& rows = rules.Rows();
    return {rows.begin(), rows.begin() + 10};
}

// The hand category whose row of the pay table is marked; -1 for none.
inline int MarkedCategory(const PageWindow& rules) {
    const std::vector<PageLine*> rows = PayRows(rules);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r]->Row().marked) return static_cast<int>(r) - 1;
    }
    return -1;
}

}  // namespace quintel::testkit
