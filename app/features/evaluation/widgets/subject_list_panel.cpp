/*
 * Lists a side's subjects as tiles that are custom widgets placed on the items of a QListWidget.
 * refresh reads the subjects, the chosen subject and the stored plans through a state consumer. It
 * runs again whenever any of these change, and it rebuilds every tile while keeping the keyboard's
 * current subject. Clicks, or Enter or Space on the current item, emit subjectChosen with the
 * subject key stored in Qt::UserRole. In the wide form of a non-specialist side, an internal
 * drag-move calls dropSubject. That writes the new order and lets the stored order, when it comes
 * back, decide what the list shows.
 */
#include "app/features/evaluation/widgets/subject_list_panel.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/evaluation/providers/evaluation_providers.h"
#include "app/features/evaluation/providers/subject_ordering.h"
#include "app/features/evaluation/widgets/evaluation_glyphs.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/card.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace quillory {

namespace {

class PlanDot : public QWidget {
public:
    explicit PlanDot(QWidget* parent) : QWidget(parent) { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColorsContext::colors(this).pastelMint);
        // An 8-pixel mint dot marking a subject that has a stored plan.
        painter.drawEllipse(rect());
    }
};

}  // namespace

SubjectListPanel::SubjectListPanel(const EvaluationSide& side, Form form, QWidget* parent)
    : QWidget(parent), side_(side), form_(form) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Created in both forms so refresh can always set its text; the narrow form only hides it.
    count_ = new QLabel(this);
    if (form == Form::wide) {
        auto* head = new QHBoxLayout;
        head->setContentsMargins(16, 14, 16, 12);
        head->setSpacing(6);
        auto* title = new QLabel(side.listTitle, this);
        ui::setTextRole(title, ui::TextRole::LabelStrong);
        head->addWidget(title);
        // The drag handle appears only where dragging is enabled below: the wide form of a
        // non-specialist side.
        if (!side.specialist) {
            auto* handle = new GlyphLabel(evaluation_glyphs::dragIndicator, 16, glyph_colors::tertiary, this);
            handle->setToolTip(QStringLiteral("드래그로 순서 변경"));
            handle->setAccessibleName(QStringLiteral("드래그로 순서 변경"));
            head->addWidget(handle);
        }
        head->addStretch();
        ui::setTextColor(count_, ui::TextColor::Secondary);
        head->addWidget(count_);
        column->addLayout(head);
        column->addWidget(new ui::Divider(this));
    } else {
        count_->hide();
    }

    list_ = new QListWidget;
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSpacing(2);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No selection is drawn, because the tiles show the chosen subject themselves. The current
    // item still moves with the arrow keys and drives the keyboard mark.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->viewport()->setAutoFillBackground(false);
    list_->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; padding: 8px 12px; }"
                       "QListWidget::item { background: transparent; }"));
    list_->setAccessibleName(side.listTitle);
    if (form == Form::wide && !side.specialist) {
        // Qt moves the items itself. rowsMoved then gives the moved row as `start` and the
        // destination row as `row`, and those two become dropSubject's `from` and `to`. Its task
        // is not awaited.
        list_->setDragDropMode(QAbstractItemView::InternalMove);
        list_->setDefaultDropAction(Qt::MoveAction);
        connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                    dropSubject(start, row);
                });
    }
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit subjectChosen(item->data(Qt::UserRole).toString()); });
    // The filter handles focus changes for the keyboard mark, and Enter or Space to choose.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentItemChanged, this, [this] { showKeyboardPlace(); });
    body_ = new AsyncBody(list_, this);
    column->addWidget(body_, 1);

    // consumer_ is set only here. changeEvent checks it so a palette change during construction
    // does not call refresh before the consumer exists.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void SubjectListPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The tiles carry the theme's colours in their style sheets.
    if (consumer_ && event->type() == QEvent::PaletteChange)
        refresh();
}

