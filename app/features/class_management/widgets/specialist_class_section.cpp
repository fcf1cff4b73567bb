/*
 * Manages the specialist teacher's class list. The classes come from the watched classes provider
 * and are shown as tiles, with actions to add a class by grade and number, create a custom-named
 * class, rename one and remove one. Each action checks the demo guard, asks the user where needed,
 * then awaits a repository call. The tiles change only through refresh, when the provider reports
 * the new list. Results appear in a message bar on the section, or on its window if the section
 * was destroyed during the wait. setBusy guards the two add actions only; rename and remove do not
 * use it.
 */
#include "app/features/class_management/widgets/specialist_class_section.h"

#include "app/core/utils/error_text.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/utils/specialist_class_rules.h"
#include "app/features/class_management/widgets/class_name_dialog.h"
#include "app/features/class_management/widgets/pastel_button.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/specialist_class_tile.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quillory {

namespace {

// With no context left, for example when the window is gone too, the message is dropped.
void tell(QWidget* context, const QString& text, ui::MessageKind kind = ui::MessageKind::Failure) {
    if (context)
        ui::MessageBar::show(context, {text, kind, kLongMessageMs});
}

QString labelOf(const SpecialistClass& specialistClass) {
    return SpecialistClass::labelFor(specialistClass.grade, specialistClass.classNumber,
                                     specialistClass.name);
}

}  // namespace

SpecialistClassSection::SpecialistClassSection(QWidget* parent)
    : SpecialistSetupCard(ui::icons::school, &AppColorsExtension::pastelBlue, QStringLiteral("담당 학급"),
                          parent),
      container_(state::ProviderScope::container()) {
    auto* addRow = new QWidget(this);
    auto* flow = new ui::FlowLayout(addRow, 8, 8);
    grade_ = new ui::DropDown(addRow);
    grade_->setObjectName(QStringLiteral("specialist-class-grade-dropdown"));
    grade_->setAccessibleName(QStringLiteral("학년"));
    // Each item carries its grade number as data, which addClass reads through currentData.
    for (int grade = 1; grade <= 6; ++grade)
        grade_->addItem(QStringLiteral("%1학년").arg(grade), grade);
    flow->addWidget(grade_);
    number_ = new QLineEdit(addRow);
    number_->setObjectName(QStringLiteral("specialist-class-number"));
    number_->setAccessibleName(QStringLiteral("반"));
    number_->setPlaceholderText(QStringLiteral("반"));
    number_->setFixedWidth(72);
    // Blanks around the number are allowed ("07", " 7 "); they are trimmed when it is read.
    number_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,3} *")), number_));
    number_->setInputMethodHints(Qt::ImhDigitsOnly);
    flow->addWidget(number_);
    add_ = new QPushButton(QStringLiteral("추가"), addRow);
    add_->setProperty("variant", QStringLiteral("filled"));
    add_->setCursor(Qt::PointingHandCursor);
    addBusy_ = new ui::BusyIndicator(add_, 16);
    flow->addWidget(add_);
    createCustom_ = new QPushButton(QStringLiteral("커스텀 학급 생성"), addRow);
    createCustom_->setObjectName(QStringLiteral("specialist-class-create-custom"));
    createCustom_->setProperty("variant", QStringLiteral("outlined"));
    createCustom_->setCursor(Qt::PointingHandCursor);
    setThemedGlyph(createCustom_, ui::icons::add, &AppColorsExtension::textPrimary);
    flow->addWidget(createCustom_);
    bodyLayout()->addWidget(addRow);
    bodyLayout()->addSpacing(4);

    loading_ = new ui::Spinner(20, this);
    bodyLayout()->addWidget(loading_, 0, Qt::AlignHCenter);
    status_ = setupLabel({}, ui::TextRole::Body, ui::TextColor::Secondary, this);
    status_->setWordWrap(true);
    bodyLayout()->addWidget(status_);
    list_ = new QVBoxLayout;
    list_->setSpacing(2);
    bodyLayout()->addLayout(list_);

    connect(add_, &QPushButton::clicked, this, [this] { addClass(); });
    // Enter in the number field adds, just like the button.
    connect(number_, &QLineEdit::returnPressed, this, [this] { addClass(); });
    connect(createCustom_, &QPushButton::clicked, this, [this] { createCustomClass(); });
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

