#pragma once

// What every file-reader fuzz target does: the random bytes become the file,
// the reader must end with a report or data, never a crash; where the data
// can be written back, what is left in memory must write a file that reads
// back without a report and writes again byte for byte. When the reader has a
// sound file to start from, the first two bytes choose how many of its lines
// come before the random ones, so every kind of value meets them at any depth.

#include "data/Module1.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

struct LettoreDaFuzzare {
    QString nomeFile; // in a temporary data folder
    // Writes a sound file at the path, or nothing when the bytes stand alone.
    std::function<void(const QString&)> scriviSano;
    std::function<void(const QString&)> carica;
    // Writes what the reader left in memory; empty when the reader is checked alone.
    std::function<bool(const QString&)> salva;
};

class BancoLettore {
public:
    explicit BancoLettore(LettoreDaFuzzare lettore) : lettore_(std::move(lettore)) {
        ServizioMessaggi::installa(&messaggi_);
        Module1::CartellaDati = cartella_.path();
        percorso_ = cartella_.filePath(lettore_.nomeFile);
        if (!lettore_.scriviSano) return;
        lettore_.scriviSano(percorso_);
        sano_ = contenuto(percorso_);
        inizioRiga_.push_back(0);
        for (qsizetype i = 0; i < sano_.size(); ++i)
            if (sano_[i] == '\n') inizioRiga_.push_back(i + 1);
    }

    int esegui(const uint8_t* dati, size_t lunghezza) {
        qsizetype prefisso = 0;
        if (!inizioRiga_.isEmpty()) {
            if (lunghezza < 2) return 0;
            prefisso = inizioRiga_[(dati[0] << 8 | dati[1]) % inizioRiga_.size()];
            dati += 2;
            lunghezza -= 2;
        }
        QFile file(percorso_);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(sano_.constData(), prefisso);
        file.write(reinterpret_cast<const char*>(dati), static_cast<qint64>(lunghezza));
        file.close();

        lettore_.carica(percorso_);
        if (!lettore_.salva) return 0;

        if (!lettore_.salva(percorso_)) std::abort();
        const QByteArray scritto = contenuto(percorso_);
        const int prima = messaggi_.mostrati;
        lettore_.carica(percorso_);
        if (messaggi_.mostrati != prima) std::abort();
        if (!lettore_.salva(percorso_) || contenuto(percorso_) != scritto) std::abort();
        return 0;
    }

private:
    class MessaggiContati : public MessageBoxService {
    public:
        int mostrati = 0;
        int mostra(const QString&, int, const QString&) override {
            ++mostrati;
            return vb::OK;
        }
    };

    static QByteArray contenuto(const QString& percorso) {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    LettoreDaFuzzare lettore_;
    MessaggiContati messaggi_;
    QTemporaryDir cartella_;
    QString percorso_;
    QByteArray sano_;
    QList<qsizetype> inizioRiga_; // where each line of the sound file starts
};
