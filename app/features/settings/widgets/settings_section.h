#pragma once

#include "app/shared/widgets/titled_card.h"

namespace quillory {

// One card of the settings page: an icon and a title (with an optional widget at the right end) above
// the section's own content.
class SettingsSection : public TitledCard {
    Q_OBJECT
public:
    SettingsSection(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title,
                    QWidget* parent = nullptr);
};

// The pill beside the school section's title: "연동됨" when a school is chosen, else "미연동".
class LinkStatusBadge : public QWidget {
    Q_OBJECT
public:
    explicit LinkStatusBadge(QWidget* parent = nullptr);
    void setLinked(bool linked);
    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool linked_ = false;
};

}  // namespace quillory
