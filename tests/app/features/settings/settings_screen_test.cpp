/*
 * Drives the settings page and its widgets the way a teacher would: clicking, picking, typing and
 * answering dialogs. It checks what the page shows, what lands in the cloud settings document and
 * in local preferences, and what a screen reader hears. SettingsScreenTest builds the app with its
 * start-at-log-in service running over MemoryAutoStart, an in-memory backend whose AutoStartState
 * the tests can flip or delay at any moment. NEIS school searches go to the fake service server
 * through environment variables. Each test first signs someone in (openSettingsAs or openSettings)
 * so that uid names the document that seedSettings and storedSettings use.
 */
#include "app/features/settings/view/settings_screen.h"
#include "app/core/constants/app_config.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "app/features/settings/providers/auto_start_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/features/settings/widgets/account_info.h"
#include "app/features/settings/widgets/auto_start_panel.h"
#include "app/features/settings/widgets/neis_school_search_dialog.h"
#include "app/features/settings/widgets/school_panel.h"
#include "app/features/settings/widgets/school_tile.h"
#include "app/features/settings/widgets/school_year_picker.h"
#include "app/features/settings/widgets/settings_section.h"
#include "app/features/settings/widgets/teacher_mode_panel.h"
#include "app/features/settings/widgets/theme_and_year_row.h"
#include "platform/ui/segmented_toggle.h"
#include "platform/ui/spinner.h"
#include "platform/ui/switch_button.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/neis_replies.h"

#include <QAccessible>
#include <QCoroTimer>
#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>

namespace quillory {
namespace {

using test::waitUntil;

// Start at log-in as the desktop would keep it, in memory; it can be told to refuse.
struct AutoStartState {
    // Value that isEnabled reports; enable sets it and disable clears it, and tests read it
    // directly to see what the desktop would now keep.
    bool enabled = false;
    // When set, enable throws after any delay instead of turning on, so enabled keeps its earlier
    // value.
    bool refuses = false;
    std::chrono::milliseconds delay{0};  // how long a change takes
};

// Backend that holds its state behind a shared pointer, so the fixture can still change refusal
// and delay, and read the result, after the service has taken ownership of the backend.
class MemoryAutoStart : public AutoStartBackend {
public:
    explicit MemoryAutoStart(std::shared_ptr<AutoStartState> state) : state_(std::move(state)) {}
    QCoro::Task<bool> isEnabled() override { co_return state_->enabled; }
    QCoro::Task<> enable(QString) override {
        // The local copy keeps its own reference in the coroutine frame, so after the sleep the
        // state is reached through it and not through this object, which may already be destroyed
        // when the page has closed.
        const std::shared_ptr<AutoStartState> state = state_;
        // A zero delay starts no timer.
        if (state->delay.count() > 0) {
            auto wait = QCoro::sleepFor(state->delay);
            co_await wait;
        }
        // Refusal is checked after the wait, so a change begun before the page closed still ends
        // in the exception; the closing test runs this as its second pass.
        if (state->refuses)
            throw AutoStartException(QStringLiteral("reg-add-failed"),
                                     QStringLiteral("자동 실행을 등록하지 못했어요"));
        state->enabled = true;
    }
    // Turning off never waits and never refuses, so in the tests only turning on can fail.
    QCoro::Task<> disable() override {
        state_->enabled = false;
        co_return;
    }

private:
    std::shared_ptr<AutoStartState> state_;
};

// Thirty-two characters of digits and a–f, the form the key field's own error message asks for; it
// is the key the fixture puts in the environment.
const QByteArray kKey = "0123456789abcdef0123456789abcdef";

// Fixture for the settings page with its start-at-log-in state held in memory.
class SettingsScreenTest : public test::AppTest {
protected:
    // Delegates to the private constructor, so one AutoStartState is both captured by the provider
    // override and kept in autoStart.
    SettingsScreenTest() : SettingsScreenTest(std::make_shared<AutoStartState>()) {}

