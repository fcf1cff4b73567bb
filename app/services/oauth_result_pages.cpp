/*
 * Renders the two result pages of the sign-in listener from one template. page puts the title, a
 * shared dark style sheet and the card body into a UTF-8 HTML document. failure escapes the code
 * before it goes into the card.
 */
#include "app/services/oauth_result_pages.h"

namespace quillory {
namespace {

QByteArray page(const QString& title, const QString& cardBody) {
    // Built once on first use and reused for every page.
    static const QString style = QStringLiteral(
        "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
        "background:#1A1B26;color:#E5E7F0;font-family:system-ui,-apple-system,'Segoe UI',sans-serif}"
        ".card{background:#24253A;border-radius:16px;padding:32px 40px;text-align:center}"
        "h1{margin:0 0 12px;font-size:22px}p{margin:0;color:#9AA0B4}"
        "h1.failure{color:#FFB5C5}code{background:#2E3047;border-radius:6px;padding:2px 6px}");
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"ko\"><head><meta charset=\"utf-8\"><title>%1</title>"
               "<style>%2</style></head><body><div class=\"card\">%3</div></body></html>")
        .arg(title, style, cardBody)
        .toUtf8();
}

}  // namespace

QByteArray OAuthResultPages::success() {
    return page(QStringLiteral("로그인 완료"),
                QStringLiteral("<h1>로그인 완료</h1><p>이 창을 닫으시고 Quillory으로 돌아가세요.</p>"));
}

// Escaping shows a code such as "<b>" as visible text rather than as markup.
QByteArray OAuthResultPages::failure(const QString& code) {
    return page(QStringLiteral("로그인 실패"),
                QStringLiteral("<h1 class=\"failure\">로그인 실패</h1><p>코드: <code>%1</code></p>")
                    .arg(code.toHtmlEscaped()));
}

}  // namespace quillory
