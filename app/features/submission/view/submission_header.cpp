/*
 * Lays out the submissions page's title row: a mint clipboard glyph and the title on the left,
 * then a stretch, then the optional trailing control.
 */
#include "app/features/submission/view/submission_header.h"

#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quillory {

SubmissionHeader::SubmissionHeader(QWidget* parent, QWidget* trailing) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new GlyphLabel(ui::icons::assignmentTurnedIn, 26, &AppColorsExtension::pastelMint, this));
    auto* title = new QLabel(QStringLiteral("제출현황"), this);
    ui::setTextRole(title, ui::TextRole::Title);
    row->addWidget(title);
    // The stretch takes up the free space, which pushes the trailing control to the row's right
    // end.
    row->addStretch(1);
    if (trailing)
        row->addWidget(trailing);
}

}  // namespace quillory
