#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace quillory {

namespace ui {
class TextField;
}

// A labelled text field of the sign-in and sign-up pages: the label above, an icon in front, the check's
// message below once a check has failed. Autocorrection and suggestions are off.
class AuthTextField : public QWidget {
    Q_OBJECT
public:
    // What Enter does: move on to the next field, or finish the form (the `submitted` signal).
    enum class EnterAction { next, done };
    using Validator = std::function<std::optional<QString>(const QString&)>;

    struct Options {
        QString label;
        char16_t icon = 0;
        QString hint;
        bool obscureText = false;
        EnterAction enterAction = EnterAction::next;
        Validator validator;
    };

    explicit AuthTextField(Options options, QWidget* parent = nullptr);

    // Ends a syllable still being composed, then gives the text as typed.
    QString finishedText();
    void setText(const QString& text);
    // Runs the check on the finished text; shows its message below the field. True when it passes.
    bool validate();
    QString errorText() const;

    QLineEdit* edit() const;

signals:
    void submitted();

private:
    void showError(const std::optional<QString>& message);

    Options options_;
    ui::TextField* field_;
    QLabel* error_;
};

}  // namespace quillory
