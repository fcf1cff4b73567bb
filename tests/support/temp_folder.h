#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillory::test {

// A test whose data folder is new for each test and removed after it.
class TempFolderTest : public ::testing::Test {
protected:
    QString path(const QString& name = {}) const {
        return name.isEmpty() ? dir_.path() : dir_.filePath(name);
    }

private:
    QTemporaryDir dir_;
};

}  // namespace quillory::test