bool SubjectListPanel::eventFilter(QObject* watched, QEvent* event) {
    // Focus moving in or out decides whether the focus ring, and so the tile mark, should show.
    if (watched == list_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showKeyboardPlace();
    // Enter or Space opens the subject the arrows have reached, as a click does.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (opens && list_->currentItem()) {
            emit subjectChosen(list_->currentItem()->data(Qt::UserRole).toString());
            // The key is consumed so the list does not also act on it. With no current item the
            // key passes through.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SubjectListPanel::refresh() {
    const QStringList subjects = consumer_->watch(*side_.subjects);
    const auto chosen = consumer_->watch(*side_.subject);
    // No plan data yet counts as no plans, so the tiles are drawn without dots rather than
    // waiting.
    const auto plans = consumer_->watch(*side_.allPlans).valueOr({});
    count_->setText(QString::number(subjects.size()));
    // Kept for dropSubject, whose indexes refer to this shown order.
    shown_ = subjects;
    // An empty side shows the message instead of the list, in the long or short wording for the
    // form.
    if (subjects.isEmpty()) {
        body_->showMessage(form_ == Form::wide ? side_.noSubjects : side_.noSubjectsShort);
        list_->clear();
        return;
    }
    QSet<QString> withPlan;
    for (const Evaluation& plan : plans)
        withPlan.insert(plan.subject);
    // The tiles are made again; the keyboard's place stays on its subject.
    const QString current =
        list_->currentItem() ? list_->currentItem()->data(Qt::UserRole).toString() : QString();
    // Deletes the old items together with their tile widgets.
    list_->clear();
    for (const QString& subject : subjects) {
        auto* item = new QListWidgetItem(list_);
        item->setData(Qt::UserRole, subject);
        item->setData(Qt::AccessibleTextRole, SubjectCatalog::displayFull(subject));
        QWidget* tile = makeTile(subject, chosen == subject, withPlan.contains(subject));
        // The item takes the tile's preferred size, or the list would not give the tile its
        // height.
        item->setSizeHint(tile->sizeHint());
        list_->setItemWidget(item, tile);
    }
    // Restores the keyboard's place by subject, not by row, so a reordered list keeps the same
    // subject current.
    if (subjects.contains(current))
        list_->setCurrentRow(int(subjects.indexOf(current)));
    showKeyboardPlace();
    body_->showContent();
}

// The tiles cover the list's own focus mark: the tile the arrows reached shows it while keys move them.
void SubjectListPanel::showKeyboardPlace() {
    // The mark shows only while the list shows a focus ring, and only on the current item.
    const bool keys = ui::showsFocusRing(list_);
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        if (QWidget* tile = list_->itemWidget(item))
            ui::setStyleProperty(tile, "keyboardPlace", keys && item == list_->currentItem());
    }
}

QWidget* SubjectListPanel::makeTile(const QString& subject, bool chosen, bool hasPlan) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("subject_") + subject);
    tile->setAccessibleName(SubjectCatalog::displayFull(subject));
    // The sheet selects the tile by a fixed property, never by its name: a subject's name is text a
    // teacher typed, which a style sheet would read as syntax. (Its labels are frames too.)
    tile->setProperty("subjectTile", true);
    // 30 % of the pastel yellow. HexArgb keeps that alpha in the sheet as #AARRGGBB, which name()
    // alone would drop.
    QColor tint = colors.pastelYellow;
    tint.setAlphaF(0.3);
    // The keyboardPlace rule comes last, so its 2-pixel primary border replaces the chosen tile's
    // yellow border while the mark shows.
    tile->setStyleSheet(
        (chosen ? QStringLiteral("QFrame[subjectTile=\"true\"] { background: %1; border: 1.2px solid %2; "
                                 "border-radius: 10px; }")
                      .arg(tint.name(QColor::HexArgb), colors.pastelYellow.name())
                : QStringLiteral("QFrame[subjectTile=\"true\"] { background: %1; border-radius: 10px; }")
                      .arg(colors.surfaceAlt.name())) +
        QStringLiteral("QFrame[subjectTile=\"true\"][keyboardPlace=\"true\"] { border: 2px solid %1; }")
            .arg(ui::themeOf(this).colors.primary.name()));
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(6);
    if (form_ == Form::wide && !side_.specialist)
        row->addWidget(new GlyphLabel(evaluation_glyphs::dragIndicator, 14, glyph_colors::tertiary, tile));
    auto* name = new ElidedLabel(SubjectCatalog::displayFull(subject), tile);
    name->setTextFormat(Qt::PlainText);
    QFont font = name->font();
    // The chosen subject's name is bold, and the others are demi-bold.
    font.setWeight(chosen ? QFont::Bold : QFont::DemiBold);
    name->setFont(font);
    row->addWidget(name, 1);
    if (hasPlan)
        row->addWidget(new PlanDot(tile));
    // The narrow form adds a chevron, since choosing a subject opens it in a separate view there.
    if (form_ == Form::narrow)
        row->addWidget(new GlyphLabel(ui::icons::chevronRight, 18, glyph_colors::tertiary, tile));
    return tile;
}

QCoro::Task<> SubjectListPanel::dropSubject(int from, int to) {
    QPointer<SubjectListPanel> self(this);
    // Copied before the scheduled refresh can replace shown_, so `from` and `to` stay tied to the
    // order the drag saw.
    const QStringList shown = shown_;
    state::ProviderContainer& container = consumer_->container();
    // The list shows the stored order: the drop is shown when the write comes back, and a refused or
    // failed one leaves the stored order in place.
    QTimer::singleShot(0, this, [this] { refresh(); });
    // A blocked write returns here, and the already scheduled refresh puts the list back in its
    // stored order.
    if (DemoGuard::blockWrite(this, container))
        co_return;
    const QStringList stored = container.read(subjectOrderProvider).currentValue().value_or(QStringList());
    // The order is built from the shown list, the two drag positions and the stored order, which
    // is empty when nothing is stored yet.
    const QStringList order = reorderedSubjectOrder(shown, from, to, stored);
    const auto repository = container.read(evaluationRepositoryProvider);
    try {
        auto write = repository->updateSubjectOrder(order);
        co_await write;
    } catch (...) {
        // Reports the failure only if the panel still exists; the stored order stays as it was.
        if (self)
            ui::MessageBar::show(this,
                                 {.text = QStringLiteral("저장 실패: ") + errorText(std::current_exception()),
                                  .kind = ui::MessageKind::Failure});
    }
}

}  // namespace quillory
