#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The scores file as bytes, for the tests that write a file and check what the
// game wrote back.

inline const QString ScoresFileName = QStringLiteral("glyphtrainscores.txt");

// A full table, best first.
inline const QByteArray SomeScores = "Ann\t90\nBob\t80\nCy\t70\nDee\t60\nEd\t50\n"
                                     "Flo\t40\nGus\t30\nHal\t20\nIda\t10\nJo\t5\n";

inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
