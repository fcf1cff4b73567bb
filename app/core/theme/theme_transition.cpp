/*
 * Switches a widget tree to a new theme and, while the tree is on screen, covers it with a picture
 * of the old look that fades out. The picture is a child label with a fixed object name, which is
 * how isThemeTransitionRunning finds it. The label owns its opacity effect and its animation, so
 * deleting the label when the fade ends frees all three.
 */
#include "app/core/theme/theme_transition.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>

namespace quillory {
namespace {

constexpr int kTransitionMs = 200;
constexpr const char* kSnapshotName = "quilloryThemeTransition";

}  // namespace

void applyThemeWithTransition(QWidget* root, ui::ThemePtr theme) {
    // A hidden or zero-sized root has nothing to grab, so the theme is applied at once with no
    // fade.
    if (!root->isVisible() || root->size().isEmpty()) {
        ui::applyTheme(root, std::move(theme));
        return;
    }
    // Restyling every widget at each frame would be slow; fading a snapshot looks the same.
    auto* snapshot = new QLabel(root);
    snapshot->setObjectName(QLatin1String(kSnapshotName));
    // The grab has to come before applyTheme below, so that the pixmap holds the old look.
    snapshot->setPixmap(root->grab());
    snapshot->setGeometry(root->rect());
    // Clicks pass through the picture to the restyled widgets during the fade.
    snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::applyTheme(root, std::move(theme));
    snapshot->show();
    // Raising puts the picture above the root's other children, so it covers the new look until it
    // fades.
    snapshot->raise();
    auto* opacity = new QGraphicsOpacityEffect(snapshot);
    snapshot->setGraphicsEffect(opacity);
    auto* fade = new QPropertyAnimation(opacity, "opacity", snapshot);
    fade->setDuration(kTransitionMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, snapshot, &QObject::deleteLater);
    fade->start();
}

bool isThemeTransitionRunning(const QWidget* root) {
    return root->findChild<QLabel*>(QLatin1String(kSnapshotName), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace quillory
