/*
 * Builds the rows of the batch-notes dialog: a painted badge for a run's mark, and a row that
 * pairs a pupil button, the run's dates, that badge and a note field. The row works out its date
 * text once, from the run and the month it is given. showPupil can be called again later to rename
 * the pupil or to hide the pupil button on a pupil's later rows, and the field's contents stay in
 * place. The badge takes its width from its text, capped at the width of the badge column the row
 * reserves for it.
 */
#include "app/features/attendance/widgets/mark_run_row.h"

#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace quillory {

namespace {

// This is both the cap on a badge's hinted width and the fixed width of the row's badge column, so
// a badge never hints wider than its column.
constexpr int kBadgeMaxWidth = 72;
constexpr int kBadgePixelSize = 10;
constexpr int kFieldHeight = 30;
// Alpha of the badge's fill; the outline and the text use the mark's full colour.
constexpr double kBadgeTint = 0.2;

// "3/3(화)" or "3/3(화) ~ 3/5(목)".
QString runDates(const MarkRun& run, int year, int month) {
    // Only the day number varies, so both ends of a run are dated within the given year and month.
    const auto day = [&](int number) {
        return intl::formatDate(QDate(year, month, number), QStringLiteral("M/d(E)"));
    };
    // A one-day run (firstDay equal to lastDay) gets a single date; any longer run gets both ends
    // joined by " ~ ".
    return run.firstDay == run.lastDay ? day(run.firstDay)
                                       : day(run.firstDay) + QStringLiteral(" ~ ") + day(run.lastDay);
}

}  // namespace

MarkBadge::MarkBadge(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MarkBadge::setMark(AttendanceMark mark) {
    mark_ = mark;
    // Screen readers get the mark's full label, while the painted text is its symbol and group
    // word.
    setAccessibleName(markLabel(mark));
    // The size hint depends on the mark's text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QString MarkBadge::text() const {
    return markSymbol(mark_) + QLatin1Char(' ') + markGroupWord(mark_.group());
}

QSize MarkBadge::sizeHint() const {
    const QFontMetrics metrics(markSymbolFont(kBadgePixelSize));
    // Example: a text advance of 50 gives a width of 62, and an advance of 70 gives 82, which is
    // capped to 72; paintEvent then elides the text to fit.
    return {qMin(kBadgeMaxWidth, metrics.horizontalAdvance(text()) + 12), metrics.height() + 6};
}

void MarkBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = markColor(mark_);
    QColor tint = color;
    tint.setAlphaF(kBadgeTint);
    QPainterPath pill;
    // The half-pixel inset puts the 1-pixel outline inside the widget, so its edges are not
    // clipped.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    pill.addRoundedRect(box, 6, 6);
    painter.fillPath(pill, tint);
    painter.setPen(QPen(color, 1));
    painter.drawPath(pill);
    const QFont font = markSymbolFont(kBadgePixelSize);
    painter.setFont(font);
    // The text box is 4 pixels in from each side, so the text is elided to width() - 8 to match
    // it.
    painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                     QFontMetrics(font).elidedText(text(), Qt::ElideRight, width() - 8));
}

MarkRunRow::MarkRunRow(const Student& student, const MarkRun& run, int year, int month, QWidget* parent)
    : QWidget(parent), dates_(runDates(run, year, month)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    pupil_ = new QPushButton(this);
    pupil_->setProperty("variant", QStringLiteral("text"));
    pupil_->setCursor(Qt::PointingHandCursor);
    pupil_->setFixedWidth(kColumnWidth);
    pupil_->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 2px 4px; }"));
    auto* pupilLayout = new QHBoxLayout(pupil_);
    pupilLayout->setContentsMargins(4, 0, 4, 0);
    pupilName_ = new ElidedLabel(QString(), pupil_);
    // The label lets clicks pass through, so a tap on the name reaches the button.
    pupilName_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::setTextRole(pupilName_, ui::TextRole::LabelStrong);
    pupilLayout->addWidget(pupilName_);
    // With its size kept while hidden, the button still holds its column on a pupil's later rows,
    // so their dates line up with the first row.
    QSizePolicy keepsPlace = pupil_->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    pupil_->setSizePolicy(keepsPlace);
    connect(pupil_, &QPushButton::clicked, this, &MarkRunRow::pupilTapped);
    layout->addWidget(pupil_);

    auto* dates = new QLabel(dates_, this);
    dates->setTextFormat(Qt::PlainText);
    dates->setFixedWidth(kColumnWidth);
    ui::setTextRole(dates, ui::TextRole::BodySmall);
    layout->addWidget(dates);

    // The badges sit in a column of their widest size, so the note fields of all rows line up.
    auto* badgeColumn = new QWidget(this);
    badgeColumn->setFixedWidth(kBadgeMaxWidth);
    auto* badgeLayout = new QHBoxLayout(badgeColumn);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    auto* badge = new MarkBadge(badgeColumn);
    badge->setMark(run.mark);
    badgeLayout->addWidget(badge, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(badgeColumn);

    field_ = new ui::TextField(QString(), QStringLiteral("비고 입력"), this);
    field_->edit()->setProperty("dense", true);  // the usual padding leaves no room for text in 30 px
    field_->edit()->setFixedHeight(kFieldHeight);
    field_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    // The run's saved note becomes the field's starting text.
    field_->setText(run.note);
    layout->addWidget(field_, 1);

    // A new row starts as the pupil's first row; a call to showPupil with false hides the button
    // on later rows.
    showPupil(student, true);
}

void MarkRunRow::showPupil(const Student& student, bool firstOfPupil) {
    const QString numberAndName = QStringLiteral("%1. %2").arg(student.number).arg(student.name);
    pupilName_->setFullText(numberAndName);
    const QString reset = student.name + QStringLiteral(" 비고 초기화");
    pupil_->setAccessibleName(reset);
    pupil_->setToolTip(reset);
    pupil_->setVisible(firstOfPupil);
    // Number, name and dates tell every note field apart for screen readers, even on rows where
    // the pupil button is hidden.
    field_->edit()->setAccessibleName(
        QStringLiteral("%1번 %2 %3 비고").arg(student.number).arg(student.name, dates_));
}

QString MarkRunRow::shownNote() const {
    // After trimming, a note of only spaces comes back empty.
    return field_->shownText().trimmed();
}

}  // namespace quillory
