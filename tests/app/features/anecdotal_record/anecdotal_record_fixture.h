/*
 * Signs in one user with three seeded pupils in the fake cloud, then gives tests helpers to seed
 * records, read them back from the repository, open the record page at a window size and drive it.
 * Every lookup searches the app's widget tree again on each call, so the layout on show (desktop
 * or mobile) decides which records body is found. listed() gives nullopt until that body shows a
 * list, which lets lists() and showsEmptyLine() poll with waitUntil until the view settles. The
 * editor helpers act on the topmost dialog and expect it to be the record editor.
 */
#pragma once

#include "app/data/providers/shared_data_providers.h"
#include "app/features/anecdotal_record/providers/anecdotal_record_providers.h"
#include "app/features/anecdotal_record/view/anecdotal_record_desktop.h"
#include "app/features/anecdotal_record/view/anecdotal_record_mobile.h"
#include "app/features/anecdotal_record/view/anecdotal_record_screen.h"
#include "app/features/anecdotal_record/widgets/anecdotal_record_edit_dialog.h"
#include "app/features/anecdotal_record/widgets/anecdotal_record_list.h"
#include "app/features/anecdotal_record/widgets/anecdotal_records_body.h"
#include "app/features/anecdotal_record/widgets/pupil_list.h"
#include "app/features/anecdotal_record/widgets/pupil_row.h"
#include "app/shared/widgets/debounced_search_field.h"
#include "platform/state/first_value.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"

#include <QPlainTextEdit>
#include <QTest>

