#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quillory {

// The caption over the palette's eight swatches; a tap hands the swatch's colour text to `onChanged`.
// A colour that is no palette entry selects no swatch.
class EventColorPicker : public QWidget {
    Q_OBJECT
public:
    EventColorPicker(const QString& selected, std::function<void(const QString&)> onChanged,
                     const QString& caption, QWidget* parent = nullptr);
    void setSelected(const QString& hex);
    QString selected() const { return selected_; }
    const QList<QAbstractButton*>& swatches() const { return swatches_; }

private:
    QString selected_;
    std::function<void(const QString&)> onChanged_;
    QList<QAbstractButton*> swatches_;
};

}  // namespace quillory
