#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tv::test {

// A fresh temporary folder for one test, removed afterwards.
class TestFolder {
public:
    TestFolder();
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }

private:
    QTemporaryDir dir_;
};

// Writes the bytes to the file, creating folders as needed.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace tv::test
