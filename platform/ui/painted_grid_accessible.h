#pragma once

namespace quillory::ui {

// Makes screen readers see every PaintedGrid as an accessible table of its cells (once per process).
void installPaintedGridAccessibility();

}  // namespace quillory::ui
