#pragma once

class QWidget;

namespace quillory {

namespace cloud {
class UnreadableDocuments;
}

// Tells the teacher once, in the message bar over `window`, when stored records that cannot be read are
// left out of what the screens show.
void announceUnreadableRecords(QWidget* window, cloud::UnreadableDocuments& documents);

}  // namespace quillory
