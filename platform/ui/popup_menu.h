#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QVariant>

#include <optional>

class QWidget;

namespace quillory::ui {

struct MenuItem {
    QString text;
    QVariant value;
    char16_t glyph = 0;  // an icon-font glyph, or none
    bool enabled = true;
};

// Pops a menu up under `anchor` (or at a global position) and resolves with the chosen item's value;
// invalid when the menu closed without a choice.
QCoro::Task<QVariant> popupMenu(QWidget* anchor, QList<MenuItem> items, std::optional<QPoint> globalPos = {});

}  // namespace quillory::ui