namespace quillory::test {

// Monday 20 April 2026, 10:30.
inline const QDateTime kNow(QDate(2026, 4, 20), QTime(10, 30));
// Indexed by pupil number minus one; the size of this list sets how many pupils SetUp seeds.
inline const QStringList kPupilNames{"김하늘", "이바다", "박별"};

// A signed-in homeroom teacher with three pupils, on the record page.
class AnecdotalRecordTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The uid is kept for yearPath, so every document seeded later lands under this user.
        uid = cloud.signInNewUser(QStringLiteral("kim@school.kr")).uid;
        skipLegacyMigration(uid);
        for (int number = 1; number <= kPupilNames.size(); ++number)
            seedPupil(number);
    }

    // The year segment is fixed here rather than read from the clock; pupils and records both live
    // under this path.
    QString yearPath() const { return QStringLiteral("users/%1/years/2026").arg(uid); }
    // With an empty name the pupil takes kPupilNames[number - 1], so number must then be 1 to the
    // list's size; for example, number 2 writes document s2 with the second name.
    void seedPupil(int number, const QString& name = {}) {
        cloud.seed(QStringLiteral("%1/students/s%2").arg(yearPath()).arg(number),
                   {{"name", name.isEmpty() ? kPupilNames[number - 1] : name},
                    {"grade", 3},
                    {"classNumber", 2},
                    {"number", number}});
    }
    // The record's id is left unset: it comes from the document id in the path, and the body goes
    // through toFirestore like any record the app writes.
    void seedRecord(const QString& id, const QString& studentId, QDate date, AnecdotalRecordKind kind,
                    const QString& content) {
        AnecdotalRecord record;
        record.studentId = studentId;
        record.date = date;
        record.kind = kind;
        record.content = content;
        cloud.seed(QStringLiteral("%1/anecdotalRecords/%2").arg(yearPath(), id), record.toFirestore());
    }
    QList<AnecdotalRecord> stored() {
        // Reads the first value watchAll emits, so this reflects what the repository holds, not
        // what the list shows.
        return await(state::firstValue(container.read(anecdotalRecordRepositoryProvider)->watchAll()));
    }
    // Returns nullopt for an id that was deleted or never stored.
    std::optional<AnecdotalRecord> storedRecord(const QString& id) {
        for (const AnecdotalRecord& record : stored()) {
            if (record.id == id)
                return record;
        }
        return std::nullopt;
    }

    void openPage(QSize size = {1280, 800}) {
        startApp(QStringLiteral("/anecdotal-record"), size);
        // A failed ASSERT here ends only this helper; the calling test carries on.
        ASSERT_TRUE(waitUntil([&] { return screen() && screen()->shownLayout(); }));
    }
    AnecdotalRecordScreen* screen() { return app->findChild<AnecdotalRecordScreen*>(); }
    DesktopAnecdotalRecord* desktop() { return app->findChild<DesktopAnecdotalRecord*>(); }
    MobileAnecdotalRecord* mobile() { return app->findChild<MobileAnecdotalRecord*>(); }

    // The records body of the layout shown.
    AnecdotalRecordsBody* recordsBody() {
        // The desktop layout is checked first; with neither layout present the result is nullptr.
        if (desktop())
            return desktop()->records();
        return mobile() ? mobile()->records() : nullptr;
    }
    // The records listed now, by id, or none while the list is not shown.
    std::optional<QStringList> listed() {
        AnecdotalRecordsBody* body = recordsBody();
        // A missing body, a hidden one or one showing a message instead of a list all give
        // nullopt, so "not shown" stays distinct from an empty list of ids.
        if (!body || !body->isVisible() || !body->showsContent())
            return std::nullopt;
        QStringList ids;
        const AnecdotalRecordListModel* model = body->list()->records();
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->recordAt(row).id;
        return ids;
    }
    bool lists(const QStringList& ids) {
        // nullopt never equals a QStringList, so this waits for a shown list holding exactly these
        // ids in this order.
        return waitUntil([&] { return listed() == ids; });
    }
    bool showsEmptyLine(const QString& line) {
        // recordsBody() is looked up on each poll because the layout may be swapped while waiting.
        return waitUntil([&] { return recordsBody() && recordsBody()->message() == line; });
    }
    // Gives an empty string when the id is not in the list.
    QString pupilTextOf(const QString& id) {
        const AnecdotalRecordListModel* model = recordsBody()->list()->records();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->recordAt(row).id == id)
                return model->data(model->index(row), AnecdotalRecordListModel::PupilRole).toString();
        }
        return {};
    }
    void tapRecord(const QString& id) {
        AnecdotalRecordList* list = recordsBody()->list();
        for (int row = 0; row < list->records()->rowCount(); ++row) {
            if (list->records()->recordAt(row).id != id)
                continue;
            const QModelIndex index = list->records()->index(row);
            // The row is scrolled into view first so that its visualRect lies inside the viewport
            // and the click lands on it.
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return;
        }
        // Reached only when no listed row has the id.
        ADD_FAILURE() << "no tile of " << id.toStdString();
    }
    PupilRow* pupilRow(const QString& name) {
        for (PupilRow* row : app->findChildren<PupilRow*>()) {
            // Only visible rows are matched, and the first match wins.
            if (row->isVisible() && row->accessibleName() == name)
                return row;
        }
        return nullptr;
    }
    // A row's count badge as shown: 0 when it has none.
    int badgeOf(const QString& name) {
        PupilRow* row = pupilRow(name);
        // -1 when no visible row has that name, which keeps it apart from a badge of 0.
        return row ? row->count() : -1;
    }

    // nullptr when there is no dialog or the top dialog is of another type, such as the date
    // picker.
    AnecdotalRecordEditDialog* editor() { return qobject_cast<AnecdotalRecordEditDialog*>(topDialog()); }
    AnecdotalRecordEditDialog* waitForEditor(const QString& title) {
        return dialogOpens(title) ? editor() : nullptr;
    }
    bool dialogCloses() {
        return waitUntil([&] { return topDialog() == nullptr; });
    }
    // The pupil the editor's selector shows, "" for none.
    QString selectedPupil() { return editor()->pupilSelector()->currentText(); }
    void choosePupil(const QString& text) {
        ui::DropDown* selector = editor()->pupilSelector();
        const int index = selector->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        selector->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so it is emitted by hand for the editor to
        // react as it would to a user's choice.
        emit selector->activated(index);
    }
    QPlainTextEdit* contentEdit() { return editor()->contentField()->edit(); }
    void typeContent(const QString& text) {
        QPlainTextEdit* edit = contentEdit();
        edit->setFocus();
        // Selecting everything first makes the insert replace the existing content instead of
        // adding to it.
        edit->selectAll();
        edit->insertPlainText(text);
    }
    void pressEscape() {
        // The key goes to the focused widget, as a real key press would; the top dialog takes it
        // when nothing has focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : topDialog();
        QTest::keyClick(target, Qt::Key_Escape);
        drainEvents();
    }
    void pickDay(const QDate& day) {
        click(QStringLiteral("날짜"));
        ASSERT_TRUE(dialogOpens(QStringLiteral("날짜 선택")));
        // Closes the picker with the given day as its result.
        topDialog()->finish(day);
        // Only the date part of the draft is compared, because the draft holds a date and time.
        ASSERT_TRUE(waitUntil([&] { return editor() && editor()->draft().date.date() == day; }));
    }

    // Built together with the fixture, so it already holds kNow before SetUp runs.
    FakeClock clock{kNow};
    QString uid;
};

}  // namespace quillory::test
