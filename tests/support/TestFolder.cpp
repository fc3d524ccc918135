/*
 * Creates per-test temporary folders and writes files into them; a folder that cannot be made is
 * reported as a failure without stopping the test.
 */
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace tv::test {

TestFolder::TestFolder() {
    if (!dir_.isValid()) {
        ADD_FAILURE() << "cannot create a temporary folder";
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure the assertion returns from this void function, so nothing is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace tv::test
