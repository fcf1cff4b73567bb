/*
 * Lays out a row with a fixed-size check box beside a title and a wrapped help line, and forwards
 * the box's toggled signal as changed. value and setValue go straight to the check box, so
 * setValue also emits changed whenever it flips the state. A left-button release anywhere on the
 * enabled row toggles the box.
 */
#include "app/features/class_log/widgets/specialist_time_toggle.h"

#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quillory {

namespace {

const QString kToggleTitle = QStringLiteral("전담 시간 (전담 교사가 진행)");

}  // namespace

SpecialistTimeToggle::SpecialistTimeToggle(bool value, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    check_ = new QCheckBox(this);
    check_->setFixedSize(24, 24);
    check_->setChecked(value);
    check_->setAccessibleName(kToggleTitle);
    row->addWidget(check_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(kToggleTitle, this);
    title->setTextFormat(Qt::PlainText);
    ui::setTextRole(title, ui::TextRole::Body);
    auto* help = new QLabel(
        QStringLiteral("전담 교사가 들어와서 진행한 수업이면 체크하세요. 시수 통계에서 분리됩니다."), this);
    help->setTextFormat(Qt::PlainText);
    help->setWordWrap(true);
    ui::setTextRole(help, ui::TextRole::BodySmall);
    ui::setTextColor(help, ui::TextColor::Secondary);
    texts->addWidget(title);
    texts->addWidget(help);
    row->addLayout(texts, 1);
    // The help line doubles as the accessible description, so assistive tools announce both lines
    // of text.
    check_->setAccessibleDescription(help->text());
    connect(check_, &QCheckBox::toggled, this, &SpecialistTimeToggle::changed);
}

bool SpecialistTimeToggle::value() const {
    return check_->isChecked();
}

void SpecialistTimeToggle::setValue(bool value) {
    check_->setChecked(value);
}

void SpecialistTimeToggle::mouseReleaseEvent(QMouseEvent* event) {
    // Qt delivers a release over the check box to the box itself, so clicks here come from the
    // text and margins. The bounds test ignores a press dragged out of the row before release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled())
        check_->toggle();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace quillory
