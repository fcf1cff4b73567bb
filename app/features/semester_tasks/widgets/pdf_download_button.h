#pragma once

#include <QCoroTask>
#include <QPushButton>

namespace quillory {

namespace state {
class ProviderContainer;
}

// "2026 기재요령 PDF": opens the record-keeping guide (an address that is a setting) in the system browser,
// and says so when that fails.
class PdfDownloadButton : public QPushButton {
    Q_OBJECT
public:
    static const QString kFailureMessage;

    explicit PdfDownloadButton(state::ProviderContainer& container, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> openGuide();

    state::ProviderContainer& container_;
};

}  // namespace quillory
