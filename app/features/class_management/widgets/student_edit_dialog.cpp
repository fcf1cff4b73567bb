/*
 * Collects one pupil's class number, name, gender, birth date and parent phone, either prefilled
 * from a stored pupil (edit) or blank with a suggested number (add). The constructor records the
 * starting values, and changed() compares the fields against them so updateClosing() can decide
 * whether a tap beside the dialog or Escape may close it. save() checks the name and number, stops
 * under the demo guard, and asks before reusing a taken number. It then adds or updates through
 * the student repository, emits saved and finishes with true. showStudentEditDialog captures the
 * emitted pupil and returns it only when the dialog closed with true.
 */
#include "app/features/class_management/widgets/student_edit_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/widgets/birth_date_picker.h"
#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/dialog_title.h"
#include "app/features/class_management/widgets/pastel_button.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace quillory {

namespace {

// Birth button text when no date is chosen; showBirthDate pairs it with the tertiary text color
// and hides the clear button.
const QString kNoBirthDate = QStringLiteral("생년월일 선택 (선택)");
QLabel* fieldCaption(const QString& text, QWidget* parent) {
    return setupLabel(text, ui::TextRole::Label, ui::TextColor::Secondary, parent);
}

}  // namespace

// A present `student` selects edit mode: the title, the title icon and the save button's label all
// follow it, and save() later calls updateStudent instead of addStudent.
StudentEditDialog::StudentEditDialog(std::optional<Student> student, int grade, int classNumber,
                                     std::optional<int> suggestedNumber, state::ProviderContainer& container)
    : student_(std::move(student)), grade_(grade), classNumber_(classNumber), container_(container) {
    const QString title = student_ ? QStringLiteral("학생 정보 수정") : QStringLiteral("학생 추가");
    setAccessibleName(title);
    setMaximumWidth(kMaxWidth);
    auto* body = contentLayout();
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    addDialogTitle(titleLine, student_ ? ui::icons::edit : ui::icons::personAdd,
                   &AppColorsExtension::pastelLavender, title, this);
    titleLine->addStretch(1);
    body->addLayout(titleLine);

    auto* firstRow = new QHBoxLayout;
    firstRow->setSpacing(10);
    number_ = new ui::TextField(QStringLiteral("학급번호 *"), QStringLiteral("1~"), this);
    acceptStudentNumberOnly(number_->edit());
    name_ = new ui::TextField(QStringLiteral("이름 *"), QStringLiteral("학생 이름"), this);
    firstRow->addWidget(number_, 1);
    firstRow->addWidget(name_, 2);
    body->addLayout(firstRow);

    body->addWidget(fieldCaption(QStringLiteral("성별"), this));
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    male_ = new ChoiceChip(QStringLiteral("남"), &AppColorsExtension::pastelBlue, this);
    female_ = new ChoiceChip(QStringLiteral("여"), &AppColorsExtension::pastelPink, this);
    chips->addWidget(male_);
    chips->addWidget(female_);
    chips->addStretch(1);
    body->addLayout(chips);

    QLabel* birthCaption = fieldCaption(QStringLiteral("생년월일"), this);
    body->addWidget(birthCaption);
    auto* birthRow = new QHBoxLayout;
    birthRow->setSpacing(4);
    birthBox_ = new QPushButton(this);
    birthBox_->setProperty("variant", QStringLiteral("outlined"));
    birthBox_->setCursor(Qt::PointingHandCursor);
    birthBox_->setAccessibleName(QStringLiteral("생년월일"));
    birthBox_->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 12px;"));
    setThemedGlyph(birthBox_, ui::icons::cake, &AppColorsExtension::textSecondary);
    clearBirth_ = new ui::IconButton(ui::icons::close, QStringLiteral("생년월일 지우기"), this);
    clearBirth_->setGlyphSize(16);
    birthRow->addWidget(birthBox_, 1);
    birthRow->addWidget(clearBirth_);
    body->addLayout(birthRow);

    phone_ =
        new ui::TextField(QStringLiteral("부모님 전화번호"), QStringLiteral("010-0000-0000 (선택)"), this);
    // Asks on-screen keyboards for a dialable layout; this is only a hint, so any text can still
    // be typed or pasted.
    phone_->edit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    body->addWidget(phone_);

    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, false);
    auto* saveButton = new PastelButton(student_ ? QStringLiteral("수정") : QStringLiteral("추가"),
                                        &AppColorsExtension::pastelLavender, this);
    saveButton->setGlyph(ui::icons::save);
    addButtonWidget(saveButton);
    save_ = saveButton;
    // Sits on the save button and is switched on and off only through setSaving.
    busy_ = new ui::BusyIndicator(save_, 14);

    // The start state.
    if (student_) {
        // The number is kept as text so changed() can compare it with the field's shown text
        // directly; a stored number 7 becomes "7".
        startNumber_ = QString::number(student_->number);
        name_->setText(student_->name);
        phone_->setText(student_->parentPhone.value_or(QString()));
        gender_ = student_->gender;
        if (student_->birthDate)
            birthDate_ = student_->birthDate->date();
    } else if (suggestedNumber) {
        // The suggested number is also the start value, so a new pupil's prefilled number alone
        // does not count as a change.
        startNumber_ = QString::number(*suggestedNumber);
    }
    number_->setText(startNumber_);
    // Snapshot taken after loading and before any signal is connected, so only later taps differ
    // from it.
    startGender_ = gender_;
    startBirthDate_ = birthDate_;
    chooseGender({});  // draws the chips without changing the choice
    showBirthDate();

    connect(male_, &ChoiceChip::clicked, this, [this] { chooseGender(QStringLiteral("M")); });
    connect(female_, &ChoiceChip::clicked, this, [this] { chooseGender(QStringLiteral("F")); });
    connect(birthBox_, &QPushButton::clicked, this, [this] { pickBirth(); });
    connect(clearBirth_, &QToolButton::clicked, this, [this] {
        birthDate_.reset();
        showBirthDate();
        updateClosing();
    });
    connect(name_->edit(), &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    // Every text edit re-evaluates whether a tap beside the dialog may close it.
    for (ui::TextField* field : {number_, name_, phone_})
        connect(field, &ui::TextField::shownTextChanged, this, [this] { updateClosing(); });
    updateClosing();
    name_->edit()->setFocus();
}

