#pragma once

#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <functional>

namespace quillory {

// Asked at the moment of a tap for the day a new event or holiday starts on.
using InitialDateResolver = std::function<QDate()>;

// A sidebar tile: an icon and a one-line label on a pale fill of its tone, with an outline in the tone.
class SidebarActionButton : public QAbstractButton {
    Q_OBJECT
public:
    SidebarActionButton(char16_t glyph, const QString& label, GlyphLabel::ColorPick tone,
                        QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    char16_t glyph_;
    GlyphLabel::ColorPick tone_;
};

// "행사 추가" and "공휴일 추가" side by side, opening the quick event actions on the day the caller gives.
class QuickEventAddRow : public QWidget {
    Q_OBJECT
public:
    explicit QuickEventAddRow(InitialDateResolver resolveInitialDate, QWidget* parent = nullptr);

private:
    InitialDateResolver resolveInitialDate_;
};

// An icon button opening a menu of "행사 추가" and "공휴일 추가", for the same actions.
class QuickEventAddMenuButton : public ui::IconButton {
    Q_OBJECT
public:
    QuickEventAddMenuButton(InitialDateResolver resolveInitialDate, const QString& tooltip,
                            QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void tint();
    QCoro::Task<> openMenu();

    InitialDateResolver resolveInitialDate_;
};

}  // namespace quillory
