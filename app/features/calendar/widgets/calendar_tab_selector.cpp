/*
 * Builds the row of tab chips, one TabChip per entry of the static tabs list in that order. chips_
 * shares its index with tabs, which setCurrent and chip rely on. A click only reports its tab
 * through onChanged_; a chip's look changes only when setCurrent is called. Each chip paints
 * itself and fades its fill and outline between inactive and active.
 */
#include "app/features/calendar/widgets/calendar_tab_selector.h"

#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

namespace quillory {

namespace {

// sizeHint adds both paddings, the icon, a 6 px gap and the bold label width, e.g. 14 + 16 + 6 +
// 40 + 14 = 90 px for a 40 px label.
constexpr int kIconSize = 16;
constexpr int kPaddingX = 14;
constexpr int kTabHeight = 36;
constexpr int kAnimationMs = 180;

// One chip: pale in its tab's colour with an outline while active, plain otherwise; the change fades.
class TabChip : public QAbstractButton {
public:
    // Each chip keeps its own copy of the entry.
    TabChip(const CalendarTabSelector::TabEntry& entry, QWidget* parent)
        : QAbstractButton(parent), entry_(entry) {
        setText(entry.label);
        setAccessibleName(entry.label);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        fade_.setDuration(kAnimationMs);
        connect(&fade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }
    // An unchanged state returns early, so a running fade is not restarted. animated false skips
    // the fade, as the initial setup needs.
    void setActive(bool active, bool animated = true) {
        if (active == active_)
            return;
        active_ = active;
        setAccessibleDescription(active ? QStringLiteral("선택됨") : QString());
        update();
        if (!animated)
            return;
        // The fade is stopped first, so it always restarts from the full start value.
        fade_.stop();
        fade_.setStartValue(active ? 0.0 : 1.0);
        fade_.setEndValue(active ? 1.0 : 0.0);
        fade_.start();
    }
    // Measures the bold text, so the width does not change when the active state toggles bold.
    QSize sizeHint() const override {
        QFont font = labelFont();
        font.setBold(true);
        return {2 * kPaddingX + kIconSize + 6 + QFontMetrics(font).horizontalAdvance(text()), kTabHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const AppColorsExtension& colors = AppColorsContext::colors(this);
        // The pointer to member reads the tone from the current colours each time the chip is
        // painted.
        const QColor tone = colors.*entry_.color;
        // While fading, the animation's value is used; otherwise it is 0 or 1 from active_.
        const double active = fade_.state() == QAbstractAnimation::Running ? fade_.currentValue().toDouble()
                                                                           : (active_ ? 1.0 : 0.0);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = tone;
        fill.setAlphaF(0.22);
        // The fill blends from surfaceAlt toward the tone at 22% alpha. The outline's alpha
        // follows the same amount, and there is no outline at 0.
        const QColor background = mix(colors.surfaceAlt, fill, active);
        QColor outline = tone;
        outline.setAlphaF(active);
        painter.setPen(active > 0 ? QPen(outline, 1.5) : Qt::NoPen);
        painter.setBrush(background);
        // Insetting by half the 1.5 px pen keeps the outline inside the widget. A radius of half
        // the height makes a pill.
        const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        if (ui::showsFocusRing(this)) {
            painter.setPen(QPen(ui::themeOf(this).colors.primary, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        }
        painter.setFont(ui::iconFont(kIconSize));
        // The icon and label colours switch at once on active_; only the fill and outline fade.
        painter.setPen(active_ ? tone : colors.textSecondary);
        painter.drawText(QRectF(kPaddingX, 0, kIconSize, height()), Qt::AlignCenter,
                         QString(QChar(entry_.icon)));
        QFont font = labelFont();
        font.setBold(active_);
        painter.setFont(font);
        painter.setPen(active_ ? colors.textPrimary : colors.textSecondary);
        painter.drawText(QRectF(kPaddingX + kIconSize + 6, 0, width(), height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    QFont labelFont() const { return ui::themeOf(this).font(ui::TextRole::Label); }
    // Blends every channel, alpha included, linearly: an amount of 0.5 lands halfway between the
    // two colours.
    static QColor mix(const QColor& from, const QColor& to, double amount) {
        const auto channel = [&](double a, double b) { return a + (b - a) * amount; };
        return QColor::fromRgbF(
            float(channel(from.redF(), to.redF())), float(channel(from.greenF(), to.greenF())),
            float(channel(from.blueF(), to.blueF())), float(channel(from.alphaF(), to.alphaF())));
    }

    CalendarTabSelector::TabEntry entry_;
    QVariantAnimation fade_;
    bool active_ = false;
};

}  // namespace

// The order here sets the chip order and the index that setCurrent and chip use.
const QList<CalendarTabSelector::TabEntry> CalendarTabSelector::tabs{
    {CalendarTab::schedule, QStringLiteral("학사일정"), ui::icons::school,
     &AppColorsExtension::pastelLavender},
    {CalendarTab::meal, QStringLiteral("급식"), ui::icons::restaurant, &AppColorsExtension::pastelPeach},
};

// Falls back to lavender for a tab not in the list.
QColor CalendarTabSelector::accentOf(CalendarTab tab, const AppColorsExtension& colors) {
    for (const TabEntry& entry : tabs) {
        if (entry.tab == tab)
            return colors.*entry.color;
    }
    return colors.pastelLavender;
}

CalendarTabSelector::CalendarTabSelector(CalendarTab current, std::function<void(CalendarTab)> onChanged,
                                         QWidget* parent)
    : QWidget(parent), current_(current), onChanged_(std::move(onChanged)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const TabEntry& entry : tabs) {
        auto* chip = new TabChip(entry, this);
        // The starting tab shows as active without a fade.
        chip->setActive(entry.tab == current_, false);
        const CalendarTab tab = entry.tab;
        // A click only reports the tab; the chip stays as it is until setCurrent is called.
        connect(chip, &QAbstractButton::clicked, this, [this, tab] { onChanged_(tab); });
        row->addWidget(chip);
        chips_.append(chip);
    }
    // The stretch pushes the chips to the left.
    row->addStretch(1);
}

void CalendarTabSelector::setCurrent(CalendarTab tab) {
    current_ = tab;
    // Every chip is set again, so the old active chip fades out as the new one fades in.
    for (int index = 0; index < chips_.size(); ++index)
        static_cast<TabChip*>(chips_[index])->setActive(tabs[index].tab == tab);
}

// Gives nullptr for a tab not in the list.
QAbstractButton* CalendarTabSelector::chip(CalendarTab tab) const {
    for (int index = 0; index < tabs.size(); ++index) {
        if (tabs[index].tab == tab)
            return chips_[index];
    }
    return nullptr;
}

}  // namespace quillory
