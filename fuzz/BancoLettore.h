#pragma once

// What every file-reader fuzz target does: the random bytes become the file,
// the reader must end with a report or data, never a crash; where the data
// can be written back, what is left in memory must write a file that reads
// back without a report into the very same values. When the reader has a
// sound file to start from, the first two bytes choose how many of its lines
// come before the random ones, so every kind of value meets them at any depth.
// Everything happens in memory: the disk would cost more than the reading.

#include "platform/FileSequenziale.h"
#include "platform/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <variant>

template <class Stato> struct LettoreDaFuzzare {
    // Writes a sound file, or nothing when the bytes stand alone.
    std::function<void(FileOutput&)> scriviSano;
    std::function<void(FileInput&)> leggi;
    // Writes what the reader left in memory; empty when the reader is checked alone.
    std::function<void(FileOutput&)> scrivi;
    // What the reader leaves in memory, compared after the write-back is read
    // again: as strict as writing it a second time and comparing the bytes, at
    // a fraction of the cost.
    const Stato* stato = nullptr;
};

template <class Stato = std::monostate> class BancoLettore {
public:
    explicit BancoLettore(LettoreDaFuzzare<Stato> lettore) : lettore_(std::move(lettore)) {
        ServizioMessaggi::installa(&messaggi_);
        if (!lettore_.scriviSano) return;
        copiaScritto(lettore_.scriviSano, sano_);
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
        // One buffer for every input: only the bytes the last input changed are
        // copied back from the sound file, so a year costs no more than a line.
        const qsizetype dimensione = prefisso + static_cast<qsizetype>(lunghezza);
        if (file_.size() < dimensione) file_.resize(dimensione);
        if (sanoFinoA_ < prefisso)
            std::memcpy(file_.data() + sanoFinoA_, sano_.constData() + sanoFinoA_,
                        static_cast<size_t>(prefisso - sanoFinoA_));
        std::memcpy(file_.data() + prefisso, dati, lunghezza);
        sanoFinoA_ = prefisso;
        leggi(QByteArray::fromRawData(file_.constData(), dimensione));
        if (!lettore_.scrivi) return 0;

        // The writer and the reader depend on nothing but the values and the
        // bytes, so the values the last input left, already written and read
        // back, would pass again: many inputs leave just those.
        if (letto_ && *lettore_.stato == *letto_) return 0;
        letto_ = *lettore_.stato;
        copiaScritto(lettore_.scrivi, riscritto_);
        const int prima = messaggi_.mostrati;
        leggi(riscritto_);
        if (messaggi_.mostrati != prima) std::abort();
        if (*lettore_.stato != *letto_) std::abort();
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

    // Into a buffer kept from one input to the next: fresh memory for every
    // input costs more than the reading under the sanitizers.
    static void copiaScritto(const std::function<void(FileOutput&)>& scrivi, QByteArray& in) {
        FileOutput out;
        scrivi(out);
        in.resize(out.scritto().size());
        std::memcpy(in.data(), out.scritto().data(), static_cast<size_t>(in.size()));
    }

    void leggi(const QByteArray& file) {
        FileInput in = FileInput::inMemoria(file);
        lettore_.leggi(in);
    }

    LettoreDaFuzzare<Stato> lettore_;
    MessaggiContati messaggi_;
    std::optional<Stato> letto_; // the values last written and read back
    QByteArray sano_;
    QByteArray file_;             // the input being read
    QByteArray riscritto_;        // what the reader left, written back
    qsizetype sanoFinoA_ = 0;     // file_ equals the sound file up to here
    QList<qsizetype> inizioRiga_; // where each line of the sound file starts
};
