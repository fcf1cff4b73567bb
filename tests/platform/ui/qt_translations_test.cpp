#include "platform/ui/qt_translations.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace quillory::ui {
namespace {

// The folder the program ships them in, as built; Qt's own folder stands in when the build has none.
TEST(QtTranslationsTest, StandardButtonsSpeakKorean) {
    const QString shipped =
        qEnvironmentVariable("QUILLORY_BUNDLE_DIR") + QStringLiteral("/data/assets/translations");
    ASSERT_TRUE(installQtTranslations(shipped));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("저장"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
}

}  // namespace
}  // namespace quillory::ui
