#include "FileSequenziale.h"

#include "Cp1252.h"
#include "FileSystem.h"
#include "RuntimeError.h"
#include "VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

int erroreApertura(const QString& percorso) {
    const QFileInfo info(percorso);
    if (percorso.isEmpty()) return Err::NomeFileNonValido;
    if (!info.absoluteDir().exists()) return Err::PercorsoNonTrovato;
    if (info.isDir()) return Err::AccessoPercorso;
    if (!info.exists()) return Err::FileNonTrovato;
    return Err::AutorizzazioneNegata;
}

QByteArray senzaSpazi(QByteArray riga) {
    return riga.trimmed();
}

} // namespace

FileInput::FileInput(const QString& percorso) {
    const QString nativo = percorsoNativo(percorso);
    QFile file(nativo);
    if (QFileInfo(nativo).isDir() || !file.open(QIODevice::ReadOnly))
        sollevaErrore(erroreApertura(nativo));
    dati_ = file.readAll();
}

QByteArray FileInput::prossimaRiga() {
    if (pos_ >= dati_.size()) sollevaErrore(Err::OltreFineFile);
    qsizetype fine = dati_.indexOf('\n', pos_);
    qsizetype prossimo = fine < 0 ? dati_.size() : fine + 1;
    if (fine < 0) fine = dati_.size();
    if (fine > pos_ && dati_[fine - 1] == '\r') --fine;
    QByteArray riga = dati_.mid(pos_, fine - pos_);
    pos_ = prossimo;
    return riga;
}

QString FileInput::leggiStringa() {
    const QByteArray riga = prossimaRiga();
    const qsizetype primo = riga.indexOf('"');
    if (primo < 0) {
        const QByteArray nudo = senzaSpazi(riga);
        return daCp1252(nudo.constData(), nudo.size());
    }
    // Between the first and the last quote, so a text that holds a quote reads back whole.
    const qsizetype ultimo = riga.lastIndexOf('"');
    const qsizetype fine = ultimo > primo ? ultimo : riga.size();
    return daCp1252(riga.constData() + primo + 1, fine - primo - 1);
}

double FileInput::leggiNumero() {
    const QByteArray riga = senzaSpazi(prossimaRiga());
    if (riga.isEmpty()) return 0.0;
    bool ok = false;
    const double v = riga.toDouble(&ok);
    if (!ok) sollevaErrore(Err::TipoNonCorrispondente);
    return v;
}

int16_t FileInput::leggiInteger() {
    return CInt(leggiNumero());
}

int32_t FileInput::leggiLong() {
    return CLng(leggiNumero());
}

QDate FileInput::leggiData() {
    const QByteArray riga = senzaSpazi(prossimaRiga());
    if (riga.size() < 2 || riga.front() != '#' || riga.back() != '#')
        sollevaErrore(Err::TipoNonCorrispondente);
    const QDate data =
        QDate::fromString(QString::fromLatin1(riga.mid(1, riga.size() - 2)), Qt::ISODate);
    if (!data.isValid()) sollevaErrore(Err::TipoNonCorrispondente);
    return data;
}

FileOutput::FileOutput(QString percorso) : percorso_(percorsoNativo(percorso)) {
    dati_.reserve(1 << 16);
}

void FileOutput::scriviStringa(const QString& testo) {
    dati_.append('"');
    aggiungiCp1252(dati_, testo);
    dati_.append("\"\r\n", 3);
}

void FileOutput::scriviNumero(long long valore) {
    dati_.append(QByteArray::number(valore));
    dati_.append("\r\n", 2);
}

void FileOutput::scriviData(const QDate& data) {
    char testo[16];
    const int n = std::snprintf(testo, sizeof testo, "#%04d-%02d-%02d#\r\n", data.year(),
                                data.month(), data.day());
    dati_.append(testo, n);
}

void FileOutput::salva() {
    QSaveFile file(percorso_);
    if (QFileInfo(percorso_).isDir() || !file.open(QIODevice::WriteOnly))
        sollevaErrore(erroreApertura(percorso_) == Err::FileNonTrovato ? Err::AutorizzazioneNegata
                                                                       : erroreApertura(percorso_));
    if (file.write(dati_) != dati_.size()) sollevaErrore(Err::ErroreIO);
    // commit() may report success after a short write (file too large, disk
    // full); flushing first catches it while the old file is still in place.
    if (!file.flush()) sollevaErrore(Err::ErroreIO);
    if (!file.commit()) sollevaErrore(Err::ErroreIO);
}
