/*
 * Builds the settings page as a centred, scrolled column of sections. refresh() fills every
 * section from providers, and the consumer re-runs it whenever a watched provider changes. Each
 * section's signal starts a coroutine that writes through the owning notifier, repository or
 * service; the page itself changes no shown value. The coroutines hold a QPointer to the page
 * because it can be destroyed while they wait on a dialog or a save; after that they skip all
 * widget work. Year, teacher mode and school writes pass the demo guard first, and results appear
 * as message-bar snacks or failure messages.
 */
#include "app/features/settings/view/settings_screen.h"

#include "app/core/constants/app_config.h"
#include "app/core/utils/error_text.h"
#include "app/data/repositories/auth_repository.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "app/features/settings/providers/auto_start_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/features/settings/widgets/account_info.h"
#include "app/features/settings/widgets/auto_start_panel.h"
#include "app/features/settings/widgets/neis_key_panel.h"
#include "app/features/settings/widgets/neis_school_search_dialog.h"
#include "app/features/settings/widgets/school_panel.h"
#include "app/features/settings/widgets/settings_section.h"
#include "app/features/settings/widgets/teacher_mode_panel.h"
#include "app/features/settings/widgets/theme_and_year_row.h"
#include "app/services/auto_start_service.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"
#include "quillory_version.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Upper bound for the column's width; wider windows get the leftover split between the two side
// stretches.
constexpr int kPageWidth = 640;

// "앱" → "Quillory", "버전" → "v" and the version, "개발자" → the developer credit.
QWidget* appInfoPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // Each entry becomes one row: the secondary-colored label on the left, and the value on the
    // right.
    const std::pair<QString, QString> entries[] = {
        {QStringLiteral("앱"), QStringLiteral("Quillory")},
        {QStringLiteral("버전"), QStringLiteral("v" QUILLORY_VERSION)},
        {QStringLiteral("개발자"), AppConfig::developerCredit()},
    };
    for (const auto& [label, value] : entries) {
        auto* row = new QHBoxLayout;
        auto* name = new QLabel(label, panel);
        ui::setTextColor(name, ui::TextColor::Secondary);
        auto* shown = ui::plainLabel(value, panel);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Screen readers get the label and value as one name, joined by ": ".
        shown->setAccessibleName(label + QStringLiteral(": ") + value);
        row->addWidget(name);
        // Stretch 1 lets the value fill the rest of the row, so its right alignment puts it
        // against the right edge.
        row->addWidget(shown, 1);
        rows->addLayout(row);
    }
    return panel;
}

// Asks before a year switch. The filled "전환" button closes with true and "취소" with false;
// updateYear reads the answer with toBool().
ui::Dialog* yearSwitchDialog(int year) {
    auto* dialog = new ui::Dialog(QStringLiteral("%1학년도로 전환").arg(year));
    auto* line = new QLabel(QStringLiteral("선택한 학년도의 데이터로 전환됩니다."), dialog);
    line->setWordWrap(true);
    dialog->contentLayout()->addWidget(line);
    auto* kept = new QLabel(QStringLiteral("기존 데이터는 삭제되지 않습니다."), dialog);
    kept->setWordWrap(true);
    ui::setTextColor(kept, ui::TextColor::Secondary);
    dialog->contentLayout()->addWidget(kept);
    dialog->addClosingButton(QStringLiteral("취소"), ui::Dialog::ButtonStyle::Text, false);
    dialog->addClosingButton(QStringLiteral("전환"), ui::Dialog::ButtonStyle::Filled, true);
    return dialog;
}

}  // namespace

