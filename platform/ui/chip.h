#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>

#include <optional>

namespace quillory::ui {

struct Theme;

// A chip's own colour in place of the theme's accent: a subject's colour or one of the theme's pastel
// colours. Selected, a Filled chip is filled and outlined in the colour with its label in `textOnColor`
// (the fixed dark text, readable on the pastel colours in both themes); a Soft chip is filled with the
// colour at 30 % and outlined in it, its label bold in the colour. Unselected, a tinted chip stays neutral,
// outlined in the theme's border colour. A Tinted chip, for colours too light or too dark to write in
// (a mark's colour, say), is filled with the colour at `tintOpacity` and outlined in it, its label bold in
// the theme's text colour.
struct ChipTint {
    enum class Style { Filled, Soft, Tinted };
    QColor color;
    Style style = Style::Filled;
    QColor textOnColor = QColor(0x20, 0x21, 0x24);
    double tintOpacity = 0.25;
};

struct ChipColors {
    QColor fill;
    QColor outline;  // invalid: none
    QColor text;
    int weight = 0;  // of the label; 0: its text style's own
    qreal outlineWidth = 1;
};

// A symbol before a chip's label, in its own colour and font whatever the chip's state.
struct ChipLeading {
    QString text;
    QColor color;
    QFont font;
};

// The colours a chip is drawn in (before the hover shade).
ChipColors chipColors(const Theme& theme, const std::optional<ChipTint>& tint, bool selected, bool enabled);

// A pill-shaped, checkable label: the theme's alternate surface, the accent colour (or its tint) when
// selected. Its accessible name is its text.
class Chip : public QAbstractButton {
    Q_OBJECT
public:
    explicit Chip(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    void setTint(std::optional<ChipTint> tint);
    const std::optional<ChipTint>& tint() const { return tint_; }
    void setLeading(std::optional<ChipLeading> leading);

protected:
    // The colours it is drawn in now; a chip of a look of its own says so here.
    virtual ChipColors currentColors() const;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int leadingWidth() const;

    std::optional<ChipTint> tint_;
    std::optional<ChipLeading> leading_;
};

}  // namespace quillory::ui
