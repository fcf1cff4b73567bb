/*
 * Runs the dialog that edits or deletes one period's entry of the specialist class log. The
 * constructor builds the title row, subject and class drop-downs, unit and content fields and the
 * buttons, then attaches a Consumer so that any change in the watched subjects, classes or labeler
 * calls refresh. refresh derives the options from the request and the current picks through
 * specialistCellOptions, and showOptions refills a list only when its items differ. subject_ and
 * class_ hold the picks; canSave_ and busy_ gate the save button and how the dialog may be
 * dismissed. save and remove write through the repository via closeAfterWrite, setting busy before
 * the write and passing a callback that clears it.
 */
#include "app/features/class_log/widgets/specialist_class_log_cell_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/unicode_trim.h"
#include "app/features/class_log/widgets/cell_dialog_parts.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Plain text, so stored names are shown literally, wrapped to the dialog's width.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    return label;
}

// Item data for a class is this id string; the handlers split it on '_' back into grade and class
// number.
QString classKeyData(const SpecialistClassKey& key) {
    return SpecialistClass::makeId(key.grade, key.classNumber);
}

}  // namespace

QCoro::Task<> SpecialistClassLogCellDialog::show(QWidget* context, SpecialistCellRequest request) {
    auto* dialog = new SpecialistClassLogCellDialog(std::move(request), state::ProviderScope::container());
    // Closer to the edges of a small window, and at most 92 % of its height there.
    const QWidget* window = context->window();
    // Example: a window 600 px wide counts as small, and a 700 px tall small window caps the
    // dialog at 644 px.
    const bool small = window->width() <= kSmallWindow;
    dialog->setWindowMargins(small ? QMargins(8, 12, 8, 12) : QMargins(16, 24, 16, 24));
    if (small)
        dialog->setMaximumHeight(qRound(window->height() * 0.92));
    auto shown = ui::showDialog(context, dialog);
    // Completes only when the dialog closes.
    co_await shown;
}

SpecialistClassLogCellDialog::SpecialistClassLogCellDialog(SpecialistCellRequest request,
                                                           state::ProviderContainer& container)
    : ui::Dialog(QString()), request_(std::move(request)), container_(container) {
    setMaximumDialogWidth(kMaxWidth);
    // The initial picks come from the request; refresh decides what is actually selected in the
    // lists.
    subject_ = request_.initialSubject();
    class_ = request_.initialClass();

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The dialog asks for its full width and shrinks on a narrow screen.
    column->addSpacerItem(new QSpacerItem(kMaxWidth - 48, 0, QSizePolicy::Preferred, QSizePolicy::Fixed));
    // As tall as its fields; it scrolls only when the window is shorter.
    auto* scroll = new ui::FittingScrollArea(this);
    ui::makeScrollPage(scroll, body);
    contentLayout()->addWidget(scroll, 1);

    const QString title = intl::formatDate(request_.date, QStringLiteral("M월 d일 (E)")) +
                          QStringLiteral(" %1교시 전담 수업일지").arg(request_.period);
    setAccessibleName(title);
    // An edit icon when the period already has an entry, an add icon otherwise.
    column->addLayout(cell_dialog_parts::titleRow(request_.existing ? ui::icons::editNote : ui::icons::add,
                                                  &AppColorsExtension::pastelLavender, title, body));

    buildFields(body);
    buildActions();
    // The consumer is created after the fields exist, because its callback fills them; the direct
    // refresh performs the first fill.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
    updateDismissal();
}