    // Signs up and signs in a fresh user, keeps the uid for the settings-document helpers, skips
    // the legacy migration for that user, then opens the page.
    void openSettingsAs(const QString& email) {
        uid = cloud.signInNewUser(email).uid;
        skipLegacyMigration(uid);
        openSettings();
    }
    // Fatal assertions in a void helper return only from the helper, so callers that must stop
    // follow it with their own ASSERTs or rely on screen() being checked.
    void openSettings() {
        startApp(QStringLiteral("/settings"));
        ASSERT_TRUE(reaches("/settings"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    }
    // Looked up on every call rather than cached, because navigating with go() destroys the page
    // and builds a new one.
    SettingsScreen* screen() { return shown<SettingsScreen>(); }
    // Writes straight to the cloud store; tests then wait on visible text, because the page picks
    // the change up only asynchronously.
    void seedSettings(const QVariantMap& data) { cloud.seed("users/" + uid + "/settings/school", data); }
    // Blocks on the document read; on a document that does not exist this yields empty data, so
    // the teacher-mode test checks exists() instead.
    QVariantMap storedSettings() {
        return test::await(cloud.db().doc("users/" + uid + "/settings/school").get()).data();
    }
    // findData returns -1 for a year not in the list, which clears the selection. setCurrentIndex
    // does not raise activated, which Qt emits only for user choices, so it is emitted by hand to
    // stand in for one.
    void pickYear(int year) {
        SchoolYearPicker* picker = screen()->themeAndYearRow()->yearPicker();
        ASSERT_TRUE(waitUntil([&] { return picker->isVisible(); }));
        const int index = picker->findData(year);
        picker->setCurrentIndex(index);
        emit picker->activated(index);
    }
    // Signs out from the page, answering the dialog's "로그아웃" (named as the page's own button).
    void confirmSignOut() {
        // The page's button and the dialog share one title. After the dialog has its two buttons,
        // the last one is clicked directly, since clicking by name could hit the page's button
        // instead.
        click("로그아웃");
        ASSERT_TRUE(dialogOpens(QStringLiteral("로그아웃")));
        // Waiting for exactly two buttons makes sure the dialog is fully built before its
        // confirming button is taken.
        ASSERT_TRUE(waitUntil([&] { return topDialog()->findChildren<QPushButton*>().size() == 2; }));
        topDialog()->findChildren<QPushButton*>().last()->click();
    }
    // Waits until the dialog is gone, so the next step sees the state that follows the answer.
    void answerDialog(const QString& title, const QString& button) {
        ASSERT_TRUE(dialogOpens(title));
        click(button);
        ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    }

    // The same state the in-memory backend reads and writes.
    std::shared_ptr<AutoStartState> autoStart;
    QString uid;
    // Members are set up after the AppTest base, but before any test body calls startApp, so the
    // app sees these variables. This one sends NEIS requests to the fake server under /hub, where
    // the tests register /hub/schoolInfo.
    test::ScopedEnv neisRoot{"QUILLORY_NEIS_SERVICE_ROOT", services.server().url("/hub").toString().toUtf8()};
    // A built-in key in the valid format, so most searches need no key typed on the page.
    test::ScopedEnv neisKey{"QUILLORY_NEIS_API_KEY", kKey};

private:
    // Replaces the start-at-log-in service with one built on MemoryAutoStart over the shared
    // state; the path argument is passed as is.
    explicit SettingsScreenTest(std::shared_ptr<AutoStartState> state)
        : test::AppTest({autoStartServiceProvider.overrideWith([state](state::Ref&) {
              return std::make_shared<AutoStartService>(std::make_unique<MemoryAutoStart>(state),
                                                        QStringLiteral("/opt/quillory/quillory"));
          })}),
          autoStart(std::move(state)) {}
};

// A wheel over the closed picker must be left unaccepted, so Qt hands it to the parent and the
// page scrolls; neither the year nor the yearPicked signal may change.
TEST(SchoolYearPickerTest, TheWheelOverAClosedPickerLeavesTheYearAlone) {
    SchoolYearPicker picker;
    picker.setValue(2027);
    picker.show();
    int picks = 0;
    QObject::connect(&picker, &SchoolYearPicker::yearPicked, [&picks](int) { ++picks; });
    const QPointF centre = QRectF(picker.rect()).center();
    // One notch down, up and down again; each is checked on its own.
    for (const int delta : {-120, 120, -120}) {
        QWheelEvent wheel(centre, picker.mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&picker, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
    }
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(picker.value(), 2027);
}

// Settings that cannot load leave no spinner turning in place of the year.
TEST(ThemeAndYearRowTest, TheYearWaitsWhileUnknownAndSaysWhenItCannotLoad) {
    ThemeAndYearRow row;
    row.show();
    // True while any spinner in the row is visible, meaning the year is not known yet.
    const auto spinning = [&] {
        const auto spinners = row.findChildren<ui::Spinner*>();
        return std::any_of(spinners.begin(), spinners.end(), [](QWidget* s) { return s->isVisible(); });
    };
    // True only for a visible label with the failure text, so a hidden leftover label does not
    // count.
    const auto failedShown = [&] {
        const auto labels = row.findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
            return label->isVisible() && label->text() == QStringLiteral("불러오기 실패");
        });
    };
    // A new row has no year yet, so it starts out spinning.
    EXPECT_TRUE(spinning());
    row.setSchoolYearFailed();
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(failedShown());
    // A year that arrives after a failure brings back the picker and hides the failure label.
    row.setSchoolYear(2026);
    EXPECT_TRUE(row.yearPicker()->isVisible());
    EXPECT_FALSE(failedShown());
}

// 440 is the first width with one row. Going down to 300 after 440 checks that the row splits
// again when it shrinks, and not only when it grows.
TEST(ThemeAndYearRowTest, PutsThemeAndYearSideBySideFrom440Pixels) {
    ThemeAndYearRow row;
    row.show();
    for (const auto& [width, oneRow] : {std::pair{439, false}, {440, true}, {300, false}, {640, true}}) {
        // The height stays at the size hint, so only the width decides the layout.
        row.resize(width, row.sizeHint().height());
        EXPECT_EQ(row.isOneRow(), oneRow) << width;
    }
}

TEST_F(SettingsScreenTest, ShowsTheAccountAndTheApplication) {
    // An address on the login-ID domain is the case whose ID is shown without the domain.
    openSettingsAs(QStringLiteral("kimteacher@") + AppConfig::loginIdDomain());
    AccountInfo* account = screen()->accountInfo();
    // A login ID is shown bare; an account without a name is "사용자".
    EXPECT_TRUE(
        waitUntil([&] { return account->idLabel()->accessibleName() == QStringLiteral("kimteacher"); }));
    EXPECT_EQ(account->nameLabel()->text(), QStringLiteral("사용자"));
    EXPECT_TRUE(showsText(QStringLiteral("v1.5.0")));
    EXPECT_TRUE(showsText(AppConfig::developerCredit()));
    // Every section must be found by its title; the streamed name says which one failed.
    for (const char* section : {"계정", "앱 환경", "교사 모드", "자동 실행", "학교 설정", "앱 정보"})
        EXPECT_NE(shown<SettingsSection>(QString::fromUtf8(section)), nullptr) << section;
}

TEST_F(SettingsScreenTest, TheThemeChangesAtOnceAndIsRemembered) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    // Reads the theme in force at the page itself, not just the stored preference.
    const bool wasDark = ui::themeOf(screen()).dark;
    EXPECT_TRUE(wasDark);  // a fresh installation starts dark
    click("라이트");
    ASSERT_TRUE(waitUntil([&] { return !ui::themeOf(screen()).dark; }));
    // Besides changing at once, the choice must reach local preferences to be remembered.
    EXPECT_TRUE(waitUntil(
        [&] { return preferences.getString(QStringLiteral("theme_mode")) == QStringLiteral("light"); }));
    EXPECT_EQ(screen()->themeAndYearRow()->themePicker()->selectedValue(),
              static_cast<int>(AppThemeMode::light));
}

TEST_F(SettingsScreenTest, SwitchingTheSchoolYearAsksFirstAndKeepsTheOldData) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    // Seeded after the page is open, so the page must follow the live document.
    seedSettings({{"schoolYear", 2026}, {"teacherMode", "homeroom"}});
    ASSERT_TRUE(showsText(QStringLiteral("현재 2026학년도 데이터를 표시 중이에요")));

