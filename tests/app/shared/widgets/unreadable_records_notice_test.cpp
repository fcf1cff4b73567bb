#include "app/shared/widgets/unreadable_records_notice.h"
#include "platform/cloud/unreadable_documents.h"
#include "platform/ui/message_bar.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Records that cannot be read are told once, by number, however often queries meet them again.
TEST(UnreadableRecordsNoticeTest, TellsOnceHowManyRecordsAreLeftOut) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    cloud::UnreadableDocuments documents;
    announceUnreadableRecords(&window, documents);

    documents.report({"users/u/years/2026/students/s7", "users/u/years/2026/students/s9"});
    ui::MessageBar* bar = ui::MessageBar::current(&window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), "손상되어 읽을 수 없는 기록 2건을 빼고 보여 드려요. 나머지 기록은 그대로예요.");
    EXPECT_EQ(bar->kind(), ui::MessageKind::Failure);

    ui::MessageBar::hideCurrent(&window);
    documents.report({"users/u/years/2026/students/s7"});
    EXPECT_EQ(ui::MessageBar::current(&window), nullptr);
}

}  // namespace
}  // namespace quillory
