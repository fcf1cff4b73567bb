/*
 * Tests the NEIS school search dialog against a loopback HTTP server that the fixture's
 * environment variables make the service root. Each test opens the dialog over a shown window and
 * feeds its search field through input-method events. It then checks which requests went out
 * (searched), which school tiles are visible and which label text appears. The dialog's result is
 * awaited by a coroutine that fills a shared Outcome. Members are built in declaration order, so
 * the server and environment variables exist before the provider container builds its repository.
 */
#include "app/features/settings/widgets/neis_school_search_dialog.h"

#include "app/features/auth/providers/auth_providers.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/features/settings/widgets/school_tile.h"
#include "platform/prefs/preferences_store.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/modal_host.h"
#include "platform/ui/text_field.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/neis_replies.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::CannedReply;
using test::waitUntil;

// The key put into the environment so the repository has one; the no-key test clears it.
const QByteArray kKey = "0123456789abcdef0123456789abcdef";

// One row per name, each with a code numbered by its row position. All rows share one address,
// which the pick test checks.
QByteArray schools(const QStringList& names) {
    QJsonArray rows;
    for (const QString& name : names)
        rows.append(
            test::neisSchoolRow("B10", "70100" + QString::number(rows.size()), name, "서울특별시 구로구"));
    return test::neisSchoolReply(rows);
}

class NeisSchoolSearchDialogTest : public ::testing::Test {
protected:
    // The service's own client, with time limits short enough for a test; its size limit is the real one.
    static std::shared_ptr<NeisRepository> briskRepository(state::Ref& ref) {
        // Starts from the service's real options and shortens only the two time limits, so replies
        // that never end fail within 800 ms.
        http::HttpClientOptions options = NeisRepository::clientOptions();
        options.totalTimeout = std::chrono::milliseconds(800);
        options.stallTimeout = std::chrono::milliseconds(400);
        return std::make_shared<NeisRepository>(std::make_unique<http::HttpClient>(options),
                                                ref.watch(neisKeyStoreProvider));
    }

    // What the dialog gave back; shared with the waiting task, which may outlive the test.
    struct Outcome {
        // Empty when the dialog closes without a pick; finished is set only once the awaited task
        // has returned.
        std::optional<NeisSchool> picked;
        bool finished = false;
    };

    // The window must be active for the search field to take focus, which the first test checks.
    void SetUp() override {
        window.resize(800, 700);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        open();
    }

    // Replaces outcome on every call, so a second open in one test tracks only the new dialog. The
    // newest open dialog is the one taken.
    void open() {
        outcome = std::make_shared<Outcome>();
        collect(NeisSchoolSearchDialog::show(&window), outcome);
        ASSERT_TRUE(waitUntil([&] { return !ui::openDialogs(&window).isEmpty(); }));
        dialog = qobject_cast<NeisSchoolSearchDialog*>(ui::openDialogs(&window).last());
        ASSERT_NE(dialog, nullptr);
        edit = dialog->searchField()->edit();
    }

    // Takes outcome by shared pointer, so the coroutine can still write it after the fixture is
    // gone.
    static QCoro::Task<> collect(QCoro::Task<std::optional<NeisSchool>> task,
                                 std::shared_ptr<Outcome> outcome) {
        outcome->picked = co_await task;
        outcome->finished = true;
    }

    // What the input method sends: a syllable being composed, a committed text, or both at once.
    void compose(const QString& preedit) { test::sendInputMethod(edit, QString(), preedit); }
    void commit(const QString& text, const QString& nextPreedit = {}) {
        test::sendInputMethod(edit, text, nextPreedit);
    }

    QStringList searched() const {
        QStringList names;
        for (const auto& request : server.requests())
            names.append(request.queryValue("SCHUL_NM").value_or("<none>"));
        return names;
    }
    // Only visible tiles count, since a hidden tile is not on screen.
    QStringList shownSchools() const {
        QStringList names;
        for (SchoolTile* tile : dialog->findChildren<SchoolTile*>()) {
            if (tile->isVisible())
                names.append(tile->school().schoolName);
        }
        return names;
    }
    // Polls visible labels for an exact text, as messages appear after replies arrive.
    bool shows(const QString& text) const {
        return waitUntil([&] {
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == text)
                    return true;
            }
            return false;
        });
    }

    test::IsolatedSettings settings;
    test::LoopbackHttpServer server;
    // Points the service root at the server's /hub path, so requests land on handlers set for
    // "/hub/schoolInfo".
    test::ScopedEnv root{"QUILLORY_NEIS_SERVICE_ROOT", server.url("/hub").toString().toUtf8()};
    test::ScopedEnv key{"QUILLORY_NEIS_API_KEY", kKey};
    test::CloudFixture cloud;
    QTemporaryDir folder;
    prefs::PreferencesStore preferences{folder.filePath(QStringLiteral("preferences.ini"))};
    // The container uses the fixture's cloud app, file-backed preferences in the temporary folder,
    // and the repository with short time limits.
    state::ProviderContainer container{{cloudAppProvider.overrideWithValue(&cloud.app()),
                                        sharedPreferencesProvider.overrideWithValue(&preferences),
                                        neisRepositoryProvider.overrideWith(&briskRepository)}};
    state::ProviderScope scope{container};
    QWidget window;
    NeisSchoolSearchDialog* dialog = nullptr;
    QLineEdit* edit = nullptr;
    std::shared_ptr<Outcome> outcome;
};

