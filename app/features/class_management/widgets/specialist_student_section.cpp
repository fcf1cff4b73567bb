/*
 * Lists the specialist teacher's classes as tappable rows under the "학생 명단" card, and each row
 * opens that class's pupil dialog. A state consumer watches the classes provider and calls refresh
 * on every change. Refresh always updates the card's summary and empty hint, but it rebuilds the
 * rows only when the class list differs from the one last shown. Opening a dialog starts its task
 * and ignores the result.
 */
#include "app/features/class_management/widgets/specialist_student_section.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/specialist_student_dialog.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

namespace {

// A class of the section: its icon, its label and a chevron; a tap opens its pupil dialog.
class ClassRow : public QAbstractButton {
public:
    ClassRow(const QString& label, QWidget* parent) : QAbstractButton(parent) {
        ui::setPaintedButtonText(this, label);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(8, 4, 8, 4);
        line->setSpacing(8);
        line->addWidget(new GlyphLabel(ui::icons::classroom, 14, &AppColorsExtension::pastelLavender, this));
        auto* text = new ElidedLabel(label, this);
        // Mouse events pass through the label to the row, so a tap on the text still clicks the
        // button and the row keeps its hover state.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(text, 1);
        line->addWidget(new GlyphLabel(ui::icons::chevronRight, 18, &AppColorsExtension::textTertiary, this));
    }
    // QAbstractButton has no size hint of its own, so the row takes the size its icon, label and
    // chevron ask for.
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        // Only a hovered or focused row paints a background; the WA_Hover attribute set above
        // makes Qt repaint on enter and leave, so the highlight follows the mouse.
        if (!underMouse() && !hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColorsContext::colors(this).surfaceAlt);
        painter.drawRoundedRect(rect(), 12, 12);
    }
};

}  // namespace

SpecialistStudentSection::SpecialistStudentSection(QWidget* parent)
    : SpecialistSetupCard(ui::icons::group, &AppColorsExtension::pastelLavender, QStringLiteral("학생 명단"),
                          parent) {
    empty_ = setupLabel(QStringLiteral("담당 학급을 먼저 추가해주세요"), ui::TextRole::Body,
                        ui::TextColor::Tertiary, this);
    bodyLayout()->addWidget(empty_);
    list_ = new QVBoxLayout;
    list_->setSpacing(0);
    bodyLayout()->addLayout(list_);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void SpecialistStudentSection::refresh() {
    const QList<SpecialistClass> classes =
        consumer_->watch(specialistClassesProvider).currentValue().value_or(QList<SpecialistClass>());
    setSummary(classes.isEmpty() ? QString() : QStringLiteral("%1개 학급").arg(classes.size()));
    empty_->setVisible(classes.isEmpty());
    // The same classes with the same number of rows keep their rows, so a row that has focus or
    // hover is not destroyed by an unrelated notification.
    if (classes == shown_ && rows_.size() == classes.size())
        return;
    shown_ = classes;
    // Deleting a widget also takes it out of list_, so the new rows are laid out fresh in the
    // order of the classes.
    qDeleteAll(rows_);
    rows_.clear();
    for (const SpecialistClass& each : classes) {
        const QString label = SpecialistClass::labelFor(each.grade, each.classNumber, each.name);
        auto* row = new ClassRow(label, this);
        connect(row, &QAbstractButton::clicked, this,
                [this, grade = each.grade, number = each.classNumber, label] {
                    showSpecialistStudentDialog(this, grade, number, label);
                });
        list_->addWidget(row);
        rows_.append(row);
    }
}

}  // namespace quillory
