#pragma once

#include "platform/router/route.h"

#include <QWidget>

namespace quillory::router {

// What the root view shows when the router is on its error page: an unknown address or a failed redirect.
class RouterErrorPage final : public QWidget {
    Q_OBJECT
public:
    explicit RouterErrorPage(const RouterState& state, QWidget* parent = nullptr);
};

}  // namespace quillory::router
