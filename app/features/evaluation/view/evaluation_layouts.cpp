/*
 * Builds the two forms of an evaluation page from one EvaluationSide: a wide row of subject list
 * card and detail card, and a narrow QStackedLayout with a list step and a detail step. In both,
 * choosing a subject writes the side's subject provider and clears its area id, and the detail
 * panel follows those providers. The narrow form also keeps a consumer that rewrites its subject
 * count and detail title whenever the watched providers change.
 */
#include "app/features/evaluation/view/evaluation_layouts.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/features/evaluation/services/evaluation_export_action.h"
#include "app/features/evaluation/view/evaluation_detail_panel.h"
#include "app/features/evaluation/widgets/subject_list_panel.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/card.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Width of the wide layout's subject list card in pixels; the detail card takes the rest of the
// row through its stretch of 1.
constexpr int kSubjectListWidth = 240;

// Wraps content in a card with 16 px corners and the same margin on every side; the subject list
// is given 0 so its rows reach the card edge.
ui::Card* card(QWidget* content, int margin, QWidget* parent) {
    auto* frame = new ui::Card(parent);
    frame->setStyleSheet(QStringLiteral("quillory--ui--Card { border-radius: 16px; }"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addWidget(content);
    return frame;
}

GlyphLabel* star(int size, QWidget* parent) {
    return new GlyphLabel(ui::icons::star, size, &AppColorsExtension::pastelYellow, parent);
}

QLabel* titleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    ui::setTextRole(label, ui::TextRole::Title);
    return label;
}

}  // namespace

// Header row first, then the list and detail row, which takes all spare height through the stretch
// factor 1 on addLayout.
EvaluationWideLayout::EvaluationWideLayout(const EvaluationSide& side, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(star(28, this));
    header->addWidget(titleLabel(side.title, this));
    header->addStretch();
    if (!side.specialist) {
        auto* exportButton = new QPushButton(QStringLiteral("엑셀 내보내기"), this);
        exportButton->setProperty("variant", QStringLiteral("outlined"));
        exportButton->setIcon(
            ui::glyphIcon(ui::icons::fileDownload, AppColorsContext::colors(this).textSecondary, 18));
        exportButton->setCursor(Qt::PointingHandCursor);
        connect(exportButton, &QPushButton::clicked, this,
                [this] { exportEvaluationExcel(this, state::ProviderScope::container()); });
        header->addWidget(exportButton);
    }
    column->addLayout(header);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // Made without a parent; adding it to the card's layout reparents it to the card.
    subjects_ = new SubjectListPanel(side, SubjectListPanel::Form::wide);
    ui::Card* listCard = card(subjects_, 0, this);
    listCard->setFixedWidth(kSubjectListWidth);
    row->addWidget(listCard);
    detail_ = new EvaluationDetailPanel(side, false);
    row->addWidget(card(detail_, 16, this), 1);
    column->addLayout(row, 1);

    // Subject first, then the area id reset, so a new subject never keeps the area chosen under
    // the previous one. The lambda holds a reference to side, which lasts because both sides are
    // function-local statics.
    connect(subjects_, &SubjectListPanel::subjectChosen, this, [this, &side](const QString& subject) {
        state::ProviderContainer& container = state::ProviderScope::container();
        container.read(side.subject->notifier).setState(subject);
        container.read(side.areaId->notifier).setState(std::nullopt);
    });
}

// Step 0 is the list and step 1 the detail; QStackedLayout shows the first widget added, so a
// newly made narrow layout opens on the list whatever subject is stored.
EvaluationNarrowLayout::EvaluationNarrowLayout(const EvaluationSide& side, QWidget* parent)
    : QWidget(parent), side_(side) {
    steps_ = new QStackedLayout(this);

    listStep_ = new QWidget(this);
    auto* listColumn = new QVBoxLayout(listStep_);
    listColumn->setContentsMargins(12, 12, 12, 12);
    listColumn->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(star(22, listStep_));
    head->addWidget(titleLabel(side.title, listStep_));
    head->addStretch();
    count_ = new QLabel(listStep_);
    ui::setTextColor(count_, ui::TextColor::Secondary);
    head->addWidget(count_);
    listColumn->addLayout(head);
    subjects_ = new SubjectListPanel(side, SubjectListPanel::Form::narrow, listStep_);
    listColumn->addWidget(subjects_, 1);
    steps_->addWidget(listStep_);

    detailStep_ = new QWidget(this);
    auto* detailColumn = new QVBoxLayout(detailStep_);
    detailColumn->setContentsMargins(12, 8, 12, 12);
    detailColumn->setSpacing(8);
    auto* detailHead = new QHBoxLayout;
    auto* back = new QToolButton(detailStep_);
    back->setAutoRaise(true);
    back->setIcon(ui::glyphIcon(ui::icons::arrowBack, AppColorsContext::colors(this).textPrimary, 22));
    back->setToolTip(QStringLiteral("뒤로"));
    back->setAccessibleName(QStringLiteral("뒤로"));
    connect(back, &QToolButton::clicked, this, [this] { goBack(); });
    detailHead->addWidget(back);
    // Starts empty; refresh() fills in the stored subject's full display name, as plain text so a
    // name is never read as markup.
    detailTitle_ = new ElidedLabel({}, detailStep_);
    detailTitle_->setTextFormat(Qt::PlainText);
    ui::setTextRole(detailTitle_, ui::TextRole::Title);
    detailHead->addWidget(detailTitle_, 1);
    if (!side.specialist) {
        auto* exportButton = new QToolButton(detailStep_);
        exportButton->setAutoRaise(true);
        exportButton->setIcon(
            ui::glyphIcon(ui::icons::fileDownload, AppColorsContext::colors(this).textSecondary, 22));
        exportButton->setToolTip(QStringLiteral("엑셀 내보내기"));
        exportButton->setAccessibleName(QStringLiteral("엑셀 내보내기"));
        // consumer_ is read only on click, after the constructor has created it below.
        connect(exportButton, &QToolButton::clicked, this,
                [this] { exportEvaluationExcel(this, consumer_->container()); });
        detailHead->addWidget(exportButton);
    }
    detailColumn->addLayout(detailHead);
    detail_ = new EvaluationDetailPanel(side, true);
    detailColumn->addWidget(card(detail_, 16, detailStep_), 1);
    steps_->addWidget(detailStep_);

    connect(subjects_, &SubjectListPanel::subjectChosen, this,
            [this](const QString& s) { selectSubject(s); });
    // The consumer reruns refresh() whenever a watched provider changes; the direct call fills the
    // count and title before any change.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

bool EvaluationNarrowLayout::showsDetail() const {
    return steps_->currentWidget() == detailStep_;
}

// With three subjects the count reads "3과목"; with no subject selected the title is set to an empty
// string.
void EvaluationNarrowLayout::refresh() {
    count_->setText(QStringLiteral("%1과목").arg(consumer_->watch(*side_.subjects).size()));
    const std::optional<QString> subject = consumer_->watch(*side_.subject);
    detailTitle_->setFullText(subject ? SubjectCatalog::displayFull(*subject) : QString());
}

// Same writes as the wide layout's handler, then the switch to the detail step.
void EvaluationNarrowLayout::selectSubject(const QString& subject) {
    consumer_->read(side_.subject->notifier).setState(subject);
    consumer_->read(side_.areaId->notifier).setState(std::nullopt);
    steps_->setCurrentWidget(detailStep_);
}

// Only the step changes; the stored subject and area stay as they are.
void EvaluationNarrowLayout::goBack() {
    steps_->setCurrentWidget(listStep_);
}

}  // namespace quillory
