/*
 * Shows one day's meals in a dialog: a header with the date, then a centred message, a spinner or
 * a scrolling list of MealCard widgets. A state::Consumer calls refresh whenever a watched
 * provider changes. Each refresh first clears the cards through showMessage and then builds the
 * view for the current state, so cards from an earlier pass never pile up.
 */
#include "app/features/calendar/widgets/neis_day_detail_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/repositories/neis_exception.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/utils/day_lists.h"
#include "app/features/calendar/widgets/day_dialog_parts.h"
#include "app/features/calendar/widgets/meal_card.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/pastel_spinner.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kDetailWidth = 480;
constexpr int kDetailHeight = 600;

// Rethrows the stored exception to choose the text by its type. A NeisException supplies its own
// user message; any other exception gets a general one.
QString failureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const NeisException& neis) {
        return neis.userMessage();
    } catch (...) {
        return QStringLiteral("급식을 불러오지 못했어요");
    }
}

}  // namespace

QCoro::Task<> NeisDayDetailDialog::show(QWidget* context, QDate date, NeisDayMode) {
    // `date` only labels the header; the meals themselves come from the provider.
    auto shown = ui::showDialog(context, new NeisDayDetailDialog(date));
    co_await shown;
}

NeisDayDetailDialog::NeisDayDetailDialog(QDate date, QWidget* parent) : ui::Dialog(QString(), parent) {
    setAccessibleName(QStringLiteral("급식"));
    setMaximumSize(kDetailWidth, kDetailHeight);
    contentLayout()->setSpacing(12);
    contentLayout()->addWidget(
        dayDialogHeader(this, ui::icons::restaurant, toneOf(&AppColorsExtension::pastelPeach),
                        QStringLiteral("급식"), intl::formatDate(date, QStringLiteral("M월 d일 (E)"))));
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setMinimumHeight(120);
    ui::setTextColor(message_, ui::TextColor::Secondary);
    contentLayout()->addWidget(message_);
    spinner_ = new PastelSpinner(28, &AppColorsExtension::pastelPeach, this);
    contentLayout()->addWidget(spinner_, 0, Qt::AlignHCenter);
    cards_ = new QWidget;
    cardList_ = new QVBoxLayout(cards_);
    cardList_->setContentsMargins(0, 0, 0, 0);
    cardList_->setSpacing(12);
    scroll_ = new ui::FittingScrollArea(this);
    ui::makeScrollPage(scroll_, cards_);
    // Only meal cards inside: the list itself is the stop that scrolls it by keyboard.
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->setAccessibleName(QStringLiteral("급식"));
    contentLayout()->addWidget(scroll_, 1);

    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

QSize NeisDayDetailDialog::sizeHint() const {
    // The width is fixed, while the height follows the content up to the cap; content that wants
    // 700 px gets 600.
    return {kDetailWidth, std::min(kDetailHeight, ui::Dialog::sizeHint().height())};
}

QString NeisDayDetailDialog::message() const {
    // Decided by visibility, so a hidden label never reports a leftover text.
    return message_->isVisible() ? message_->text() : QString();
}

int NeisDayDetailDialog::mealCardCount() const {
    // Only direct children of the list count.
    return int(cards_->findChildren<calendar::MealCard*>(Qt::FindDirectChildrenOnly).size());
}

void NeisDayDetailDialog::refresh() {
    const auto settings = consumer_->watch(schoolSettingsProvider);
    if (!settings.value() || !settings.value()->school) {
        showMessage(QStringLiteral("설정에서 학교를 먼저 선택해주세요"));
        return;
    }
    // The meals are watched only after the school check passes, so with no school the meal service
    // is not asked.
    const auto meals = consumer_->watch(neisMealsForDateProvider);
    if (meals.isLoading()) {
        // Clears the message and the cards first; the spinner is shown after this because
        // showMessage hides it.
        showMessage(QString());
        spinner_->show();
        return;
    }
    if (meals.hasError()) {
        showMessage(failureText(meals.error()));
        return;
    }
    const QList<NeisMeal> shown = mealsToShow(meals.valueOr({}));
    if (shown.isEmpty()) {
        showMessage(QStringLiteral("이 날엔 급식 정보가 없어요"));
        return;
    }
    showMessage(QString());
    for (const NeisMeal& meal : shown)
        cardList_->addWidget(new calendar::MealCard(meal, cards_));
    // The trailing stretch keeps the cards at the top when they are shorter than the list.
    cardList_->addStretch(1);
    scroll_->show();
}

// One of the reasons in place of the cards (none for an empty text); the cards go.
void NeisDayDetailDialog::showMessage(const QString& text) {
    spinner_->hide();
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    // Calling takeAt(0) until it returns null empties the layout, the stretch item included;
    // deleting the stretch's null widget does nothing.
    while (QLayoutItem* item = cardList_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    scroll_->hide();
}

}  // namespace quillory