void SpecialistClassSection::refresh() {
    const state::AsyncValue<QList<SpecialistClass>> classes = consumer_->watch(specialistClassesProvider);
    const std::optional<QList<SpecialistClass>> current = classes.currentValue();
    // The spinner shows only while there is no current value and no error.
    loading_->setVisible(!current && !classes.hasError());
    status_->setVisible(classes.hasError() || (current && current->isEmpty()));
    if (classes.hasError()) {
        status_->setText(QStringLiteral("로드 실패: ") + errorText(classes.error()));
        ui::setTextColor(status_, ui::TextColor::Error);
    } else {
        status_->setText(QStringLiteral("아직 담당 학급이 없어요. 학년과 반을 입력 후 추가해주세요"));
        ui::setTextColor(status_, ui::TextColor::Secondary);
    }
    // On error the tiles are cleared. While loading, the tiles already shown are kept.
    const QList<SpecialistClass> rows =
        classes.hasError() ? QList<SpecialistClass>() : current.value_or(shown_);
    // The rebuild is skipped when the rows are unchanged and every row still has its tile.
    if (rows == shown_ && tiles_.size() == rows.size())
        return;
    shown_ = rows;
    // Deleting the tiles also takes them out of the layout before the new tiles are added.
    qDeleteAll(tiles_);
    tiles_.clear();
    for (const SpecialistClass& each : rows) {
        auto* tile = new SpecialistClassTile(each, this);
        connect(tile, &SpecialistClassTile::renameRequested, this,
                [this](const SpecialistClass& chosen) { renameClass(chosen); });
        connect(tile, &SpecialistClassTile::removeRequested, this,
                [this](const SpecialistClass& chosen) { removeClass(chosen); });
        list_->addWidget(tile);
        tiles_.append(tile);
    }
}

void SpecialistClassSection::setBusy(bool busy) {
    busy_ = busy;
    add_->setEnabled(!busy);
    createCustom_->setEnabled(!busy);
    addBusy_->setBusy(busy);
}

