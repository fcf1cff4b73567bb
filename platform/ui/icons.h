/*
 * Declares the icon font's glyph code points and the helpers that draw them: iconFont builds a
 * font of the family that iconFontFamily names, glyphIcon renders one glyph into a QIcon, and
 * IconButton paints its glyph over a tool button. Each glyph constant is a char16_t drawn as a
 * one-character string in that font, so it shows as meant only once the font has been registered
 * with the application.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QToolButton>

namespace quillory::ui {

// Glyphs of the bundled icon font (MaterialIcons-Regular.ttf).
namespace icons {
// Each constant is one UTF-16 code unit. iconFont turns font merging off, so a value with no glyph
// in this font is not filled in from another font.
inline constexpr char16_t dashboard = 0xe871;
inline constexpr char16_t calendarMonth = 0xebcc;
inline constexpr char16_t groups = 0xf233;
inline constexpr char16_t classroom = 0xe86e;
inline constexpr char16_t checkCircleOutline = 0xe92d;
inline constexpr char16_t editNote = 0xe745;
inline constexpr char16_t star = 0xe838;
inline constexpr char16_t historyEdu = 0xea3e;
inline constexpr char16_t workOutline = 0xe943;
inline constexpr char16_t assignmentTurnedIn = 0xe862;
inline constexpr char16_t checklist = 0xe6b1;
inline constexpr char16_t settings = 0xe8b8;
inline constexpr char16_t menu = 0xe5d2;
inline constexpr char16_t menuOpen = 0xe9bd;
inline constexpr char16_t chevronLeft = 0xe5cb;
inline constexpr char16_t chevronRight = 0xe5cc;
inline constexpr char16_t sparkle = 0xe65f;
inline constexpr char16_t arrowForward = 0xe5c8;
inline constexpr char16_t minus = 0xe15b;
inline constexpr char16_t square = 0xe3c6;
inline constexpr char16_t overlappingSquares = 0xe3e0;
inline constexpr char16_t close = 0xe5cd;
inline constexpr char16_t event = 0xe878;
inline constexpr char16_t systemUpdate = 0xe923;
inline constexpr char16_t checkCircle = 0xe86c;
inline constexpr char16_t errorOutline = 0xe001;
inline constexpr char16_t person = 0xe7fd;
inline constexpr char16_t personAdd = 0xe7fe;
inline constexpr char16_t personSearch = 0xf106;
inline constexpr char16_t accountCircle = 0xe853;
inline constexpr char16_t group = 0xe7ef;
inline constexpr char16_t groupAdd = 0xe7f0;
inline constexpr char16_t cake = 0xe7e9;
inline constexpr char16_t fileDownload = 0xe2c4;
inline constexpr char16_t error = 0xe000;
inline constexpr char16_t lock = 0xe897;
inline constexpr char16_t alternateEmail = 0xe0e6;
inline constexpr char16_t mail = 0xe158;
inline constexpr char16_t search = 0xe8b6;
inline constexpr char16_t school = 0xe80c;
inline constexpr char16_t swapHoriz = 0xe8d4;
inline constexpr char16_t logout = 0xe9ba;
inline constexpr char16_t lightMode = 0xe518;
inline constexpr char16_t darkMode = 0xe51c;
inline constexpr char16_t brightnessAuto = 0xe1ab;
inline constexpr char16_t palette = 0xe40a;
inline constexpr char16_t badge = 0xea67;
inline constexpr char16_t powerSettings = 0xe8ac;
inline constexpr char16_t info = 0xe88e;
inline constexpr char16_t cloudOff = 0xe2c1;
inline constexpr char16_t refresh = 0xe5d5;
inline constexpr char16_t sync = 0xe627;
inline constexpr char16_t menuBook = 0xea19;
inline constexpr char16_t description = 0xe873;
inline constexpr char16_t work = 0xe8f9;
inline constexpr char16_t add = 0xe145;
inline constexpr char16_t checkBoxOutlineBlank = 0xe835;
inline constexpr char16_t arrowBack = 0xe5c4;
inline constexpr char16_t howToReg = 0xe174;
inline constexpr char16_t personOff = 0xe510;
inline constexpr char16_t expandMore = 0xe5cf;
inline constexpr char16_t edit = 0xe3c9;
inline constexpr char16_t deleteBin = 0xe872;
inline constexpr char16_t apartment = 0xea40;
inline constexpr char16_t save = 0xe161;
inline constexpr char16_t tune = 0xe429;
inline constexpr char16_t celebration = 0xea65;
inline constexpr char16_t viewAgenda = 0xe8e9;
inline constexpr char16_t deleteOutline = 0xe92b;
inline constexpr char16_t stickyNote = 0xf1fc;
inline constexpr char16_t expandLess = 0xe5ce;
inline constexpr char16_t radioButtonUnchecked = 0xe836;
inline constexpr char16_t pictureAsPdf = 0xe415;
inline constexpr char16_t bookmark = 0xe866;
inline constexpr char16_t beachAccess = 0xeb3e;
inline constexpr char16_t eventAvailable = 0xe614;
inline constexpr char16_t editCalendar = 0xe742;
inline constexpr char16_t check = 0xe5ca;
inline constexpr char16_t eventNote = 0xe616;
inline constexpr char16_t eventBusy = 0xe615;
inline constexpr char16_t restaurant = 0xe56c;
inline constexpr char16_t place = 0xe55f;
inline constexpr char16_t schedule = 0xe8b5;
inline constexpr char16_t addCircleOutline = 0xe148;
inline constexpr char16_t calendarToday = 0xe935;
inline constexpr char16_t visibility = 0xe8f4;
inline constexpr char16_t helpOutline = 0xe8fd;
inline constexpr char16_t searchOff = 0xea76;
inline constexpr char16_t checkBox = 0xe834;
inline constexpr char16_t history = 0xe889;
inline constexpr char16_t block = 0xe14b;
inline constexpr char16_t today = 0xe8df;
inline constexpr char16_t undo = 0xe166;
inline constexpr char16_t playlistAdd = 0xe03b;
}  // namespace icons

// The family of the bundled icon font, once it is loaded.
QString iconFontFamily();
// The icon family at pixelSize rounded to whole pixels, never below 1, with font merging off.
QFont iconFont(double pixelSize);
// Renders glyph in color into a transparent pixmap at device pixel ratio 2, so the icon's logical
// size is pixelSize square.
QIcon glyphIcon(char16_t glyph, const QColor& color, int pixelSize);

// A button showing one glyph; its tooltip, shown as typed like every tooltip, is its accessible name.
class IconButton : public QToolButton {
    Q_OBJECT
public:
    // The tooltip also becomes the accessible name; the button gets a pointing-hand cursor and
    // auto-raise.
    IconButton(char16_t glyph, const QString& tooltip, QWidget* parent = nullptr);
    // Each setter stores its value and schedules a repaint; the glyph is drawn in paintEvent
    // rather than set as the button's icon.
    void setGlyph(char16_t glyph);
    void setGlyphSize(int pixelSize);
    // The glyph's colour; the theme's secondary text colour when none is set.
    void setGlyphColor(std::optional<QColor> color);

protected:
    // Paints the normal tool button, then draws the glyph centred over the whole rect.
    void paintEvent(QPaintEvent* event) override;

private:
    char16_t glyph_;
    // Pixel size of the drawn glyph until setGlyphSize changes it.
    int glyphSize_ = 22;
    // When empty, the colour is read from the theme on each paint, so a repaint after a theme
    // change picks up the new colour.
    std::optional<QColor> glyphColor_;
};

}  // namespace quillory::ui