QSize StudentEditDialog::sizeHint() const {
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

// With gender_ "M", a tap on M gives none and a tap on F gives "F"; an empty argument only redraws
// the chips and reruns updateClosing.
void StudentEditDialog::chooseGender(const QString& gender) {
    // A tap on the chosen chip clears the choice.
    if (!gender.isEmpty())
        gender_ = gender_ == gender ? std::nullopt : std::optional(gender);
    male_->setSelected(gender_ == QStringLiteral("M"));
    female_->setSelected(gender_ == QStringLiteral("F"));
    updateClosing();
}

// Formats with the Korean locale, so 2015-03-04 shows as "2015년 3월 4일"; the clear button is
// visible only while a date is set.
void StudentEditDialog::showBirthDate() {
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    birthBox_->setText(birthDate_ ? korean.toString(*birthDate_, QStringLiteral("yyyy년 M월 d일"))
                                  : kNoBirthDate);
    ui::setTextColor(birthBox_, birthDate_ ? ui::TextColor::Primary : ui::TextColor::Tertiary);
    clearBirth_->setVisible(birthDate_.has_value());
}

// For a new pupil the start name and phone are empty. Gender and birth date are compared as
// optionals, so picking a date and then clearing it counts as unchanged again.
bool StudentEditDialog::changed() const {
    const QString startName = student_ ? student_->name : QString();
    const QString startPhone = student_ ? student_->parentPhone.value_or(QString()) : QString();
    return number_->shownText() != startNumber_ || name_->shownText() != startName ||
           phone_->shownText() != startPhone || gender_ != startGender_ || birthDate_ != startBirthDate_;
}

// Escape stays allowed with unsaved edits; only saving blocks it.
void StudentEditDialog::updateClosing() {
    // Typed input is not lost to a stray tap beside the dialog; nothing closes it while it saves.
    setBarrierDismissible(!saving_ && !changed());
    setEscapeDismisses(!saving_);
}

// Disables both buttons and shows the spinner, then reruns updateClosing so neither a tap beside
// the dialog nor Escape closes it mid-save.
void StudentEditDialog::setSaving(bool saving) {
    saving_ = saving;
    cancel_->setEnabled(!saving);
    save_->setEnabled(!saving);
    busy_->setBusy(saving);
    updateClosing();
}

void StudentEditDialog::showMessage(const QString& text) {
    ui::MessageBar::show(this, {text, ui::MessageKind::Failure, kShortMessageMs});
}

QCoro::Task<> StudentEditDialog::pickBirth() {
    // The date picker is awaited, and the dialog may be gone when it returns; the QPointer turns
    // that case into a plain return.
    QPointer<StudentEditDialog> self(this);
    auto picking = pickBirthDate(this, birthDate_);
    const std::optional<QDate> picked = co_await picking;
    // A cancelled pick yields no date and leaves the current one untouched.
    if (!self || !picked)
        co_return;
    birthDate_ = *picked;
    showBirthDate();
    updateClosing();
}

QCoro::Task<> StudentEditDialog::save() {
    // A second click during a save is ignored.
    if (saving_)
        co_return;
    // Commits any unfinished input-method composition so text() includes it before it is read.
    for (ui::TextField* field : {number_, name_, phone_})
        field->commitComposition();
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        showMessage(QStringLiteral("이름은 필수입니다"));
        co_return;
    }
    const std::optional<int> number = parseStudentNumber(number_->text());
    // Unparseable text and numbers below 1, such as "0", are rejected before anything is written.
    if (!number || *number < 1) {
        showMessage(QStringLiteral("학급번호는 1 이상 정수여야 합니다"));
        co_return;
    }
    if (DemoGuard::blockWrite(this, container_))
        co_return;

    QPointer<StudentEditDialog> self(this);
    // Conflicts are checked against the cached list; when it has not loaded, the list is empty and
    // no warning appears.
    const QList<Student> students =
        container_.read(studentsProvider).currentValue().value_or(QList<Student>());
    // Passing the edited pupil's own id keeps an unchanged number from clashing with itself.
    const std::optional<QString> ownId = student_ ? std::optional(student_->id) : std::nullopt;
    if (const std::optional<Student> other = findStudentNumberConflict(students, *number, ownId)) {
        auto asking = confirmDuplicateStudentNumber(
            this, QStringLiteral("이미 %1번 %2 학생이 있어요.").arg(*number).arg(other->name));
        const bool goAhead = co_await asking;
        if (!goAhead || !self)
            co_return;
    }
    // Saving state begins only after the duplicate question, so the dialog stays usable while that
    // question is open.
    setSaving(true);

    // In edit mode only the id and photo URL are carried over; every other field is rebuilt from
    // the form.
    Student written;
    if (student_) {
        written.id = student_->id;
        written.photoUrl = student_->photoUrl;
    }
    written.name = name;
    written.grade = grade_;
    written.classNumber = classNumber_;
    written.number = *number;
    written.gender = gender_;
    // A birth date is stored as midnight of that day.
    if (birthDate_)
        written.birthDate = QDateTime(*birthDate_, QTime(0, 0));
    const QString phone = phone_->text().trimmed();
    // A blank phone leaves parentPhone unset rather than empty.
    if (!phone.isEmpty())
        written.parentPhone = phone;
    const auto repository = container_.read(studentRepositoryProvider);
    try {
        auto writing = student_ ? repository->updateStudent(written) : repository->addStudent(written);
        co_await writing;
        if (!self)
            co_return;
        // saved is emitted before finish(true), so showStudentEditDialog has captured the pupil by
        // the time it reads the result.
        emit saved(written);
        finish(true);
        co_return;
    } catch (...) {
        if (!self)
            co_return;
        // The repository error is appended to the failure message, and the dialog stays open.
        showMessage(QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
    }
    // Reached only when the write failed; it re-enables the buttons so the user can retry or
    // cancel.
    setSaving(false);
}

// The confirm buttons are "그래도 저장" and "번호 고치기", and the function returns the confirm result
// unchanged.
QCoro::Task<bool> confirmDuplicateStudentNumber(QWidget* context, QString clashText, QString title) {
    auto asking = ui::confirm(
        context, {title,
                  clashText + QStringLiteral("\n출결·평가 화면에서 번호로 구분하기 어려워질 수 있어요. "
                                             "그래도 저장할까요?"),
                  QStringLiteral("그래도 저장"), QStringLiteral("번호 고치기")});
    co_return co_await asking;
}

QCoro::Task<std::optional<Student>> showStudentEditDialog(QWidget* context, std::optional<Student> student,
                                                          int grade, int classNumber,
                                                          std::optional<int> suggestedNumber) {
    auto* dialog = new StudentEditDialog(std::move(student), grade, classNumber, suggestedNumber,
                                         state::ProviderScope::container());
    // Shared so the captured pupil outlives the dialog, which may be destroyed before the await
    // below resumes.
    auto written = std::make_shared<std::optional<Student>>();
    QObject::connect(dialog, &StudentEditDialog::saved, dialog,
                     [written](const Student& student) { *written = student; });
    auto shown = ui::showDialog(context, dialog);
    const QVariant result = co_await shown;
    // Any close other than finish(true) yields none, even if saved fired earlier.
    co_return result.toBool() ? *written : std::nullopt;
}

}  // namespace quillory