QCoro::Task<> SpecialistClassSection::addClass() {
    if (busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    bool isNumber = false;
    const int number = number_->text().trimmed().toInt(&isNumber);
    // Example: "", "0" and "21" are all refused. An empty field fails the conversion.
    if (!isNumber || number < 1 || number > 20) {
        tell(this, QStringLiteral("반 번호는 1~20 사이로 입력해주세요"));
        co_return;
    }
    const int grade = grade_->currentData().toInt();
    const QList<SpecialistClass> classes =
        container_.read(specialistClassesProvider).currentValue().value_or(QList<SpecialistClass>());
    // A custom class whose name clashes with this grade and number blocks the add. The message
    // names that custom class.
    if (const std::optional<SpecialistClass> clash = findCustomClassNameClash(classes, grade, number)) {
        tell(this,
             QStringLiteral("이름이 \"%1\"인 커스텀 학급이 이미 있어요. 그 학급 이름을 먼저 바꿔 주세요")
                 .arg(labelOf(*clash)));
        co_return;
    }
    const QString label = SpecialistClass::labelFor(grade, number);
    // The same grade and number already present is refused before any write.
    for (const SpecialistClass& each : classes) {
        if (each.grade == grade && each.classNumber == number) {
            tell(this, label + QStringLiteral("은 이미 있어요"));
            co_return;
        }
    }
    const auto repository = container_.read(specialistClassRepositoryProvider);
    QPointer<SpecialistClassSection> self(this);
    setBusy(true);
    try {
        auto adding = repository->addClass(grade, number);
        co_await adding;
        // The field is cleared and success is reported only if the section still exists.
        if (self) {
            number_->clear();
            tell(this, label + QStringLiteral("을 추가했어요"), ui::MessageKind::Success);
        }
    } catch (...) {
        if (self)
            tell(this, QStringLiteral("추가 실패: ") + errorText(std::current_exception()));
    }
    // setBusy runs after both success and failure, but only while the section exists.
    if (self)
        setBusy(false);
}

QCoro::Task<> SpecialistClassSection::createCustomClass() {
    if (busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const std::optional<QList<SpecialistClass>> classes =
        container_.read(specialistClassesProvider).currentValue();
    // Creating a custom class needs the loaded list, because the name dialog receives the existing
    // labels.
    if (!classes) {
        tell(this, QStringLiteral("학급 목록을 불러오는 중이에요. 잠시 후 다시 시도해 주세요"));
        co_return;
    }
    QPointer<SpecialistClassSection> self(this);
    // The window is kept so the result can still be reported if the section is destroyed during
    // the write.
    QPointer<QWidget> window(this->window());
    auto asking = askClassName(this, QString(), classLabels(*classes), QStringLiteral("커스텀 학급 생성"),
                               QStringLiteral("추가"));
    const std::optional<QString> name = co_await asking;
    if (!name || !self)
        co_return;
    const auto repository = container_.read(specialistClassRepositoryProvider);
    setBusy(true);
    try {
        auto adding = repository->addCustomClass(*name);
        co_await adding;
        tell(self ? static_cast<QWidget*>(self) : window.data(), *name + QStringLiteral(" 학급을 추가했어요"),
             ui::MessageKind::Success);
    } catch (...) {
        tell(self ? static_cast<QWidget*>(self) : window.data(),
             QStringLiteral("추가 실패: ") + errorText(std::current_exception()));
    }
    if (self)
        setBusy(false);
}

QCoro::Task<> SpecialistClassSection::renameClass(SpecialistClass specialistClass) {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    // Falls back to the tiles already shown when the provider has no current value.
    const QList<SpecialistClass> classes =
        container_.read(specialistClassesProvider).currentValue().value_or(shown_);
    QPointer<SpecialistClassSection> self(this);
    QPointer<QWidget> window(this->window());
    auto asking = askClassName(this, labelOf(specialistClass), classLabels(classes, specialistClass.id),
                               QStringLiteral("학급 이름 바꾸기"), QStringLiteral("저장"));
    const std::optional<QString> name = co_await asking;
    // The dialog starts from the class's label. A cancel, a destroyed section or an unchanged name
    // writes nothing.
    if (!name || !self || name == specialistClass.name)
        co_return;
    const auto repository = container_.read(specialistClassRepositoryProvider);
    try {
        auto renaming = repository->renameClass(specialistClass.id, *name);
        co_await renaming;
        tell(self ? static_cast<QWidget*>(self) : window.data(),
             QStringLiteral("학급 이름을 %1(으)로 바꿨어요").arg(*name), ui::MessageKind::Success);
    } catch (...) {
        tell(self ? static_cast<QWidget*>(self) : window.data(),
             QStringLiteral("이름 바꾸기 실패: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> SpecialistClassSection::removeClass(SpecialistClass specialistClass) {
    QPointer<SpecialistClassSection> self(this);
    QPointer<QWidget> window(this->window());
    ui::Confirmation question{QStringLiteral("학급 삭제"),
                              removeClassConfirmMessage(specialistClass),
                              QStringLiteral("삭제"),
                              QStringLiteral("취소"),
                              false,
                              pastelButtonStyle(AppColorsContext::colors(this).pastelPink)};
    auto asking = ui::confirm(this, question);
    const bool confirmed = co_await asking;
    // Here the demo guard is checked only after the user confirms, unlike the other actions, which
    // check before asking.
    if (!confirmed || !self || DemoGuard::blockWrite(this, container_))
        co_return;
    const auto repository = container_.read(specialistClassRepositoryProvider);
    try {
        // The class itself is passed along with its id. The tile disappears only when the
        // provider's list changes.
        auto removing = repository->removeClass(specialistClass.id, specialistClass);
        co_await removing;
    } catch (...) {
        tell(self ? static_cast<QWidget*>(self) : window.data(),
             QStringLiteral("삭제 실패: ") + errorText(std::current_exception()));
    }
}

}  // namespace quillory