void SpecialistClassLogCellDialog::buildFields(QWidget* body) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QColor noticeFill = colors.pastelYellow;
    // The notice uses the pastel yellow at 15 % for its fill and 40 % for its border.
    noticeFill.setAlphaF(0.15F);
    QColor noticeBorder = colors.pastelYellow;
    noticeBorder.setAlphaF(0.4F);
    setUpNotice_ = plainLabel(QStringLiteral("전담 과목/담당 학급을 먼저 학급구성에서 등록해주세요."), body);
    setUpNotice_->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: 12px; padding: 12px;")
            .arg(noticeFill.name(QColor::HexArgb), colors.pastelYellow.name(),
                 noticeBorder.name(QColor::HexArgb)));
    setUpNotice_->hide();
    body->layout()->addWidget(setUpNotice_);

    subjectBox_ = new ui::DropDown(body);
    subjectBox_->setPlaceholderText(QStringLiteral("과목 선택"));
    // activated is emitted only on a user's choice, so the setCurrentIndex calls in showOptions
    // never reach this handler.
    connect(subjectBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        subject_ = subjectBox_->itemData(index).toString();
        refresh();
    });
    body->layout()->addWidget(cell_dialog_parts::labelled(subjectBox_, QStringLiteral("과목"), body));

    auto* classHolder = new QWidget(body);
    auto* classColumn = new QVBoxLayout(classHolder);
    classColumn->setContentsMargins(0, 0, 0, 0);
    classColumn->setSpacing(4);
    classBox_ = new ui::DropDown(classHolder);
    classBox_->setPlaceholderText(QStringLiteral("학급 선택"));
    classBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    classBox_->setMinimumContentsLength(8);
    connect(classBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // For example "3_2" becomes grade 3, class 2; a missing part reads as 0.
        const QStringList parts = classBox_->itemData(index).toString().split(QLatin1Char('_'));
        class_ = SpecialistClassKey{parts.value(0).toInt(), parts.value(1).toInt()};
        refresh();
    });
    classColumn->addWidget(cell_dialog_parts::labelled(classBox_, QStringLiteral("학급"), classHolder));
    orphanNotice_ = plainLabel(
        QStringLiteral("지금 담당 학급에 없는 학급이에요. 그대로 저장하거나 다른 학급을 골라도 돼요."),
        classHolder);
    ui::setTextColor(orphanNotice_, ui::TextColor::Secondary);
    orphanNotice_->hide();
    classColumn->addWidget(orphanNotice_);
    body->layout()->addWidget(classHolder);

    unit_ = cell_dialog_parts::unitField(request_.existing ? request_.existing->unit : QString(), body);
    // Enter in the unit field moves on to the content.
    connect(unit_->edit(), &QLineEdit::returnPressed, this, [this] { content_->edit()->setFocus(); });
    // Any edit can change whether a tap beside the dialog may close it.
    connect(unit_->edit(), &QLineEdit::textChanged, this, [this] { updateDismissal(); });
    body->layout()->addWidget(unit_);

    content_ = cell_dialog_parts::lessonField(
        QStringLiteral("학습내용"), request_.existing ? request_.existing->content : QString(), body);
    connect(content_->edit(), &QPlainTextEdit::textChanged, this, [this] { updateDismissal(); });
    body->layout()->addWidget(content_);
}

void SpecialistClassLogCellDialog::buildActions() {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    if (request_.existing) {
        // Only an existing entry can be deleted, so new entries get no delete button and delete_
        // stays null.
        delete_ = addLeadingButton(QStringLiteral("삭제"), ButtonStyle::Text);
        cell_dialog_parts::styleDeleteButton(delete_, colors);
        deleteBusy_ = new ui::BusyIndicator(delete_, 16);
        connect(delete_, &QPushButton::clicked, this, [this] { remove(); });
    }
    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, false);
    save_ = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    cell_dialog_parts::styleSaveButton(save_, colors);
    saveBusy_ = new ui::BusyIndicator(save_, 16);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
}

void SpecialistClassLogCellDialog::refresh() {
    // A provider with no value yet is treated as an empty list.
    const QStringList subjects = consumer_->watch(specialistSubjectsProvider).value().value_or(QStringList());
    const QList<SpecialistClass> classes =
        consumer_->watch(specialistClassesProvider).value().value_or(QList<SpecialistClass>());
    const SpecialistClassLabeler labeler = consumer_->watch(specialistClassLabelerProvider);
    showOptions(specialistCellOptions(request_, subjects, classes, labeler, subject_, class_));
}

void SpecialistClassLogCellDialog::showOptions(const SpecialistCellOptions& options) {
    // Only the lists change; the typed texts are never touched here.
    QStringList shownSubjects;
    // Comparing the item data first avoids clearing a list that is unchanged.
    for (int index = 0; index < subjectBox_->count(); ++index)
        shownSubjects.append(subjectBox_->itemData(index).toString());
    if (shownSubjects != options.subjects) {
        subjectBox_->clear();
        for (const QString& subject : options.subjects)
            subjectBox_->addItem(subject, subject);
    }
    // With no shown subject, or one not in the list, the index is -1 and the placeholder shows.
    subjectBox_->setCurrentIndex(options.shownSubject ? subjectBox_->findData(*options.shownSubject) : -1);

    QList<SpecialistClassOption> shownClasses;
    for (int index = 0; index < classBox_->count(); ++index) {
        const QStringList parts = classBox_->itemData(index).toString().split(QLatin1Char('_'));
        // Both key and label are compared, so a relabelled class also refills the list.
        shownClasses.append({{parts.value(0).toInt(), parts.value(1).toInt()}, classBox_->itemText(index)});
    }
    if (shownClasses != options.classes) {
        classBox_->clear();
        for (const SpecialistClassOption& option : options.classes)
            classBox_->addItem(option.label, classKeyData(option.key));
    }
    classBox_->setCurrentIndex(options.shownClass ? classBox_->findData(classKeyData(*options.shownClass))
                                                  : -1);

    setUpNotice_->setVisible(options.noSetUp);
    // Without set-up data both drop-downs are disabled and only the notice explains why.
    subjectBox_->setEnabled(!options.noSetUp);
    classBox_->setEnabled(!options.noSetUp);
    orphanNotice_->setVisible(options.showsOrphanNotice);
    canSave_ = options.canSave();
    // A write in progress keeps save disabled even when the options allow saving.
    save_->setEnabled(!busy_ && canSave_);
}

