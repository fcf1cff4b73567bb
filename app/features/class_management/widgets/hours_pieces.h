#pragma once

#include "app/shared/widgets/glyph_label.h"
#include "platform/state/async_value.h"
#include "platform/ui/card.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace quillory {

namespace state {
class ProviderBase;
}
namespace ui {
class BusyIndicator;
}
class ReadFailureRow;

// A label on a rounded tint of a theme colour, painted (many are made at once; style sheets would be slow).
class TintLabel : public QLabel {
    Q_OBJECT
public:
    TintLabel(const QString& text, GlyphLabel::ColorPick color, int alpha, QWidget* parent = nullptr);
    // A 1-px border in the colour itself and rounder corners: a chip.
    void setChip(bool chip);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphLabel::ColorPick color_;
    int alpha_;
    bool chip_ = false;
};

// An hour target: at most three digits, centred, "0" as hint; Enter moves to the next field.
class HoursField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kWidth = 64;

    explicit HoursField(const QString& accessibleName, QWidget* parent = nullptr);
    // Shows a stored value, the caret at its end.
    void showText(const QString& text);
};

// "수업일지에 반영": a sync icon, a small progress ring in its place while the reflect runs.
class ReflectButton : public QPushButton {
    Q_OBJECT
public:
    explicit ReflectButton(QWidget* parent = nullptr);
    void setApplying(bool applying);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showIcon();

    ui::BusyIndicator* busy_;
};

// The card of an hour-target section: a header of an icon, the title, the lock for the demo account and
// the reflect button (under the title when the card is narrower than 360 px), a line of explanation,
// then the section's content. The content stands for the stored targets: when they could not be read,
// the failure and "다시 시도" show in its place.
class HoursCard : public ui::Card {
    Q_OBJECT
public:
    static constexpr int kNarrowHeader = 360;

    HoursCard(char16_t icon, const QString& title, const QString& explanation, QWidget* parent = nullptr);

    QVBoxLayout* body() const { return body_; }
    ReflectButton* reflectButton() const { return reflect_; }
    void setDemo(bool demo);
    bool showsLock() const;
    bool buttonOnOwnLine() const { return ownLine_; }
    // Shows how the read of the stored targets (from `source`) stands; true once they have arrived for the
    // current inputs. Until then the fields and the reflect wait: blank fields would read as targets to
    // remove. "다시 시도" reads `source` again.
    template <typename T>
    bool showStoredTargets(const state::ProviderBase& source, const state::AsyncValue<T>& stored) {
        storedTargets_ = &source;
        showReadFailure(stored.hasError() ? stored.error() : nullptr);
        return stored.kind() == state::AsyncValue<T>::Kind::data;
    }
    // The failure shown in place of the content, or empty.
    QString readFailureText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButton();
    void showReadFailure(std::exception_ptr failure);

    QHBoxLayout* titleRow_;
    QHBoxLayout* buttonRow_;
    GlyphLabel* lock_;
    ReflectButton* reflect_;
    ReadFailureRow* readFailure_;
    const state::ProviderBase* storedTargets_ = nullptr;
    QWidget* content_;
    QVBoxLayout* body_;
    bool ownLine_ = false;
};

}  // namespace quillory
