/*
 * Builds a standalone scrolling page of text fields that differ only in input-method hints and
 * line count. Each field sits under a label and an explanation taken from kVariants. A back button
 * sends the router to the dashboard. The page sets its own colours and fonts through a style
 * sheet. Its fields are plain Qt editors whose text nothing reads.
 */
#include "app/features/ime_test/view/ime_test_screen.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Autocorrection, suggestions and personalised learning off.
constexpr Qt::InputMethodHints kOptionsOff =
    Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData;

// One field on the page: maxLines 1 builds a QLineEdit, and any other count builds a
// QPlainTextEdit sized for that many lines.
struct Variant {
    QString label;
    QString explanation;
    Qt::InputMethodHints hints;
    int maxLines;  // 1: a line edit
};

// The third variant puts the multiline hint on a single-line edit. The fifth repeats the first's
// hints and line count.
const Variant kVariants[] = {
    {QStringLiteral("[1] 완전 순수 TextField"), QStringLiteral("decoration 만 있고 옵션 없음"), Qt::ImhNone,
     1},
    {QStringLiteral("[2] IME 옵션 전부 OFF"),
     QStringLiteral("autocorrect / enableSuggestions / enableIMEPersonalizedLearning 모두 false"),
     kOptionsOff, 1},
    {QStringLiteral("[3] keyboardType: multiline"), QStringLiteral("단일 줄이지만 multiline IME 경로 사용"),
     Qt::ImhMultiLine, 1},
    {QStringLiteral("[4] 멀티라인 + IME 옵션 OFF"),
     QStringLiteral("maxLines: 4, multiline, 모든 IME 옵션 off"), Qt::ImhMultiLine | kOptionsOff, 4},
    {QStringLiteral("[5] 대조군 — 빈 옵션"), QStringLiteral("[1]과 동일, 재현 흔들림 확인용"), Qt::ImhNone,
     1},
};

// The page's own light look: it takes nothing from the application's theme.
const QString kStyle = QStringLiteral(
    "quillory--ImeTestScreen, quillory--ImeTestScreen QWidget { background: white; color: black;"
    " font-family: \"Malgun Gothic\"; font-size: 14pt; }"
    "QLabel[role=\"title\"] { font-size: 20pt; font-weight: 600; }"
    "QLabel[role=\"instructions\"] { font-size: 13pt; }"
    "QLabel[role=\"label\"] { font-size: 14pt; font-weight: 600; }"
    "QLabel[role=\"explanation\"] { font-size: 11pt; color: grey; }"
    "QLabel[role=\"note\"] { font-size: 12pt; font-style: italic; color: grey; }"
    "QLineEdit, QPlainTextEdit { border: 1px solid black; border-radius: 4px; padding: 4px 8px;"
    " selection-background-color: #3367d6; selection-color: white; }"
    "QToolButton { border: none; }");

// The role property selects which kStyle rule styles the label. Word wrap lets long text fit the
// column width.
QLabel* text(const QString& content, const char* role, QWidget* parent) {
    auto* label = new QLabel(content, parent);
    label->setProperty("role", role);
    label->setWordWrap(true);
    return label;
}

QWidget* fieldFor(const Variant& variant, QWidget* parent) {
    if (variant.maxLines == 1) {
        auto* edit = new QLineEdit(parent);
        edit->setInputMethodHints(variant.hints);
        edit->setAccessibleName(variant.label);
        return edit;
    }
    auto* edit = new QPlainTextEdit(parent);
    edit->setInputMethodHints(variant.hints);
    edit->setAccessibleName(variant.label);
    // Tab moves to the next field instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    const int lineHeight = edit->fontMetrics().lineSpacing();
    // Example: a 20 px line spacing with 4 lines gives 20 * 4 + 16 = 96 px.
    edit->setFixedHeight(lineHeight * variant.maxLines + 16);
    return edit;
}

}  // namespace

ImeTestScreen::ImeTestScreen(QWidget* parent) : QWidget(parent) {
    // Without this attribute a plain QWidget would not paint the style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
    // In kStyle, quillory--ImeTestScreen is how a style sheet names the namespaced class. Its
    // rules also reach every child widget.
    setStyleSheet(kStyle);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // A resizable widget makes the content follow the viewport's width, so the labels wrap instead
    // of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);

    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    auto* back = new ui::IconButton(ui::icons::arrowBack, QStringLiteral("뒤로"), content);
    back->setGlyphColor(QColor(Qt::black));
    // The container is fetched once here and kept by pointer. The router is read from it on each
    // click.
    state::ProviderContainer* container = &state::ProviderScope::container();
    connect(back, &QToolButton::clicked, this,
            [container] { container->read(routerProvider)->go(page_paths::dashboard); });
    header->addWidget(back);
    header->addSpacing(8);
    header->addWidget(text(QStringLiteral("한글 IME 최소 재현 테스트"), "title", content), 1);
    column->addLayout(header);
    column->addSpacing(12);

    column->addWidget(
        text(QStringLiteral("아래 각 필드에 학생 이름 여러 개와 학교 이름을 빠르게, 여러 번 반복해서 "
                            "입력해 보세요. 모음이 빠지거나 커서가 한 칸 앞으로 튀는지 확인해 주세요.\n\n"
                            "이 페이지의 모든 필드는 기본 텍스트 필드이며, 앱의 테마·글꼴·상태 관리·"
                            "사이드바를 전혀 거치지 않아요."),
             "instructions", content));
    column->addSpacing(20);

    for (const Variant& variant : kVariants) {
        column->addWidget(text(variant.label, "label", content));
        column->addWidget(text(variant.explanation, "explanation", content));
        column->addSpacing(4);
        column->addWidget(fieldFor(variant, content));
        column->addSpacing(16);
    }
    column->addWidget(
        text(QStringLiteral("체크: 어떤 필드에서 재현되고 어떤 필드에서 안 되는지 구분해서 알려주세요."),
             "note", content));
    // The stretch keeps the fields at the top when the content is shorter than the view.
    column->addStretch(1);
    // The content is handed to the scroll area only after its layout is filled.
    scroll->setWidget(content);
}

}  // namespace quillory
