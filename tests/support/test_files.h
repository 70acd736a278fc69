// Reading and writing a whole file in a test, without the program's own file code.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace quorvel::testing {

// The file's bytes; empty when there is no such file.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file; the test fails when the file cannot be opened.
inline void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace quorvel::testing
