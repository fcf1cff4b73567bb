#include "app/core/services/application_host.h"

#include "app/app.h"
#include "app/core/services/firebase_service.h"
#include "app/core/services/platform_clients.h"
#include "app/core/services/startup_error_page.h"
#include "app/core/services/window_options.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/app_typography.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/demo/services/demo_year_provisioning.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "platform/cloud/cloud_app.h"
#include "platform/core/clock.h"
#include "platform/engine/app_entry.h"
#include "platform/intl/korean_date_format.h"
#include "platform/prefs/preferences_store.h"
#include "platform/state/first_value.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/after_first_paint.h"
#include "platform/ui/application_rules.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QCoroFuture>
#include <QPointer>

#include <cstdio>

namespace quillory {
ApplicationHost::ApplicationHost(engine::AppContext& context)
    : QWidget(context.rootView()), context_(context) {}

ApplicationHost::~ApplicationHost() {
    // The views go before the state they watch and the clients they call.
    delete page_;
    scope_.reset();
    container_.reset();
}

QCoro::Task<> ApplicationHost::start() {
    QPointer<ApplicationHost> self(this);
    QString failedStep;
    try {
        ui::installApplicationRules(*qApp);
        intl::koreanLocale();
        // The shipped fonts register on a worker, started by the program before anything else when it can;
        // the pages wait for them.
        const auto startedByHost = context_.shippedFontsLoading();
        fontsLoading_ = startedByHost
                            ? *startedByHost
                            : ui::loadFontFolderOnWorker(context_.assetsPath() + QStringLiteral("/fonts"));
        ui::setDefaultTheme(AppTheme::darkTheme());

        failedStep = QStringLiteral("데이터 저장소를 시작하지 못했어요.");
        cloud_ = std::make_unique<cloud::CloudApp>(context_.messenger());
        auto initializing = FirebaseService::initialize(cloud_.get());
        co_await initializing;
        if (!self)
            co_return;
        // Never fails the start: a demo data set that cannot be provisioned is logged.
        auto provisioning = provisionDemoYear(
            context_.messenger(), context_.assetsPath() + QStringLiteral("/demo/demo_school_year.json"),
            Clock::current().today());
        co_await provisioning;
        if (!self)
            co_return;

        failedStep = QStringLiteral("설정 파일을 열지 못했어요.");
        preferences_ = std::make_unique<prefs::PreferencesStore>();

        failedStep = QStringLiteral("화면을 만들지 못했어요.");
        container_ = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            sharedPreferencesProvider.overrideWithValue(preferences_.get()),
            cloudAppProvider.overrideWithValue(cloud_.get()),
            messengerProvider.overrideWithValue(&context_.messenger()),
        });
        scope_ = std::make_unique<state::ProviderScope>(*container_);
        // The first page follows the sign-in state, which the store gives in one round trip beside the fonts:
        // knowing it spares building the shell for a start that turns out signed out.
        auto signInKnown = state::firstValue(*container_, authStateProvider);
        // The shipped families are in before any page, so the web-font loader does not fetch them.
        auto fontsLoaded = fontsLoading_;
        co_await fontsLoaded;
        try {
            co_await signInKnown;
        } catch (const std::exception&) {
            // The pages show a failed sign-in state themselves.
        }
        if (!self)
            co_return;

        failedStep = QStringLiteral("창을 준비하지 못했어요.");
        const plugins::WindowManagerClient windowManager(context_.messenger());
        auto applying = applyWindowOptions(windowManager, WindowOptions{});
        co_await applying;
        if (!self)
            co_return;
        // Not waited for. The first page is in place before the window manager handles the call, so the
        // window appears once, placed, sized and with the page, and paints once.
        showAndFocus(windowManager);

        failedStep = QStringLiteral("화면을 만들지 못했어요.");
        // The view has its window's size already; the host takes it now rather than at the layout's first
        // pass, so that the pages are built, laid out and styled once, for the size they are shown at.
        resize(context_.rootView()->size());
        app_ = new QuilloryApp(this);
        showPage(app_);
        ui::afterFirstPaint(app_, [] { AppTypography::warmUp(); });
    } catch (const cloud::StoreRefusedError& error) {
        std::fprintf(stderr, "[Startup] %s\n", error.what());
        if (self)
            fail(StartupFailure::ofStore(error));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "[Startup] %s %s\n", qPrintable(failedStep), error.what());
        if (self)
            fail(StartupFailure::ofStep(failedStep, QString::fromUtf8(error.what())));
    }
}

void ApplicationHost::fail(const StartupFailure& failure) {
    fontsLoading_.waitForFinished();
    // The page carries the theme itself: a child's palette is not taken from a parent the theme is applied to
    // after the parent was shown with the default one.
    auto* page = new StartupErrorPage(failure);
    ui::applyTheme(page, themeForMode(storedThemeMode()));
    showPage(page);
}

AppThemeMode ApplicationHost::storedThemeMode() const {
    if (preferences_)
        return themeModeIn(*preferences_);
    try {
        return themeModeIn(prefs::PreferencesStore());
    } catch (const prefs::PreferencesError&) {
        return themeModeFromName(std::nullopt);
    }
}

void ApplicationHost::showPage(QWidget* page) {
    delete page_;
    page_ = page;
    page_->setParent(this);
    page_->setGeometry(rect());
    page_->show();
    context_.scheduleFrame();
}

void ApplicationHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (page_)
        page_->setGeometry(rect());
}

}  // namespace quillory
