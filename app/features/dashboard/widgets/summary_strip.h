#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QAbstractButton>

namespace quillory {

// One number of a summary strip: its label and value on a pill tinted with its colour.
struct SummaryChip {
    QString label;
    int value = 0;
    GlyphLabel::ColorPick color = nullptr;
};

// The narrow dashboard's summary row: a caption, a few chips and a chevron; one button named by its
// caption that leads to the page behind the numbers.
class SummaryStrip : public QAbstractButton {
    Q_OBJECT
public:
    SummaryStrip(const QString& caption, QString path, QWidget* parent = nullptr);

    void setChips(QList<SummaryChip> chips);
    const QList<SummaryChip>& chips() const { return chips_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QList<SummaryChip> chips_;
};

}  // namespace quillory
