/*
 * Connects the tracker's found signal to a failure message shown over the window, giving the
 * number of paths reported. Because the connection has the window as its context, it ends when the
 * window is destroyed.
 */
#include "app/shared/widgets/unreadable_records_notice.h"

#include "platform/cloud/unreadable_documents.h"
#include "platform/ui/message_bar.h"

namespace quillory {

void announceUnreadableRecords(QWidget* window, cloud::UnreadableDocuments& documents) {
    QObject::connect(
        &documents, &cloud::UnreadableDocuments::found, window, [window](const QStringList& paths) {
            ui::MessageBar::show(window, ui::Message{QStringLiteral("손상되어 읽을 수 없는 기록 %1건을 빼고 "
                                                                    "보여 드려요. 나머지 기록은 그대로예요.")
                                                         .arg(paths.size()),
                                                     ui::MessageKind::Failure, 8000});
        });
}

}  // namespace quillory
