#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QString>

namespace quillory::ui {

// Every dialog opens through the current presenter, so tests can answer dialogs without a window.
class Presenter {
public:
    virtual ~Presenter() = default;
    // Takes the dialog; resolves with its result (invalid when dismissed).
    virtual QCoro::Task<QVariant> present(QWidget* context, Dialog* dialog) = 0;
};

Presenter& currentPresenter();

// Installs a presenter for its own lifetime.
class ScopedPresenter {
public:
    explicit ScopedPresenter(Presenter& presenter);
    ~ScopedPresenter();
    ScopedPresenter(const ScopedPresenter&) = delete;
    ScopedPresenter& operator=(const ScopedPresenter&) = delete;

private:
    Presenter* previous_;
};

QCoro::Task<QVariant> showDialog(QWidget* context, Dialog* dialog);
QCoro::Task<QVariant> showBottomSheet(QWidget* context, Dialog* sheet);

// An alert: title, message and one closing button. Titles and messages are shown as written, never read
// as mark-up, here and in confirmations.
Dialog* makeAlert(const QString& title, const QString& message,
                  const QString& button = QStringLiteral("확인"));
QCoro::Task<> showAlert(QWidget* context, QString title, QString message,
                        QString button = QStringLiteral("확인"));

struct Confirmation {
    QString title;
    QString message;
    QString confirmText = QStringLiteral("확인");
    QString cancelText = QStringLiteral("취소");
    bool destructive = false;
    // Dresses the confirming button beyond its style (a pastel fill, say); empty for none.
    QString confirmStyleSheet;
};
// True only when the confirming button was pressed.
QCoro::Task<bool> confirm(QWidget* context, Confirmation confirmation);

}  // namespace quillory::ui
