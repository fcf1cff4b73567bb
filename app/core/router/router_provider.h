#pragma once

#include "platform/router/router.h"
#include "platform/state/provider.h"

#include <QObject>

#include <memory>

namespace quillory {

// Has the router run its redirect again; it carries no state of its own.
class RouterRefreshNotifier : public QObject {
    Q_OBJECT
public:
    void notify() { emit refreshRequested(); }

signals:
    void refreshRequested();
};

// The application's router, built once for the life of the state container. It listens (without
// watching) to the sign-in state, which re-runs the redirect on every new value, and to the school
// settings, which re-run it only when the teacher mode changes.
extern const state::Provider<std::shared_ptr<router::Router>> routerProvider;

}  // namespace quillory
