/*
 * Declares a dialog whose phase and status text can be read from outside, and whose download and
 * install can be started directly as well as through its buttons.
 */
#pragma once

#include "app/services/update_service.h"
#include "platform/ui/dialog.h"

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quillory {

// Offers a newer release: downloads its installer with progress, then starts it on request.
class UpdateDialog final : public ui::Dialog {
    Q_OBJECT
public:
    // Idle before any download, Downloading while the installer is fetched, Done with a path ready
    // to install, and Error after a failed download or launch.
    enum class Phase { Idle, Downloading, Done, Error };

    UpdateDialog(UpdateInfo info, std::shared_ptr<UpdateService> service, QWidget* parent = nullptr);

    Phase phase() const { return phase_; }
    QString statusText() const;

    void startDownload();
    void install();

private:
    QCoro::Task<> download();
    void setPhase(Phase phase);
    void setProgress(double progress);
    void fail(const QString& message);

    UpdateInfo info_;
    std::shared_ptr<UpdateService> service_;
    Phase phase_ = Phase::Idle;
    // A fraction from 0 to 1; a value of 0 or less shows the indeterminate bar.
    double progress_ = 0;
    QString errorMessage_;
    QString installerPath_;

    QLabel* statusIcon_;
    QLabel* status_;
    QProgressBar* progressBar_;
    QPushButton* later_;
    QPushButton* download_;
    QPushButton* downloading_;
    QPushButton* install_;
    QPushButton* close_;
    QPushButton* retry_;
};

}  // namespace quillory
