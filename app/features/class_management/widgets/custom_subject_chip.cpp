/*
 * Draws an own subject as a rounded pill holding a coloured dot, the name and a close button. The
 * button's click is turned into removeRequested carrying the subject, and the owner decides what
 * removal means. The dot takes its colour from the subject colour set and the current theme.
 */
#include "app/features/class_management/widgets/custom_subject_chip.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/subject_colors.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

// The subject's colour for its dot: the light foreground on the dark theme, the fill on the light one.
class SubjectDot : public QWidget {
public:
    SubjectDot(QString subject, QWidget* parent) : QWidget(parent), subject_(std::move(subject)) {
        // A fixed 10 px square, so drawEllipse(rect()) gives a round dot.
        setFixedSize(10, 10);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const SubjectColorSet set = SubjectColors::of(this, subject_);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The dark theme takes the foreground colour and the light one the background colour, as
        // the class comment states.
        painter.setBrush(ui::themeOf(this).dark ? set.foreground : set.background);
        painter.drawEllipse(rect());
    }

private:
    QString subject_;
};

}  // namespace

CustomSubjectChip::CustomSubjectChip(const QString& subject, QWidget* parent)
    : QFrame(parent), subject_(subject) {
    setAccessibleName(subject);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    row->addWidget(new SubjectDot(subject, this));
    QLabel* name = setupLabel(subject, ui::TextRole::Label, ui::TextColor::Primary, this);
    row->addWidget(name);
    remove_ = new ui::IconButton(ui::icons::close, subject + QStringLiteral(" 삭제"), this);
    remove_->setGlyphSize(14);
    row->addWidget(remove_);
    // Emits the subject stored at construction, not the label text.
    connect(remove_, &QAbstractButton::clicked, this, [this] { emit removeRequested(subject_); });
    // A Maximum horizontal policy keeps the chip no wider than its contents in a flow layout.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void CustomSubjectChip::paintEvent(QPaintEvent*) {
    const auto& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel puts the 1 px border on pixel centres, so it is not clipped at the
    // widget's edge.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath pill;
    // A radius of half the height makes both ends fully round at any chip height.
    pill.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(pill, colors.surfaceAlt);
    painter.setPen(QPen(colors.border, 1));
    painter.drawPath(pill);
}

}  // namespace quillory
