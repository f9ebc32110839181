#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program home laid out by `cmake --install` from this build in a temporary
// folder, named with blanks, quotes, a percent and a dollar as a user's might be.
class CasaInstallata {
public:
    bool valida() const { return tmp_.isValid(); }
    QString percorso(const QString& relativo = QString()) const {
        const QString casa = tmp_.path() + QStringLiteral("/Casa di \"prova\" 100% $HOME");
        return relativo.isEmpty() ? casa : casa + u'/' + relativo;
    }

    // Installs, or installs again over what is there.
    ::testing::AssertionResult installa() const {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(CMAKE_ESEGUIBILE),
                    {QStringLiteral("--install"), QStringLiteral(CARTELLA_BUILD),
                     QStringLiteral("--prefix"), percorso()});
        if (!cmake.waitForFinished(120000) || cmake.exitStatus() != QProcess::NormalExit ||
            cmake.exitCode() != 0)
            return ::testing::AssertionFailure() << cmake.readAll().toStdString();
        return ::testing::AssertionSuccess();
    }

private:
    QTemporaryDir tmp_;
};