bool SpecialistClassLogCellDialog::hasTypedText() const {
    // Typed text means a difference from the stored entry or from empty; an unfinished
    // input-method composition also counts, as it may not yet be in the text.
    const QString unit = request_.existing ? request_.existing->unit : QString();
    const QString content = request_.existing ? request_.existing->content : QString();
    return unit_->text() != unit || content_->text() != content || unit_->isComposing() ||
           content_->isComposing();
}

void SpecialistClassLogCellDialog::updateDismissal() {
    // A tap beside closes only when idle and nothing is typed, while Escape closes whenever idle,
    // typed text or not.
    setBarrierDismissible(!busy_ && !hasTypedText());
    setEscapeDismisses(!busy_);
}

void SpecialistClassLogCellDialog::setBusy(bool busy, bool deleting) {
    busy_ = busy;
    if (delete_) {
        delete_->setEnabled(!busy);
        // Only the button whose write runs shows the spinner.
        deleteBusy_->setBusy(busy && deleting);
    }
    cancel_->setEnabled(!busy);
    save_->setEnabled(!busy && canSave_);
    saveBusy_->setBusy(busy && !deleting);
    updateDismissal();
}

QCoro::Task<> SpecialistClassLogCellDialog::save() {
    // A running write or a demo guard that blocks writing ends the save here.
    if (busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    // Both a subject and a class must be picked.
    if (!canSave_ || !subject_ || !class_)
        co_return;
    // Pending compositions are committed so their characters are part of the saved text.
    unit_->commitComposition();
    content_->commitComposition();
    // The entry's date is the day at midnight.
    const QDateTime day(request_.date, QTime(0, 0));
    SpecialistClassLogEntry entry;
    // The id depends on day, period, grade and class number, so picking another class yields a new
    // id.
    entry.id = SpecialistClassLogEntry::makeId(day, request_.period, class_->grade, class_->classNumber);
    entry.date = day;
    entry.period = request_.period;
    entry.subject = *subject_;
    entry.grade = class_->grade;
    entry.classNumber = class_->classNumber;
    entry.unit = unicodeTrimmed(unit_->text());
    entry.content = unicodeTrimmed(content_->text());
    entry.updatedAt = QDateTime::currentDateTime();
    // A changed id means the class changed; the old record is then moved to the new id in one
    // write instead of saved beside it.
    const std::optional<QString> movedFrom = request_.existing && request_.existing->id != entry.id
                                                 ? std::optional(request_.existing->id)
                                                 : std::nullopt;
    // The repository is read once and captured by value in the write callback.
    const auto repository = container_.read(specialistClassLogRepositoryProvider);
    setBusy(true);
    auto writing = cell_dialog_parts::closeAfterWrite(
        this,
        [repository, movedFrom, entry] {
            return movedFrom ? repository->move(*movedFrom, entry) : repository->save(entry);
        },
        [this] { setBusy(false); }, QStringLiteral("저장 실패: "));
    co_await writing;
}

QCoro::Task<> SpecialistClassLogCellDialog::remove() {
    if (busy_ || !request_.existing)
        co_return;
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // The pointer goes null if the dialog is deleted while the confirmation is open.
    QPointer<SpecialistClassLogCellDialog> self(this);
    auto asked =
        ui::confirm(this, {.title = QStringLiteral("수업일지 삭제"),
                           .message = QStringLiteral("%1교시 수업일지를 삭제할까요?").arg(request_.period),
                           .confirmText = QStringLiteral("삭제"),
                           .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    const bool yes = co_await asked;
    // Everything is rechecked after the wait: the dialog may be gone, finished, already writing,
    // or blocked by the demo guard.
    if (!yes || !self || isFinished() || busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const QString id = request_.existing->id;
    const auto repository = container_.read(specialistClassLogRepositoryProvider);
    // Deleting, so the spinner shows on the delete button.
    setBusy(true, true);
    auto writing = cell_dialog_parts::closeAfterWrite(
        this, [repository, id] { return repository->remove(id); }, [this] { setBusy(false); },
        QStringLiteral("삭제 실패: "));
    co_await writing;
}

}  // namespace quillory
