/*
 * Supplies the record list's model, tile painter and view. The model holds a list of records and a
 * roster, which setRecords always replaces together, and answers each role from them, formatting
 * the date and looking up the pupil on every call. The delegate reads those roles to paint a
 * rounded tile, and measures the same layout to give each tile its height. The view installs both,
 * turns a click or Enter, Return or Space on the current tile into recordOpened, and lays the
 * tiles out again when its width changes, since their heights depend on it.
 */
#include "app/features/anecdotal_record/widgets/anecdotal_record_list.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/anecdotal_record/utils/anecdotal_kind_style.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/contrast.h"
#include "platform/ui/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace quillory {

namespace {

// kGap is also the empty band under every tile: paint cuts it off the row's rectangle and sizeHint
// adds it, so tiles stand kGap apart.
constexpr int kGap = 8;       // between tiles
constexpr int kPadding = 12;  // inside a tile
constexpr int kBarWidth = 3;  // the kind's edge bar
constexpr int kLineGap = 6;   // between the first line and the content
constexpr int kBadgePadX = 6;
constexpr int kBadgePadY = 2;
constexpr int kRadius = 10;

// Shown whenever a record's student id has no entry in the roster.
const QString kRemovedPupil = QStringLiteral("(삭제된 학생)");

struct TileFonts {
    QFont badge;
    QFont pupil;
    QFont date;
    QFont content;

    // Badge and date share the caption font; badge and pupil are then both forced to bold.
    explicit TileFonts(const ui::Theme& theme)
        : badge(theme.font(ui::TextRole::Caption)),
          pupil(theme.font(ui::TextRole::LabelStrong)),
          date(theme.font(ui::TextRole::Caption)),
          content(theme.font(ui::TextRole::Body)) {
        badge.setWeight(QFont::Bold);
        pupil.setWeight(QFont::Bold);
    }
};

// The first line is as tall as the tallest of the padded badge, the pupil and the date, so all
// three can be centred in it; e.g. a caption height of 16 gives a badge of 20, and with a pupil
// height of 18 the line is 20.
int firstLineHeight(const TileFonts& fonts) {
    return std::max({QFontMetrics(fonts.badge).height() + 2 * kBadgePadY, QFontMetrics(fonts.pupil).height(),
                     QFontMetrics(fonts.date).height()});
}

// Width left for the content after both paddings and the bar; a 400-pixel tile gives 400 - 24 - 3
// = 373. The clamp to 1 keeps a very narrow tile from asking for a zero or negative wrap width.
int contentWidth(int tileWidth) {
    return std::max(1, tileWidth - 2 * kPadding - kBarWidth);
}

}  // namespace

QString anecdotalPupilText(const QHash<QString, Student>& pupils, const QString& studentId) {
    const auto pupil = pupils.constFind(studentId);
    if (pupil == pupils.cend())
        return kRemovedPupil;
    // E.g. number 7 gives "7. " followed by the name.
    return QStringLiteral("%1. %2").arg(pupil->number).arg(pupil->name);
}

void AnecdotalRecordListModel::setRecords(QList<AnecdotalRecord> records, QHash<QString, Student> pupils) {
    // A full reset rather than row signals, because records and roster are swapped whole and every
    // cached tile size must be measured again.
    beginResetModel();
    records_ = std::move(records);
    pupils_ = std::move(pupils);
    endResetModel();
}

int AnecdotalRecordListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

QVariant AnecdotalRecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= records_.size())
        return {};
    const AnecdotalRecord& record = records_.at(index.row());
    // Formatted once, before the switch, even for roles that do not use it.
    const QString date = intl::formatDate(record.date, QStringLiteral("yyyy-MM-dd (E)"));
    switch (role) {
        case KindRole:
            // The kind travels as its int value; paint turns it back with
            // AnecdotalRecordKind::values().at, so that value must be its index in values().
            return static_cast<int>(record.kind.value());
        case PupilRole:
            return anecdotalPupilText(pupils_, record.studentId);
        case DateRole:
            return date;
        case ContentRole:
        // Screen readers get the content as the description and the kind, pupil and date line as
        // the text.
        case Qt::AccessibleDescriptionRole:
            return record.content;
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("%1 %2 %3")
                .arg(record.kind.label(), anecdotalPupilText(pupils_, record.studentId), date);
        default:
            return {};
    }
}

void AnecdotalRecordTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const auto* view = option.widget;
    const ui::Theme& theme = ui::themeOf(view);
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    const TileFonts fonts(theme);
    const AnecdotalRecordKind kind =
        AnecdotalRecordKind::values().at(index.data(AnecdotalRecordListModel::KindRole).toInt());
    // anecdotalKindTone gives a pointer to a colour member, applied to colors to get the kind's
    // tone.
    const QColor tone = colors.*anecdotalKindTone(kind);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The bottom kGap pixels stay empty; the half-pixel inset puts the 1-pixel antialiased outline
    // on whole pixels.
    const QRectF tile = QRectF(option.rect.adjusted(0, 0, 0, -kGap)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(tile, kRadius, kRadius);
    painter->fillPath(shape, option.state & QStyle::State_MouseOver ? colors.surfaceAlt : colors.surface);
    // The accent border shows only while the tile is current and the list itself has focus.
    painter->setPen(
        QPen(option.state & QStyle::State_HasFocus && view->hasFocus() ? colors.accent : colors.border, 1));
    painter->drawPath(shape);
    // Clipping to the rounded shape gives the square bar the tile's rounded left corners; it is
    // turned off again before any text.
    painter->setClipPath(shape);
    painter->fillRect(QRectF(tile.left(), tile.top(), kBarWidth, tile.height()), tone);
    painter->setClipping(false);

    const int left = option.rect.left() + kBarWidth + kPadding;
    const int right = option.rect.right() - kPadding;
    const int top = option.rect.top() + kPadding;
    const int lineHeight = firstLineHeight(fonts);

    // The kind's badge.
    const QString label = kind.label();
    const QFontMetrics badgeMetrics(fonts.badge);
    // Centred in the first line: (lineHeight - padded badge height) / 2, which is 0 when the badge
    // is the tallest element.
    const QRectF badge(left, top + (lineHeight - badgeMetrics.height() - 2 * kBadgePadY) / 2.0,
                       badgeMetrics.horizontalAdvance(label) + 2 * kBadgePadX,
                       badgeMetrics.height() + 2 * kBadgePadY);
    QColor badgeFill = tone;
    // The badge is the tone at 25% opacity, and the same alpha goes to readableOnTint.
    badgeFill.setAlphaF(0.25);
    painter->setPen(Qt::NoPen);
    painter->setBrush(badgeFill);
    painter->drawRoundedRect(badge, 6, 6);
    painter->setFont(fonts.badge);
    // The kind's hue, darkened or lightened as far as its own tint needs to be read.
    painter->setPen(ui::readableOnTint(tone, badgeFill.alphaF(), theme));
    painter->drawText(badge, Qt::AlignCenter, label);

    // The date at the far end, then the pupil in what is left.
    const QString date = index.data(AnecdotalRecordListModel::DateRole).toString();
    const QFontMetrics dateMetrics(fonts.date);
    // The date is never shortened; the pupil gets only what is left.
    const int dateWidth = dateMetrics.horizontalAdvance(date);
    painter->setFont(fonts.date);
    painter->setPen(colors.textSecondary);
    painter->drawText(QRect(right - dateWidth, top, dateWidth, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                      date);
    const int pupilLeft = qRound(badge.right()) + kGap;
    const QFontMetrics pupilMetrics(fonts.pupil);
    painter->setFont(fonts.pupil);
    painter->setPen(colors.textPrimary);
    // Space between the badge plus a gap and the date minus a gap, clamped at 0; e.g. right 380,
    // date 100 wide, pupilLeft 70 gives 202. A longer name is elided at its end.
    const int pupilWidth = std::max(0, right - dateWidth - kGap - pupilLeft);
    painter->drawText(QRect(pupilLeft, top, pupilWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      pupilMetrics.elidedText(index.data(AnecdotalRecordListModel::PupilRole).toString(),
                                              Qt::ElideRight, pupilWidth));

    // The whole content, as written.
    painter->setFont(fonts.content);
    painter->setPen(colors.textPrimary);
    // Below the first line and the line gap, down to the bottom padding; the width is contentWidth
    // of the row, as in sizeHint, so the wrap matches the measured height.
    painter->drawText(QRect(left, top + lineHeight + kLineGap, contentWidth(option.rect.width()),
                            option.rect.bottom() - kGap - kPadding - (top + lineHeight + kLineGap) + 1),
                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      index.data(AnecdotalRecordListModel::ContentRole).toString());
    painter->restore();
}

QSize AnecdotalRecordTileDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    const TileFonts fonts(ui::themeOf(option.widget));
    // Tiles take the viewport's width; the widget is cast to QListView, so this delegate needs a
    // list view as its widget.
    const int width = option.widget ? static_cast<const QListView*>(option.widget)->viewport()->width()
                                    : option.rect.width();
    const QString content = index.data(AnecdotalRecordListModel::ContentRole).toString();
    // Measured in a box 2^20 pixels tall, so the height is bounded only by the text.
    const int contentHeight = QFontMetrics(fonts.content)
                                  .boundingRect(QRect(0, 0, contentWidth(width), 1 << 20),
                                                Qt::TextWordWrap | Qt::AlignLeft, content)
                                  .height();
    // Both paddings, the first line, the line gap, the content and the gap below, the same stack
    // paint draws.
    return {width, 2 * kPadding + firstLineHeight(fonts) + kLineGap + contentHeight + kGap};
}

AnecdotalRecordList::AnecdotalRecordList(QWidget* parent) : QListView(parent) {
    model_ = new AnecdotalRecordListModel(this);
    setModel(model_);
    setAccessibleName(QStringLiteral("기록 목록"));
    setItemDelegate(new AnecdotalRecordTileDelegate(this));
    setFrameShape(QFrame::NoFrame);
    // Per-pixel scrolling, since tiles differ in height.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Nothing is selected; the current index still follows the keyboard for Enter and Space.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Needed for the hover fill the delegate paints.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Sizes are asked in batches, so a long list paints its first screen before every tile is measured.
    setLayoutMode(QListView::Batched);
    setBatchSize(40);
    viewport()->setAutoFillBackground(false);
    // Transparent, so the page shows between tiles.
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit recordOpened(model_->recordAt(index.row())); });
}

void AnecdotalRecordList::setRecords(QList<AnecdotalRecord> records, QHash<QString, Student> pupils) {
    model_->setRecords(std::move(records), std::move(pupils));
}

void AnecdotalRecordList::keyPressEvent(QKeyEvent* event) {
    const bool opens =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Other keys, and these keys with no current tile, keep the list's own handling.
    if (opens && currentIndex().isValid()) {
        emit recordOpened(model_->recordAt(currentIndex().row()));
        return;
    }
    QListView::keyPressEvent(event);
}

void AnecdotalRecordList::resizeEvent(QResizeEvent* event) {
    // Only a width change alters wrapping; a height change needs no new measuring.
    QListView::resizeEvent(event);
    // Tiles wrap their content to the width: measure them again.
    if (event->oldSize().width() != event->size().width())
        scheduleDelayedItemsLayout();
}

}  // namespace quillory