    pickYear(2026);  // the year already shown: nothing happens
    // Lets any dialog the pick would open appear before its absence is checked.
    test::drainEvents();
    EXPECT_EQ(topDialog(), nullptr);

    pickYear(2027);
    // Cancelling must leave the stored year alone and put the picker back on 2026.
    answerDialog(QStringLiteral("2027학년도로 전환"), QStringLiteral("취소"));
    EXPECT_EQ(storedSettings().value("schoolYear").toInt(), 2026);
    EXPECT_EQ(screen()->themeAndYearRow()->yearPicker()->value(), 2026);

    pickYear(2027);
    answerDialog(QStringLiteral("2027학년도로 전환"), QStringLiteral("전환"));
    // The switch keeps the old year's data, and the message says so.
    EXPECT_TRUE(showsMessage(QStringLiteral("2027학년도로 전환됐어요. 기존 데이터는 삭제되지 않아요.")));
    EXPECT_EQ(storedSettings().value("schoolYear").toInt(), 2027);
    EXPECT_TRUE(showsText(QStringLiteral("현재 2027학년도 데이터를 표시 중이에요")));
}

TEST_F(SettingsScreenTest, AYearOutsideTheListShowsNoneAndAFailedSwitchSaysSo) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    // 2025 is not among the picker's 25 entries, so the picker shows no value while the text still
    // names 2025.
    seedSettings({{"schoolYear", 2025}});
    ASSERT_TRUE(showsText(QStringLiteral("현재 2025학년도 데이터를 표시 중이에요")));
    EXPECT_EQ(screen()->themeAndYearRow()->yearPicker()->value(), std::nullopt);
    EXPECT_EQ(screen()->themeAndYearRow()->yearPicker()->count(), 25);