// The scope's container is held by reference, so it must outlive the page. toggleAutoStart relies
// on this after the page is gone.
SettingsScreen::SettingsScreen(QWidget* parent)
    : QWidget(parent), container_(state::ProviderScope::container()) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget;
    auto* centring = new QHBoxLayout(page);
    centring->setContentsMargins(24, 28, 24, 40);
    auto* columnBox = new QWidget(page);
    columnBox->setMaximumWidth(kPageWidth);
    auto* column = new QVBoxLayout(columnBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // Stretches of 1 : 100 : 1 keep the column almost full width in narrow windows, while the
    // maximum width caps it. For example, a 1000 px page minus 48 px of margins leaves 952 px: the
    // column takes 640, and each side gets 156.
    centring->addStretch(1);
    centring->addWidget(columnBox, 100);
    centring->addStretch(1);
    outer->addWidget(ui::scrollPage(page, this));

    auto* title = new QLabel(QStringLiteral("설정"), columnBox);
    ui::setTextRole(title, ui::TextRole::Title);
    column->addWidget(title);
    column->addSpacing(4);

    auto* accountSection = new SettingsSection(ui::icons::accountCircle, &AppColorsExtension::pastelLavender,
                                               QStringLiteral("계정"), columnBox);
    account_ = new AccountInfo(accountSection);
    accountSection->body()->addWidget(account_);
    column->addWidget(accountSection);

    auto* environment = new SettingsSection(ui::icons::palette, &AppColorsExtension::pastelPeach,
                                            QStringLiteral("앱 환경"), columnBox);
    themeAndYear_ = new ThemeAndYearRow(environment);
    environment->body()->addWidget(themeAndYear_);
    column->addWidget(environment);

    auto* modeSection = new SettingsSection(ui::icons::badge, &AppColorsExtension::pastelBlue,
                                            QStringLiteral("교사 모드"), columnBox);
    // The mode panel sits in its own body widget, so refresh can hide the panel while keeping the
    // section header.
    teacherModeBody_ = new QWidget(modeSection);
    auto* modeLayout = new QVBoxLayout(teacherModeBody_);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    teacherMode_ = new TeacherModePanel(teacherModeBody_);
    modeLayout->addWidget(teacherMode_);
    modeSection->body()->addWidget(teacherModeBody_);
    column->addWidget(modeSection);

    auto* startSection = new SettingsSection(ui::icons::powerSettings, &AppColorsExtension::pastelMint,
                                             QStringLiteral("자동 실행"), columnBox);
    autoStart_ = new AutoStartPanel(startSection);
    startSection->body()->addWidget(autoStart_);
    column->addWidget(startSection);

    auto* schoolSection = new SettingsSection(ui::icons::school, &AppColorsExtension::pastelYellow,
                                              QStringLiteral("학교 설정"), columnBox);
    // The badge goes into the section header and shows whether a school is set.
    linkBadge_ = new LinkStatusBadge(schoolSection);
    schoolSection->addTrailing(linkBadge_);
    school_ = new SchoolPanel(schoolSection);
    schoolSection->body()->addWidget(school_);
    schoolSection->body()->addSpacing(12);
    // The key panel is not kept as a member: it reads and saves the key itself and has no part in
    // refresh.
    schoolSection->body()->addWidget(new NeisKeyPanel(schoolSection));
    column->addWidget(schoolSection);

    auto* infoSection = new SettingsSection(ui::icons::info, &AppColorsExtension::pastelLavender,
                                            QStringLiteral("앱 정보"), columnBox);
    infoSection->body()->addWidget(appInfoPanel(infoSection));
    column->addWidget(infoSection);
    column->addStretch(1);

    // None of these coroutines is awaited here, so two quick picks can run side by side.
    connect(account_, &AccountInfo::signOutRequested, this, [this] { signOut(); });
    connect(themeAndYear_, &ThemeAndYearRow::themePicked, this,
            [this](AppThemeMode mode) { setThemeMode(mode); });
    connect(themeAndYear_, &ThemeAndYearRow::yearPicked, this, [this](int year) { updateYear(year); });
    connect(teacherMode_, &TeacherModePanel::modePicked, this,
            [this](TeacherMode mode) { updateTeacherMode(mode); });
    connect(autoStart_, &AutoStartPanel::toggled, this, [this](bool on) { toggleAutoStart(on); });
    connect(school_, &SchoolPanel::selectRequested, this, [this] { selectSchool(); });

    // The consumer calls refresh whenever a provider it watched changes. The direct call fills the
    // widgets once and makes the first watches.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

// Every provider here is read through consumer_->watch, so a change to any of them re-runs the
// whole method.
void SettingsScreen::refresh() {
    // value() is empty while the auth state loads or after it fails, and the inner optional is
    // empty when signed out. All three become nullopt and show as "사용자" with no ID.
    const auto user = consumer_->watch(authStateProvider).value().value_or(std::nullopt);
    const QString name = user && !user->displayName.isEmpty() ? user->displayName : QStringLiteral("사용자");
    account_->setAccount(
        name, AuthRepository::displayId(user ? std::optional<QString>(user->email) : std::nullopt));

    const auto settings = consumer_->watch(schoolSettingsProvider);
    themeAndYear_->setThemeMode(consumer_->watch(themeModeProvider));
    // A stream that failed after delivering settings keeps showing them. Only an error with
    // nothing received marks the year as failed.
    if (settings.hasError() && !settings.hasValue()) {
        themeAndYear_->setSchoolYearFailed();
    } else {
        // nullopt while the first settings are still loading.
        themeAndYear_->setSchoolYear(settings.value() ? std::optional<int>(settings.value()->schoolYear)
                                                      : std::nullopt);
    }

    // The panel hides during loading and on any error, even when older settings exist. The
    // dereference below relies on a value being there whenever neither holds.
    const bool modeKnown = !settings.isLoading() && !settings.hasError();
    teacherModeBody_->setVisible(modeKnown);
    if (modeKnown)
        teacherMode_->setMode(settings.value()->teacherMode);

    // Passes the whole AsyncValue, so the panel chooses between spinner, switch and note.
    autoStart_->setState(consumer_->watch(autoStartEnabledProvider));
    // Unlinked until settings carrying a school arrive.
    linkBadge_->setLinked(settings.value() && settings.value()->school.has_value());
    // The school panel gets the full AsyncValue and shows loading and errors itself.
    school_->setSettings(settings);
}

void SettingsScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The theme's background color is looked up on each paint, so a theme change shows on the next
    // repaint.
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

void SettingsScreen::showSnack(const QString& text, const QColor& background) {
    // An information message whose background is replaced by the given pastel color.
    ui::Message message{text, ui::MessageKind::Information};
    message.background = background;
    ui::MessageBar::show(this, message);
}

void SettingsScreen::showFailure(const QString& text) {
    ui::MessageBar::show(this, ui::Message{text, ui::MessageKind::Failure});
}

QCoro::Task<> SettingsScreen::setThemeMode(AppThemeMode mode) {
    // The QPointer becomes null if the page is destroyed during the await. Every later widget call
    // checks it first.
    QPointer<SettingsScreen> self(this);
    try {
        auto stored = container_.read(themeModeProvider.notifier).setMode(mode);
        co_await stored;
    } catch (...) {
        // The theme changed at once; only remembering it for the next run failed.
        if (self)
            showFailure(QStringLiteral("테마 저장 실패: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> SettingsScreen::updateYear(int year) {
    // The picker keeps showing the stored year until the settings say otherwise.
    refresh();
    // Demo accounts stop here, before any dialog is shown.
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    // Picking the year already active asks nothing; for example, picking 2024 while 2024 is active
    // returns at once.
    if (year == container_.read(activeSchoolYearProvider))
        co_return;
    QPointer<SettingsScreen> self(this);
    // An empty QVariant also reads as false, so closing the dialog any other way counts as
    // cancelling.
    auto asked = ui::showDialog(this, yearSwitchDialog(year));
    const QVariant answer = co_await asked;
    // Checked before saving, so a page closed while the dialog was open saves nothing.
    if (!self || !answer.toBool())
        co_return;
    try {
        // The new year reaches the picker through the settings stream and refresh; nothing here
        // sets it directly.
        auto saved = container_.read(settingsRepositoryProvider)->updateSchoolYear(year);
        co_await saved;
    } catch (...) {
        if (self)
            showFailure(QStringLiteral("학년도 전환 실패: ") + errorText(std::current_exception()));
        co_return;
    }
    if (self) {
        showSnack(QStringLiteral("%1학년도로 전환됐어요. 기존 데이터는 삭제되지 않아요.").arg(year),
                  AppColorsContext::colors(this).pastelMint);
    }
}

QCoro::Task<> SettingsScreen::updateTeacherMode(TeacherMode mode) {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    QPointer<SettingsScreen> self(this);
    // Read once before the await, so the call goes to the repository current when the mode was
    // picked.
    const auto repository = container_.read(settingsRepositoryProvider);
    bool changed = false;
    bool failed = false;
    try {
        auto saving = repository->updateTeacherMode(mode);
        // A false result without an error shows nothing. A closed page shows nothing either.
        changed = co_await saving;
    } catch (...) {
        failed = true;
    }
    if (!self || (!changed && !failed))
        co_return;
    const auto& colors = AppColorsContext::colors(this);
    // Failures use a pink snack with a fixed text rather than the failure bar, so the error detail
    // is not shown.
    if (failed) {
        showSnack(QStringLiteral("교사 모드를 바꾸지 못했어요. 인터넷 연결을 확인해 주세요."),
                  colors.pastelPink);
    } else {
        showSnack(mode == TeacherMode::specialist ? QStringLiteral("전담 교사 모드로 전환됐어요.")
                                                  : QStringLiteral("담임 교사 모드로 전환됐어요."),
                  colors.pastelBlue);
    }
}

QCoro::Task<> SettingsScreen::selectSchool() {
    QPointer<SettingsScreen> self(this);
    auto search = NeisSchoolSearchDialog::show(this);
    const std::optional<NeisSchool> picked = co_await search;
    // A cancelled search or a page closed during the search ends quietly.
    if (!picked || !self)
        co_return;
    // The demo account may search, but not save.
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    // The school shown afterwards comes back through the settings stream, not from picked.
    const auto repository = container_.read(settingsRepositoryProvider);
    try {
        auto saving = repository->updateSchool(*picked);
        co_await saving;
    } catch (...) {
        // The search result is dropped on failure; the user must search again.
        if (self)
            showFailure(QStringLiteral("학교 저장 실패: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> SettingsScreen::toggleAutoStart(bool on) {
    QPointer<SettingsScreen> self(this);
    // The switch is read afresh even when the page closed meanwhile: the container outlives it.
    state::ProviderContainer& container = container_;
    // Goes through the local reference, so this and the invalidation below work without touching
    // the page.
    const auto service = container.read(autoStartServiceProvider);
    std::optional<QString> failure;
    try {
        auto change = on ? service->enable() : service->disable();
        co_await change;
    } catch (const AutoStartException& error) {
        // AutoStartException carries a message for the user; any other error gets the generic text
        // below.
        failure = error.userMessage();
    } catch (...) {
        failure = QStringLiteral("자동 실행 설정 중 오류가 발생했어요");
    }
    if (failure) {
        if (self) {
            showFailure(*failure);
            refresh();  // the switch goes back to the state read last
        }
        co_return;
    }
    // Invalidation makes the provider ask the service again, so the switch ends up showing what
    // the system reports rather than what was clicked.
    container.invalidate(autoStartEnabledProvider);
    if (self) {
        showSnack(on ? QStringLiteral("자동 실행이 등록됐어요") : QStringLiteral("자동 실행이 해제됐어요"),
                  AppColorsContext::colors(this).pastelMint);
    }
}

QCoro::Task<> SettingsScreen::signOut() {
    QPointer<SettingsScreen> self(this);
    // The destructive flag styles the confirm button as a dangerous action.
    auto asked = ui::confirm(this, {.title = QStringLiteral("로그아웃"),
                                    .message = QStringLiteral("정말 로그아웃 하시겠어요?"),
                                    .confirmText = QStringLiteral("로그아웃"),
                                    .destructive = true});
    const bool yes = co_await asked;
    // Declining or a page closed while asking ends without signing out.
    if (!yes || !self)
        co_return;
    try {
        // Nothing is shown on success; the account row changes through refresh once the auth state
        // changes.
        auto signingOut = container_.read(authRepositoryProvider)->signOut();
        co_await signingOut;
    } catch (...) {
        if (self)
            showFailure(QStringLiteral("로그아웃 실패: ") + errorText(std::current_exception()));
    }
}

}  // namespace quillory