// Keys still composing schedule nothing, even after an earlier syllable is committed. The search
// is scheduled only when the last syllable commits, and is sent after the pause.
TEST_F(NeisSchoolSearchDialogTest, WaitsForTheInputMethodToFinishASyllableBeforeSearching) {
    server.setReply("/hub/schoolInfo", CannedReply::json(schools({"서울개봉초등학교"})));
    EXPECT_TRUE(edit->hasFocus());
    compose("ㅅ");
    compose("서");
    compose("설");
    commit("서", "우");  // the first syllable is done while the next is composed
    compose("울");
    EXPECT_FALSE(dialog->isSearchScheduled());  // nothing is sent half-composed
    EXPECT_TRUE(server.requests().isEmpty());

    commit("울");
    EXPECT_EQ(edit->text(), QStringLiteral("서울"));  // no jamo lost
    // Scheduled but not yet sent: the request list stays empty until the pause runs out.
    EXPECT_TRUE(dialog->isSearchScheduled());         // sent once the pause has run out
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return shownSchools() == QStringList{"서울개봉초등학교"}; }));
    EXPECT_EQ(searched(), QStringList{"서울"});
}

// Composing after a search was scheduled cancels it; the next commit schedules one search for the
// whole text.
TEST_F(NeisSchoolSearchDialogTest, ComposingAgainPostponesASearchAlreadyScheduled) {
    server.setReply("/hub/schoolInfo", CannedReply::json(schools({"서울개봉초등학교"})));
    commit("서울");
    EXPECT_TRUE(dialog->isSearchScheduled());
    compose("ㄱ");  // the teacher goes on typing before the pause runs out
    EXPECT_FALSE(dialog->isSearchScheduled());
    EXPECT_TRUE(server.requests().isEmpty());
    commit("개");
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(searched(), QStringList{"서울개"});
}

// Three quick commits build " 한빛초 ". After the pause one request is sent, with the spaces at both
// ends trimmed.
TEST_F(NeisSchoolSearchDialogTest, QuickTypingSendsOneTrimmedRequestAfterThePause) {
    server.setReply("/hub/schoolInfo", CannedReply::json(schools({"한빛초등학교"})));
    for (const QString& text : {QStringLiteral(" 한"), QStringLiteral("빛"), QStringLiteral("초 ")})
        commit(text);
    ASSERT_TRUE(waitUntil([&] { return !shownSchools().isEmpty(); }));
    EXPECT_FALSE(dialog->isSearchScheduled());  // nothing more will be sent
    // Zero awaited replies with nothing scheduled means the single search was the last.
    EXPECT_EQ(dialog->repliesAwaited(), 0);
    EXPECT_EQ(searched(), QStringList{"한빛초"});
}

// The reply to "서" is held back 1500 ms while "서울" is answered at once. The list must come from
// the newer search.
TEST_F(NeisSchoolSearchDialogTest, AReplyToASupersededSearchIsDropped) {
    server.setHandler("/hub/schoolInfo", [](const test::RecordedRequest& request) {
        if (request.queryValue("SCHUL_NM") == QStringLiteral("서")) {
            CannedReply slow = CannedReply::json(schools({"서산초등학교"}));
            slow.delay = std::chrono::milliseconds(1500);
            return slow;
        }
        return CannedReply::json(schools({"서울개봉초등학교", "서울한빛초등학교"}));
    });
    commit("서");
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    EXPECT_TRUE(dialog->isLoading());

    commit("울");
    ASSERT_TRUE(waitUntil([&] { return shownSchools().size() == 2; }));
    // Once no reply is awaited, whatever came of the search for "서" has not replaced the newer
    // list.
    ASSERT_TRUE(waitUntil([&] { return dialog->repliesAwaited() == 0; }));  // the slow reply to "서" is in
    EXPECT_EQ(shownSchools(), (QStringList{"서울개봉초등학교", "서울한빛초등학교"}));
    EXPECT_EQ(searched(), (QStringList{"서", "서울"}));
    EXPECT_FALSE(dialog->isLoading());
}