    // Makes one commit fail, so the switch confirmed below is refused by the store.
    cloud.faults().failCommit(1);
    pickYear(2026);
    answerDialog(QStringLiteral("2026학년도로 전환"), QStringLiteral("전환"));
    // Only the prefix is checked, because the error detail follows it.
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("학년도 전환 실패: ")); }));
    EXPECT_EQ(storedSettings().value("schoolYear").toInt(), 2025);
}

TEST_F(SettingsScreenTest, TheTeacherModeChangesOnlyWhenItDiffers) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    TeacherModePanel* panel = screen()->teacherModePanel();
    ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }));
    EXPECT_TRUE(panel->chip(TeacherMode::homeroom)->isChecked());

    // A fresh user with no settings document starts in homeroom mode. Clicking the chosen chip
    // must neither write nor show a message. The wait gives any write time to happen before the
    // document is checked, and the document must still be missing.
    panel->chip(TeacherMode::homeroom)->click();  // already chosen: no write, no word
    test::drainEvents();
    QTest::qWait(100);
    EXPECT_EQ(messageBarText(), QString());
    EXPECT_FALSE(test::await(cloud.db().doc("users/" + uid + "/settings/school").get()).exists());

    panel->chip(TeacherMode::specialist)->click();
    EXPECT_TRUE(showsMessage(QStringLiteral("전담 교사 모드로 전환됐어요.")));
    EXPECT_EQ(storedSettings().value("teacherMode").toString(), QStringLiteral("specialist"));
    EXPECT_TRUE(waitUntil([&] { return panel->chip(TeacherMode::specialist)->isChecked(); }));
    EXPECT_TRUE(
        showsText(QStringLiteral("전담 교사 모드: 전담설정·전담 수업일지·전담 평가를 사용할 수 있어요")));

    // With the commit failing, the chip must fall back to the mode that is stored.
    cloud.faults().failCommit(1);
    panel->chip(TeacherMode::homeroom)->click();
    EXPECT_TRUE(showsMessage(QStringLiteral("교사 모드를 바꾸지 못했어요. 인터넷 연결을 확인해 주세요.")));
    EXPECT_TRUE(panel->chip(TeacherMode::specialist)->isChecked());
}

// The year picker is heard by its name with the year as its value. Each mode chip and each theme
// button is heard as a radio button with its own text and checked state.
TEST_F(SettingsScreenTest, ScreenReadersHearTheYearByNameAndTheModesAndThemesAsOneChoiceOfSeveral) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    seedSettings({{"schoolYear", 2027}, {"teacherMode", "specialist"}});
    SchoolYearPicker* picker = screen()->themeAndYearRow()->yearPicker();
    ASSERT_TRUE(waitUntil([&] { return picker->isVisible() && picker->value() == 2027; }));
    QAccessibleInterface* year = QAccessible::queryAccessibleInterface(picker);
    EXPECT_EQ(year->text(QAccessible::Name), QStringLiteral("학년도"));
    EXPECT_EQ(year->text(QAccessible::Value), QStringLiteral("2027"));

    TeacherModePanel* panel = screen()->teacherModePanel();
    ASSERT_TRUE(waitUntil([&] { return panel->chip(TeacherMode::specialist)->isChecked(); }));
    QList<QAbstractButton*> choices{panel->chip(TeacherMode::homeroom), panel->chip(TeacherMode::specialist)};
    // The theme buttons are found as children of the segmented picker and join the same checks.
    choices += screen()->themeAndYearRow()->themePicker()->findChildren<QAbstractButton*>();
    for (QAbstractButton* choice : choices) {
        SCOPED_TRACE(choice->text().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(choice);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
        EXPECT_EQ(accessible->text(QAccessible::Name), choice->text());
        EXPECT_EQ(accessible->state().checked, choice->isChecked());
    }
    EXPECT_FALSE(panel->chip(TeacherMode::homeroom)->isChecked());
}

