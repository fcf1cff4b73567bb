#pragma once

#include <QProxyStyle>

class QApplication;

namespace quillory::ui {

// The platform's style with the kit's own check boxes: a rounded box outlined in a strong tone of the
// text colour and, when ticked, filled with the accent colour and ticked in the colour drawn on it. The
// colours come from the theme of the page the box sits on (under a style sheet a widget's palette is the
// application's, not its page's).
class ThemeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Makes ThemeStyle, over the style the application had, the application's style (once).
void installThemeStyle(QApplication& application);

}  // namespace quillory::ui
