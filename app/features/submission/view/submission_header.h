#pragma once

#include <QWidget>

namespace quillory {

// The page's title row: the clipboard-with-check icon and "제출현황", and optionally a control at its end.
class SubmissionHeader : public QWidget {
    Q_OBJECT
public:
    explicit SubmissionHeader(QWidget* parent = nullptr, QWidget* trailing = nullptr);
};

}  // namespace quillory