TEST_F(SettingsScreenTest, TheSchoolComesFromTheNeisSearch) {
    // The fake NEIS server answers every school search with this one row.
    services.server().setReply("/hub/schoolInfo",
                               test::CannedReply::json(test::neisSchoolReply({test::neisSchoolRow(
                                   "B10", "7010057", "서울개봉초등학교", "서울특별시 구로구 개봉로 1")})));
    openSettingsAs(QStringLiteral("kim@school.kr"));
    ASSERT_TRUE(showsText(QStringLiteral("학교가 선택되지 않았어요")));
    EXPECT_EQ(screen()->linkStatusBadge()->text(), QStringLiteral("미연동"));

    click("학교 검색");
    ASSERT_TRUE(dialogOpens(QStringLiteral("학교 검색")));
    auto* dialog = qobject_cast<NeisSchoolSearchDialog*>(topDialog());
    // The query is delivered as input-method text rather than key presses, as composed Hangul
    // arrives.
    test::sendInputMethod(dialog->searchField()->edit(), QStringLiteral("개봉"));
    ASSERT_TRUE(waitUntil([&] { return button("서울개봉초등학교") != nullptr; }));
    click("서울개봉초등학교");

    // The tile shows the office name and school kind taken from the reply, and the school code is
    // stored in the cloud settings.
    EXPECT_TRUE(showsText(QStringLiteral("서울개봉초등학교")));
    EXPECT_TRUE(showsText(QStringLiteral("서울특별시교육청 · 초등학교")));
    EXPECT_TRUE(waitUntil([&] { return screen()->linkStatusBadge()->text() == QStringLiteral("연동됨"); }));
    EXPECT_EQ(storedSettings().value("school").toMap().value("schoolCode").toString(),
              QStringLiteral("7010057"));
    EXPECT_NE(button("변경"), nullptr);

    click("변경");  // a search closed without a pick changes nothing
    ASSERT_TRUE(dialogOpens(QStringLiteral("학교 검색")));
    click("닫기");
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(messageBarText(), QString());
    EXPECT_EQ(storedSettings().value("school").toMap().value("schoolName").toString(),
              QStringLiteral("서울개봉초등학교"));
}