// Each case clears the field and searches again. A reply that never comes or never ends can only
// stop through the time limits set in briskRepository.
TEST_F(NeisSchoolSearchDialogTest, TellsWhatCameBack) {
    struct Case {
        const char* name;
        CannedReply reply;
        QString shown;
    };
    const Case cases[] = {
        {"no data", CannedReply::json(test::neisResultReply("INFO-200", "해당하는 데이터가 없습니다.")),
         QStringLiteral("검색 결과가 없어요")},
        {"wrong key", CannedReply::json(test::neisResultReply("ERROR-300", "필수 값 누락")),
         QStringLiteral("NEIS 인증키가 올바르지 않아요. 설정에서 다시 입력해주세요")},
        {"server error", CannedReply::text("busy", 503), QStringLiteral("학교 검색 중 오류가 발생했어요")},
        {"never answered", CannedReply::never(), QStringLiteral("학교 검색 중 오류가 발생했어요")},
        {"answered without end", CannedReply::endlessStream(),
         QStringLiteral("학교 검색 중 오류가 발생했어요")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("/hub/schoolInfo", c.reply);
        edit->clear();
        commit(QStringLiteral("없는학교"));
        EXPECT_TRUE(shows(c.shown));
        EXPECT_TRUE(shownSchools().isEmpty());
    }

    // After a normal search, a user edit that empties the field brings back the prompt and removes
    // the list.
    server.setReply("/hub/schoolInfo", CannedReply::json(schools({"서울개봉초등학교"})));
    edit->clear();
    commit(QStringLiteral("개봉"));
    ASSERT_TRUE(waitUntil([&] { return !shownSchools().isEmpty(); }));
    edit->setFocus();
    edit->selectAll();
    edit->del();  // clearing the field (a user edit) removes the list
    EXPECT_TRUE(shows(QStringLiteral("학교명을 입력하면 검색돼요")));
    EXPECT_TRUE(shownSchools().isEmpty());
}

// With the key variable emptied for this test only, the dialog shows the key prompt and sends
// nothing.
TEST_F(NeisSchoolSearchDialogTest, WithoutAKeyNoRequestIsMade) {
    test::ScopedEnv noKey{"QUILLORY_NEIS_API_KEY", ""};
    commit(QStringLiteral("개봉"));
    EXPECT_TRUE(shows(QStringLiteral(
        "NEIS 인증키를 먼저 저장해주세요. 설정의 학교 설정에서 \"NEIS 인증키\"에 붙여넣을 수 있어요")));
    EXPECT_TRUE(server.requests().isEmpty());
}

// Tapping a tile returns that school with its address. Escape returns nothing and drops a search
// still scheduled, so the server saw only the first dialog's request.
TEST_F(NeisSchoolSearchDialogTest, ATappedSchoolIsReturnedAndClosingGivesNone) {
    server.setReply("/hub/schoolInfo", CannedReply::json(schools({"서울개봉초등학교", "서울한빛초등학교"})));
    commit(QStringLiteral("서울"));
    ASSERT_TRUE(waitUntil([&] { return shownSchools().size() == 2; }));
    SchoolTile* second = dialog->findChildren<SchoolTile*>().at(1);
    EXPECT_EQ(second->accessibleName(), QStringLiteral("서울한빛초등학교"));
    second->click();
    ASSERT_TRUE(waitUntil([&] { return outcome->finished; }));
    ASSERT_TRUE(outcome->picked.has_value());
    EXPECT_EQ(outcome->picked->schoolName, QStringLiteral("서울한빛초등학교"));
    EXPECT_EQ(outcome->picked->address, QStringLiteral("서울특별시 구로구"));

    open();
    commit(QStringLiteral("서울"));  // a search is scheduled when the dialog closes
    ASSERT_TRUE(dialog->isSearchScheduled());
    // A QPointer goes null if the dialog is deleted on closing, so the check below accepts either
    // a deleted or a quiet dialog.
    const QPointer<NeisSchoolSearchDialog> closed(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return outcome->finished; }));
    EXPECT_FALSE(outcome->picked.has_value());
    EXPECT_TRUE(closed.isNull() || !closed->isSearchScheduled());  // the scheduled search is dropped
    EXPECT_EQ(server.requests().size(), 1);                        // only the first dialog's search
}

}  // namespace
}  // namespace quillory
