#pragma once

#include <QColor>

#include <optional>

namespace quillory::xlsx {

enum class HorizontalAlignment { general, left, center, right };
enum class VerticalAlignment { bottom, center, top };  // bottom is the spreadsheet's own default
enum class Border { none, thin, medium, thick };

// How a cell looks. A value type: cells with equal styles share one format in the file.
struct CellStyle {
    std::optional<QColor> fill;  // solid background
    std::optional<QColor> fontColor;
    bool bold = false;
    HorizontalAlignment horizontal = HorizontalAlignment::general;
    VerticalAlignment vertical = VerticalAlignment::bottom;
    Border border = Border::none;  // on all four sides
    bool wrap = false;

    bool operator==(const CellStyle&) const = default;
};

}  // namespace quillory::xlsx
