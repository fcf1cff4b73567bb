/*
 * Checks how ClassInfo builds its label and file tag, how it reads malformed stored values, and
 * which fields it writes, followed by two repositories on a signed-in fresh cloud.
 * ClassInfoRepository keeps the current class in one document under the year, and
 * CustomSubjectsRepository keeps a subject list in a per-user settings document. The repository
 * checks read the raw documents back with stored() and inject cache-read failures or delayed
 * commits through the fixture's fault controls.
 */
#include "app/core/utils/with_timeout.h"
#include "app/data/models/class_info.h"
#include "app/data/repositories/class_info_repository.h"
#include "app/data/repositories/custom_subjects_repository.h"
#include "tests/app/data/data_layer_test.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;

// Builds a custom class with only the name set and classNumber left at its default.
ClassInfo customClass(std::optional<QString> name) {
    ClassInfo info;
    info.grade = ClassInfo::kCustomGrade;
    info.customName = std::move(name);
    return info;
}

TEST(ClassInfoTest, LabelsAndFileTags) {
    ClassInfo standard;
    standard.grade = 3;
    standard.classNumber = 2;
    const struct {
        ClassInfo info;
        QString label;
        QString fileTag;
    } cases[] = {
        {standard, QStringLiteral("3학년 2반"), QStringLiteral("3학년2반")},
        {customClass(QStringLiteral("  ")), QStringLiteral("우리 반"), QStringLiteral("우리 반")},
        {customClass(std::nullopt), QStringLiteral("우리 반"), QStringLiteral("우리 반")},
        {customClass(QStringLiteral("3/4반: 특별")), QStringLiteral("3/4반: 특별"),
         QStringLiteral("3_4반_ 특별")},
        {customClass(QStringLiteral(" a\\b*c?d\"e<f>g|h[i]j\tk\x7f ")),
         QStringLiteral("a\\b*c?d\"e<f>g|h[i]j\tk\x7f"), QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.info.label(), c.label);
        EXPECT_EQ(c.info.fileTag(), c.fileTag) << c.label.toStdString();
    }
}

TEST(ClassInfoTest, ReadsMalformedValuesAsDefaultsAndWritesOnlyPresentFields) {
    // Wrong types fall back rather than convert: the string "3" gives the default grade 1, and 2.7
    // and 6.9 are truncated to 2 and 6. A blank name becomes nullopt. The subject list drops
    // non-strings and empties and trims the rest, but keeps duplicates. A non-list customKnownMine
    // becomes nullopt.
    const ClassInfo read =
        ClassInfo::fromFirestore({{"grade", "3"},
                                  {"classNumber", 2.7},
                                  {"maxPeriods", 6.9},
                                  {"customName", "   "},
                                  {"customSubjects", QVariantList{" 국어 ", 3, "", "코딩", "코딩"}},
                                  {"customKnownMine", "not a list"}});
    EXPECT_EQ(read.grade, 1);
    EXPECT_EQ(read.classNumber, 2);
    EXPECT_EQ(read.maxPeriods, 6);
    EXPECT_EQ(read.customName, std::nullopt);
    EXPECT_EQ(read.customSubjects, (QStringList{"국어", "코딩", "코딩"}));
    EXPECT_EQ(read.customKnownMine, std::nullopt);

    const struct {
        std::optional<int> stored;
        int effective;
    } periods[] = {{3, 4}, {9, 8}, {std::nullopt, 6}, {7, 7}};
    for (const auto& c : periods) {
        ClassInfo info;
        info.maxPeriods = c.stored;
        EXPECT_EQ(info.effectiveMaxPeriods(), c.effective);
    }

    // A default ClassInfo writes only classNumber, grade and updatedAt, so unset optional fields
    // never reach the document.
    const QVariantMap written = ClassInfo{}.toFirestore();
    EXPECT_EQ(QStringList(written.keys()), (QStringList{"classNumber", "grade", "updatedAt"}));
}

class ClassInfoRepositoryTest : public test::DataLayerTest {
protected:
    QString currentPath() const { return yearPath() + QStringLiteral("/classInfo/current"); }
    ClassInfoRepository repository{&cloud.auth(), &cloud.db(), 2026};
};

