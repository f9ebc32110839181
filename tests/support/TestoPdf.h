#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// The text of a PDF file as poppler reads it, pages parted by form feeds;
// empty when pdftotext is missing.
inline QString testoPdf(const QString& percorso) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess processo;
    processo.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                    percorso, QStringLiteral("-")});
    processo.waitForFinished(30000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}
