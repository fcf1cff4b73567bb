/*
 * Counts four homeroom set-up steps from the providers and paints them as a rounded progress
 * strip. refresh reads the class info, roster, both semesters' timetable and semester settings,
 * stores the count and the accessible name, and asks for a repaint. paintEvent then lays out an
 * icon, the label, a track filled in proportion to the count, and the "k/4" text from left to
 * right.
 */
#include "app/features/class_management/view/class_setup_checklist.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_size.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quillory {

namespace {

template <typename T>
bool loaded(const state::AsyncValue<T>& value) {
    // Only a value in the data state counts; loading and error both read as not loaded.
    return value.kind() == state::AsyncValue<T>::Kind::data;
}

constexpr int kInsetX = 16;
constexpr int kInsetY = 8;
constexpr int kIconSize = 14;
constexpr int kGap = 8;

QFont stripFont(const QWidget* widget, int pixelSize) {
    QFont font = ui::themeOf(widget).font(ui::TextRole::Caption);
    font.setPixelSize(ui::scaledTextPixelSize(pixelSize, ui::themeOf(widget).textScale));
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace

int classSetupStepsDone(const state::AsyncValue<std::optional<ClassInfo>>& classInfo,
                        const state::AsyncValue<QList<Student>>& students,
                        const state::AsyncValue<QList<TimetableEntry>>& timetables,
                        const state::AsyncValue<std::optional<SemesterSettings>>& semesterSettings) {
    // Each step reads its value only after loaded confirms data. If class info is stored and
    // pupils are listed, but timetables are still loading and no semester settings exist, the
    // count is 2.
    const bool steps[] = {
        loaded(classInfo) && classInfo.value()->has_value(),
        loaded(students) && !students.value()->isEmpty(),
        loaded(timetables) && !timetables.value()->isEmpty(),
        loaded(semesterSettings) && semesterSettings.value()->has_value(),
    };
    return static_cast<int>(std::count(std::begin(steps), std::end(steps), true));
}

ClassSetupChecklist::ClassSetupChecklist(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

QString ClassSetupChecklist::label() const {
    return complete() ? QStringLiteral("학급구성 완료") : QStringLiteral("학급구성");
}

QString ClassSetupChecklist::progressText() const {
    return QStringLiteral("%1/%2").arg(done_).arg(kSteps);
}

void ClassSetupChecklist::refresh() {
    done_ = classSetupStepsDone(consumer_->watch(classInfoProvider), consumer_->watch(studentsProvider),
                                consumer_->watch(timetableBothSemestersProvider),
                                consumer_->watch(semesterSettingsProvider));
    // Gives screen readers the same text as the strip, such as "학급구성 2/4".
    setAccessibleName(label() + QLatin1Char(' ') + progressText());
    update();
}

QSize ClassSetupChecklist::sizeHint() const {
    const int text = QFontMetrics(stripFont(this, 11)).height();
    // The height is the taller of the caption line and the icon, plus both vertical insets: a
    // 15-pixel line gives 15 + 16 = 31. The width is only a preference, since the size policy
    // stretches it sideways.
    return {320, std::max(text, kIconSize) + 2 * kInsetY};
}

void ClassSetupChecklist::paintEvent(QPaintEvent*) {
    const auto& colors = AppColorsContext::colors(this);
    const QColor tone = complete() ? colors.pastelMint : colors.pastelLavender;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shrinking by half a pixel puts the 1-pixel border on pixel centres.
    const QRectF strip = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = tone;
    fill.setAlphaF(0.10);
    QColor border = tone;
    // The border grows stronger once the steps are complete, while the fill stays at a tenth of
    // the tone.
    border.setAlphaF(complete() ? 0.5 : 0.4);
    painter.setBrush(fill);
    painter.setPen(QPen(border, 1));
    painter.drawRoundedRect(strip, 12, 12);

    const QRect inner = rect().adjusted(kInsetX, kInsetY, -kInsetX, -kInsetY);
    int x = inner.left();
    painter.setFont(ui::iconFont(kIconSize));
    painter.setPen(tone);
    painter.drawText(QRect(x, inner.top(), kIconSize, inner.height()), Qt::AlignCenter,
                     QString(QChar(complete() ? ui::icons::celebration : ui::icons::checklist)));
    x += kIconSize + kGap;

    const QFont labelFont = stripFont(this, 11);
    painter.setFont(labelFont);
    painter.setPen(colors.textPrimary);
    const int labelWidth = QFontMetrics(labelFont).horizontalAdvance(label());
    painter.drawText(QRect(x, inner.top(), labelWidth, inner.height()), Qt::AlignVCenter, label());
    x += labelWidth + kGap;

    const QFont progressFont = stripFont(this, 10);
    const int progressWidth = QFontMetrics(progressFont).horizontalAdvance(progressText());
    // The track takes what is left between the label and the right-aligned progress text. It is
    // never less than zero wide and is 4 high around the middle.
    const QRectF track(x, inner.center().y() - 1.5, std::max(0, inner.right() - progressWidth - kGap - x), 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.surfaceAlt);
    painter.drawRoundedRect(track, 2, 2);
    if (done_ > 0) {
        painter.setBrush(tone);
        // The filled part scales with the steps: a 200-wide track with 3 of 4 done fills 150.
        painter.drawRoundedRect(
            QRectF(track.topLeft(), QSizeF(track.width() * done_ / kSteps, track.height())), 2, 2);
    }
    painter.setFont(progressFont);
    painter.setPen(tone);
    painter.drawText(QRect(inner.right() - progressWidth, inner.top(), progressWidth + 1, inner.height()),
                     Qt::AlignVCenter | Qt::AlignRight, progressText());
}

}  // namespace quillory