TEST_F(ClassInfoRepositoryTest, AStandardClassSavedOverACustomOneKeepsTheCustomSetUp) {
    test::StreamProbe<std::optional<ClassInfo>> live(repository.watchCurrent());
    // With no document yet, the stream delivers nullopt instead of waiting.
    EXPECT_EQ(live.latest(), std::nullopt);

    test::await(
        repository.saveCustomSetup(4, QStringLiteral("햇살반"), {"국어", "코딩"}, {"코딩"}, 11, 2026));
    // Waits past the initial nullopt. The custom set-up reads back with grade 99, maxPeriods 8,
    // the custom name as its label, and year 2026.
    const ClassInfo custom = *live.latest([](const auto& info) { return info.has_value(); });
    EXPECT_EQ(custom.grade, 99);
    EXPECT_EQ(custom.maxPeriods, 8);
    EXPECT_EQ(custom.label(), QStringLiteral("햇살반"));
    EXPECT_EQ(custom.year, 2026);

    ClassInfo standard;
    standard.grade = 5;
    standard.classNumber = 3;
    // Saving a standard class leaves the custom name, subjects and known list in the document, so
    // save changes its own fields without replacing the whole document.
    test::await(repository.save(standard));
    const QVariantMap data = stored(currentPath());
    EXPECT_EQ(data.value("grade").toInt(), 5);
    EXPECT_EQ(data.value("customName").toString(), QStringLiteral("햇살반"));
    EXPECT_EQ(data.value("customSubjects").toStringList(), (QStringList{"국어", "코딩"}));
    EXPECT_EQ(data.value("customKnownMine").toStringList(), QStringList{"코딩"});
}

class CustomSubjectsRepositoryTest : public test::DataLayerTest {
protected:
    // The list lives under the user's settings, not under a year.
    QString documentPath() const { return QStringLiteral("users/%1/settings/customSubjects").arg(uid); }
    void storeSubjects(const QVariantList& subjects) {
        test::await(cloud.db().doc(documentPath()).set({{"subjects", subjects}}));
    }
};

TEST_F(CustomSubjectsRepositoryTest, ReadsStringsOnceIgnoringCase) {
    const struct {
        QVariantMap data;
        QStringList subjects;
    } cases[] = {
        {{}, {}},
        {{{"subjects", "코딩"}}, {}},
        {{{"subjects", QVariantList{3, "", " 코딩", "코딩", "KO", "ko"}}}, {"코딩", "KO"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CustomSubjectsRepository::parse(c.data), c.subjects);
}

TEST_F(CustomSubjectsRepositoryTest, RemovesEveryStoredSpellingOrOnlyTheGivenOneWithoutTheCache) {
    CustomSubjectsRepository repository(&cloud.db(), uid);
    // Removing "Coding" takes out every spelling equal to it after trimming and ignoring case,
    // leaving only "미술관".
    storeSubjects({"coding", " Coding ", "Coding", "미술관"});
    test::await(repository.remove(QStringLiteral("Coding")));
    EXPECT_EQ(stored(documentPath()).value("subjects").toStringList(), QStringList{"미술관"});

    storeSubjects({"coding", "Coding"});
    // With cache reads failing, only the exact spelling "Coding" is removed and "coding" stays.
    cloud.faults().failReads(cloud::Source::Cache);
    test::await(repository.remove(QStringLiteral("Coding")));
    EXPECT_EQ(stored(documentPath()).value("subjects").toStringList(), QStringList{"coding"});
}

TEST_F(CustomSubjectsRepositoryTest, StopsWaitingButKeepsTheWriteQueued) {
    // A 100 ms wait against a 400 ms commit: add throws TimeoutError, yet the live list already
    // shows the subject. The second add appends after it, and both end up stored in order.
    CustomSubjectsRepository repository(&cloud.db(), uid, 100ms);
    test::StreamProbe<QStringList> live(repository.watch());
    cloud.faults().delayCommit(1, 400ms);
    EXPECT_THROW(test::await(repository.add(QStringLiteral("코딩"))), TimeoutError);
    EXPECT_EQ(live.latest([](const QStringList& names) { return !names.isEmpty(); }), QStringList{"코딩"});

    test::await(repository.add(QStringLiteral("음악 감상")));
    EXPECT_EQ(stored(documentPath()).value("subjects").toStringList(), (QStringList{"코딩", "음악 감상"}));
    // The late confirmation of the first write reaches it before the cloud closes.
    EXPECT_TRUE(test::waitUntil([&] { return cloud.messenger().callsAwaitingReply() == 0; }));
}

}  // namespace
}  // namespace quillory