TEST_F(SettingsScreenTest, ATeacherPastesANeisKeyAndThenFindsTheSchool) {
    test::ScopedEnv noBuiltInKey("QUILLORY_NEIS_API_KEY", "");
    services.server().setReply("/hub/schoolInfo",
                               test::CannedReply::json(test::neisSchoolReply({test::neisSchoolRow(
                                   "B10", "7010057", "서울개봉초등학교", "서울특별시 구로구 개봉로 1")})));
    openSettingsAs(QStringLiteral("kim@school.kr"));
    const auto search = [&] {
        click("학교 검색");
        ASSERT_TRUE(dialogOpens(QStringLiteral("학교 검색")));
        auto* dialog = qobject_cast<NeisSchoolSearchDialog*>(topDialog());
        test::sendInputMethod(dialog->searchField()->edit(), QStringLiteral("개봉"));
    };
    // Only requests to the school-search path count; the list is rebuilt on each call from
    // everything the server has recorded.
    const auto schoolSearches = [&] {
        QList<test::RecordedRequest> found;
        for (const auto& request : services.server().requests()) {
            if (request.path == QStringLiteral("/hub/schoolInfo"))
                found.append(request);
        }
        return found;
    };

    // Without a key the search sends nothing and says where the key goes.
    search();
    EXPECT_TRUE(showsText(QStringLiteral(
        "NEIS 인증키를 먼저 저장해주세요. 설정의 학교 설정에서 \"NEIS 인증키\"에 붙여넣을 수 있어요")));
    click("닫기");
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(schoolSearches().isEmpty());

    // A malformed key is refused under the field and kept there to be mended; nothing is stored.
    QLineEdit* key = field(QStringLiteral("NEIS 인증키"));
    ASSERT_NE(key, nullptr);
    // The key field hides what is typed.
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    // Capital hex letters break the lowercase rule. The value stays in the field so it can be
    // corrected, and nothing is written to preferences.
    type(QStringLiteral("NEIS 인증키"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    click("NEIS 인증키 저장");
    EXPECT_TRUE(
        showsText(QStringLiteral("NEIS 인증키는 숫자와 영문 소문자(a~f)로 된 32자리예요. "
                                 "발급받은 키를 그대로 붙여넣어 주세요")));
    EXPECT_EQ(key->text(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_FALSE(preferences.contains(QStringLiteral("neis_api_key")));

    // A good one, pasted with a trailing blank, is stored on this computer and shown only masked.
    type(QStringLiteral("NEIS 인증키"), QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f90 "));
    click("NEIS 인증키 저장");
    EXPECT_TRUE(showsMessage(QStringLiteral("NEIS 인증키를 저장했어요")));
    EXPECT_TRUE(showsText(QStringLiteral("사용 중인 인증키: ••••••••8f90")));
    EXPECT_TRUE(key->text().isEmpty());
    EXPECT_EQ(preferences.getString(QStringLiteral("neis_api_key")),
              QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f90"));
    // The key lives only in local preferences.
    EXPECT_FALSE(storedSettings().contains(QStringLiteral("neisApiKey")));  // never in the cloud store

    search();
    ASSERT_TRUE(waitUntil([&] { return button("서울개봉초등학교") != nullptr; }));
    const auto sent = schoolSearches();
    ASSERT_EQ(sent.size(), 1);
    // The saved key is sent as the KEY query value of the single search.
    EXPECT_EQ(sent.first().queryValue("KEY"), QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f90"));
    click("서울개봉초등학교");
    EXPECT_TRUE(waitUntil([&] { return screen()->linkStatusBadge()->text() == QStringLiteral("연동됨"); }));
}

// The switch starts from what the backend reports, and each click's outcome is checked both in the
// message and in the backend state.
TEST_F(SettingsScreenTest, StartAtLogInFollowsWhatTheDesktopKeeps) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    ui::SwitchButton* toggle = screen()->autoStartPanel()->switchButton();
    ASSERT_TRUE(waitUntil([&] { return toggle->isVisible(); }));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(showsText(QStringLiteral("로그인 시 이 앱이 자동으로 켜져요")));  // no Windows on Linux

    toggle->click();
    EXPECT_TRUE(showsMessage(QStringLiteral("자동 실행이 등록됐어요")));
    EXPECT_TRUE(autoStart->enabled);
    EXPECT_TRUE(waitUntil([&] { return toggle->isChecked(); }));

    toggle->click();
    EXPECT_TRUE(showsMessage(QStringLiteral("자동 실행이 해제됐어요")));
    EXPECT_FALSE(autoStart->enabled);

    // The next turn-on throws; the switch must then show the state last read, which is off.
    autoStart->refuses = true;
    toggle->click();
    EXPECT_TRUE(showsMessage(QStringLiteral("자동 실행을 등록하지 못했어요")));
    EXPECT_TRUE(waitUntil([&] { return !toggle->isChecked(); }));  // back to what was read last
}

// The change ends after the page is gone; nothing of the page may be touched then (ASan watches).
TEST_F(SettingsScreenTest, ClosingThePageWhileStartAtLogInChangesIsSafe) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    // The first pass ends with enabled true. Resetting it and invalidating the provider makes the
    // reopened page read off again.
    for (const bool refuses : {false, true}) {
        autoStart->enabled = false;
        autoStart->refuses = refuses;
        container.invalidate(autoStartEnabledProvider);
        go(QStringLiteral("/settings"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
        ui::SwitchButton* toggle = screen()->autoStartPanel()->switchButton();
        ASSERT_TRUE(waitUntil([&] { return toggle->isVisible() && !toggle->isChecked(); }));

        // The change takes 300 ms, so the page is closed while it is still pending.
        autoStart->delay = std::chrono::milliseconds(300);
        // The guarded pointer becomes null once the page object is destroyed, which shows the
        // change outlives the page.
        QPointer<SettingsScreen> page(screen());
        toggle->click();
        go(QStringLiteral("/dashboard"));
        ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
        // 500 ms is longer than the 300 ms delay, so the change has finished by now: turned on
        // when not refused, left off when refused.
        QTest::qWait(500);  // the change ends meanwhile
        EXPECT_EQ(autoStart->enabled, !refuses);
        // Cleared so that nothing after this pass waits.
        autoStart->delay = std::chrono::milliseconds(0);
    }
}

TEST_F(SettingsScreenTest, SigningOutAsksFirstAndEndsOnTheSignInPage) {
    openSettingsAs(QStringLiteral("kim@school.kr"));
    click("로그아웃");
    // Cancelling keeps the user signed in. confirmSignOut then clicks the page's button again
    // itself.
    answerDialog(QStringLiteral("로그아웃"), QStringLiteral("취소"));
    EXPECT_NE(signedInUid(), std::nullopt);

    confirmSignOut();
    EXPECT_TRUE(reaches("/login"));
    EXPECT_EQ(signedInUid(), std::nullopt);
}

TEST_F(SettingsScreenTest, FailedSavesAndSignOutsAreReported) {
    services.server().setReply("/hub/schoolInfo",
                               test::CannedReply::json(test::neisSchoolReply(
                                   {test::neisSchoolRow("B10", "7010057", "서울개봉초등학교", "")})));
    openSettingsAs(QStringLiteral("kim@school.kr"));
    // The school pick is the commit that fails, so the badge must still read unlinked.
    cloud.faults().failCommit(1);
    click("학교 검색");
    ASSERT_TRUE(dialogOpens(QStringLiteral("학교 검색")));
    test::sendInputMethod(qobject_cast<NeisSchoolSearchDialog*>(topDialog())->searchField()->edit(),
                          QStringLiteral("개봉"));
    ASSERT_TRUE(waitUntil([&] { return button("서울개봉초등학교") != nullptr; }));
    click("서울개봉초등학교");
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("학교 저장 실패: ")); }));
    EXPECT_EQ(screen()->linkStatusBadge()->text(), QStringLiteral("미연동"));

    // The account service now refuses sign-out with a message of its own, while the page shows its
    // own network wording. The route stays on settings.
    refuseAccountCall(QStringLiteral("signOut"), QStringLiteral("연결이 끊겼어요"));
    confirmSignOut();
    EXPECT_TRUE(showsMessage(QStringLiteral("로그아웃 실패: 네트워크 연결을 확인해주세요")));
    EXPECT_EQ(location(), QStringLiteral("/settings"));
}

// A new teacher's first visit, end to end: sign up, sign in, set up the year, the school, the mode and
// the theme, and sign out.
TEST_F(SettingsScreenTest, ANewTeacherSetsEverythingUpAndSignsOut) {
    services.server().setReply("/hub/schoolInfo",
                               test::CannedReply::json(test::neisSchoolReply(
                                   {test::neisSchoolRow("B10", "7010057", "서울개봉초등학교", "")})));
    // Starts at sign-up with no user, so uid is set only after signing in.
    startApp(QStringLiteral("/signup"));
    ASSERT_TRUE(waitUntil([&] { return field("성함") != nullptr; }));
    type("성함", "김하늘");
    type("이메일", "haneul@school.kr");
    type("비밀번호", test::CloudFixture::kPassword);
    type("비밀번호 확인", test::CloudFixture::kPassword);
    click("회원가입");
    ASSERT_TRUE(reaches("/login"));
    ASSERT_TRUE(waitUntil([&] { return field("이메일") != nullptr; }));
    type("이메일", "haneul@school.kr");
    type("비밀번호", test::CloudFixture::kPassword);
    click("로그인");
    ASSERT_TRUE(reaches("/dashboard"));
    ASSERT_TRUE(waitUntil([&] { return app->shell() != nullptr; }));
    // Taken from the session, so storedSettings reads this user's document.
    uid = *signedInUid();

    go(QStringLiteral("/settings"));
    ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    pickYear(2027);
    answerDialog(QStringLiteral("2027학년도로 전환"), QStringLiteral("전환"));
    // The switch must reach the active-year provider that the rest of the app reads, not only the
    // picker.
    ASSERT_TRUE(waitUntil([&] { return container.read(activeSchoolYearProvider) == 2027; }));

    click("학교 검색");
    ASSERT_TRUE(dialogOpens(QStringLiteral("학교 검색")));
    test::sendInputMethod(qobject_cast<NeisSchoolSearchDialog*>(topDialog())->searchField()->edit(),
                          QStringLiteral("개봉"));
    ASSERT_TRUE(waitUntil([&] { return button("서울개봉초등학교") != nullptr; }));
    click("서울개봉초등학교");
    ASSERT_TRUE(waitUntil([&] { return screen()->linkStatusBadge()->text() == QStringLiteral("연동됨"); }));

    screen()->teacherModePanel()->chip(TeacherMode::specialist)->click();
    ASSERT_TRUE(waitUntil([&] { return container.read(teacherModeProvider) == TeacherMode::specialist; }));
    click("라이트");
    ASSERT_TRUE(waitUntil([&] { return !ui::themeOf(screen()).dark; }));

    // All three choices must end up together in the one settings document.
    const QVariantMap stored = storedSettings();
    EXPECT_EQ(stored.value("schoolYear").toInt(), 2027);
    EXPECT_EQ(stored.value("teacherMode").toString(), QStringLiteral("specialist"));
    EXPECT_EQ(stored.value("school").toMap().value("schoolName").toString(),
              QStringLiteral("서울개봉초등학교"));

    confirmSignOut();
    EXPECT_TRUE(reaches("/login"));
    EXPECT_EQ(signedInUid(), std::nullopt);
}

// Every write to the cloud settings is stopped with the demo guard's message, while looking and
// searching still work.
TEST_F(SettingsScreenTest, TheDemoAccountMayLookButNotChange) {
    services.server().setReply("/hub/schoolInfo",
                               test::CannedReply::json(test::neisSchoolReply(
                                   {test::neisSchoolRow("B10", "7010057", "서울개봉초등학교", "")})));
    uid = cloud.signInDemo().uid;
    openSettings();

    TeacherModePanel* panel = screen()->teacherModePanel();
    ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }));
    panel->chip(TeacherMode::homeroom)->click();  // even the chosen chip tells why
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));

    // The guard answers before the confirmation dialog, so no dialog opens.
    pickYear(2027);
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(topDialog(), nullptr);

    click("학교 검색");  // searching is allowed, saving is not
    ASSERT_TRUE(dialogOpens(QStringLiteral("학교 검색")));
    test::sendInputMethod(qobject_cast<NeisSchoolSearchDialog*>(topDialog())->searchField()->edit(),
                          QStringLiteral("개봉"));
    ASSERT_TRUE(waitUntil([&] { return button("서울개봉초등학교") != nullptr; }));
    click("서울개봉초등학교");
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    // After the refused save, the tile still shows that no school is chosen.
    EXPECT_TRUE(showsText(QStringLiteral("학교가 선택되지 않았어요")));

    click("다크");  // the theme is the device's own
    EXPECT_TRUE(waitUntil(
        [&] { return preferences.getString(QStringLiteral("theme_mode")) == QStringLiteral("dark"); }));
}

// Runs only when screenshots are wanted. It seeds a full school setup and a display name so the
// captured page shows every section filled in.
TEST_F(SettingsScreenTest, Screenshots) {
    if (!screenshotsWanted())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    uid = cloud.signInNewUser(QStringLiteral("kimteacher@") + AppConfig::loginIdDomain()).uid;
    test::await(cloud.auth().updateDisplayName(QStringLiteral("김하늘")));
    seedSettings({{"schoolYear", 2026},
                  {"teacherMode", "homeroom"},
                  {"school", QVariantMap{{"officeCode", "B10"},
                                         {"officeName", "서울특별시교육청"},
                                         {"schoolCode", "7010057"},
                                         {"schoolName", "서울개봉초등학교"},
                                         {"schoolKind", "초등학교"},
                                         {"address", "서울특별시 구로구 개봉로 1"}}}});
    openSettings();
    ASSERT_TRUE(showsText(QStringLiteral("서울개봉초등학교")));
    // The capture callback hands over the app object each time it is called.
    takeScreenshots(QStringLiteral("settings"), [&] { return app.get(); });
}

}  // namespace
}  // namespace quillory
