#pragma once

#include <QObject>
#include <QVariant>

namespace quillory::ui {

// Holds the first value delivered to it and re-emits it once; an awaiting coroutine keeps it in its own
// frame, so the value arrives even when the object that produced it is already gone.
class ResultSink : public QObject {
    Q_OBJECT
public:
    void deliver(const QVariant& value) {
        if (delivered_)
            return;
        delivered_ = true;
        emit resultReady(value);
    }

signals:
    void resultReady(const QVariant& value);

private:
    bool delivered_ = false;
};

}  // namespace quillory::ui
