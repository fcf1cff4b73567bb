#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QAbstractButton>
#include <QTimer>
#include <QVariantAnimation>

namespace quillory {

// One menu entry: icon and label (the icon alone with a late tooltip when collapsed), drawn selected
// with a tinted background, an accent icon and a dot.
class SidebarEntry : public QAbstractButton {
    Q_OBJECT
public:
    SidebarEntry(const QString& path, char16_t icon, const QString& label, QColor AppColorsExtension::*accent,
                 QWidget* parent = nullptr);

    const QString& path() const { return path_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setCollapsed(bool collapsed);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString path_;
    char16_t icon_;
    QColor AppColorsExtension::*accent_;
    bool selected_ = false;
    bool collapsed_ = false;
    double emphasis_ = 0;  // 0 idle .. 1 selected, animated
    QVariantAnimation emphasisAnimation_;
    QTimer tooltipDelay_;
};

}  // namespace quillory
