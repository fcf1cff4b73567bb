#pragma once

#include <QWidget>

namespace quillory {

// A diagnostic page at /ime-test: five plain text fields with different input-method options, on a
// plain light look of its own, for finding under which options fast Hangul typing loses vowels.
class ImeTestScreen : public QWidget {
    Q_OBJECT
public:
    explicit ImeTestScreen(QWidget* parent = nullptr);
};

}  // namespace quillory
