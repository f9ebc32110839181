#include "platform/FileSequenziale.h"

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Memoria.h"
#include "platform/RuntimeError.h"
#include "platform/SostituzioneAtomica.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>

namespace {

int erroreApertura(const QString& percorso) {
    const QFileInfo info(percorso);
    if (percorso.isEmpty()) return Err::NomeFileNonValido;
    if (!info.absoluteDir().exists()) return Err::PercorsoNonTrovato;
    if (info.isDir()) return Err::AccessoPercorso;
    if (!info.exists()) return Err::FileNonTrovato;
    return Err::AutorizzazioneNegata;
}

// The white space QByteArray::trimmed() removes.
bool eSpazio(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView senzaSpazi(QByteArrayView riga) {
    while (!riga.isEmpty() && eSpazio(riga.front()))
        riga = riga.sliced(1);
    while (!riga.isEmpty() && eSpazio(riga.back()))
        riga.chop(1);
    return riga;
}

// Without the bytes 0x80..0x9F the code page is Latin-1, which Qt decodes fastest.
QString testoCp1252(QByteArrayView testo) {
    if (testo.isEmpty()) return QString();
    for (const char c : testo)
        if (static_cast<unsigned char>(c) - 0x80u < 0x20u)
            return daCp1252(testo.data(), testo.size());
    return QString::fromLatin1(testo);
}

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits with an optional "-", short enough to be exact: the form every
// writer uses. Anything else goes through the full number parser.
bool interoSemplice(QByteArrayView testo, double& valore) {
    const bool negativo = !testo.isEmpty() && testo.front() == '-';
    const QByteArrayView cifre = negativo ? testo.sliced(1) : testo;
    if (cifre.isEmpty() || cifre.size() > 15) return false;
    long long n = 0;
    for (char c : cifre) {
        if (!cifra(c)) return false;
        n = n * 10 + (c - '0');
    }
    valore = static_cast<double>(negativo ? -n : n);
    return true;
}

int numeroDi(QByteArrayView testo, qsizetype da, qsizetype cifre) {
    int n = 0;
    for (qsizetype i = da; i < da + cifre; ++i)
        n = n * 10 + (testo[i] - '0');
    return n;
}

// "#yyyy-mm-dd#" with digits where digits belong; nullopt for any other shape.
std::optional<QDate> dataSemplice(QByteArrayView riga) {
    if (riga.size() != 12 || riga[5] != '-' || riga[8] != '-') return std::nullopt;
    for (qsizetype i : {1, 2, 3, 4, 6, 7, 9, 10})
        if (!cifra(riga[i])) return std::nullopt;
    return QDate(numeroDi(riga, 1, 4), numeroDi(riga, 6, 2), numeroDi(riga, 9, 2));
}

// The whole file, as readAll gives it, into a buffer whose pages are mapped in
// one call rather than one fault at a time as the read fills them: a year's
// diary is a few hundred kilobytes.
QByteArray tuttoIlFile(QFile& file) {
    QByteArray dati(file.size(), Qt::Uninitialized);
    mappaPerScrivere(dati.data(), static_cast<std::size_t>(dati.size()));
    dati.resize(std::max<qint64>(file.read(dati.data(), dati.size()), 0));
    // What the file grew by since its size was taken; nothing for a file that did not.
    if (const QByteArray resto = file.readAll(); !resto.isEmpty()) dati.append(resto);
    return dati;
}

} // namespace

FileInput::FileInput(const QString& percorso) {
    const QString nativo = percorsoNativo(percorso);
    QFile file(nativo);
    if (QFileInfo(nativo).isDir() || !file.open(QIODevice::ReadOnly))
        sollevaErrore(erroreApertura(nativo));
    dati_ = tuttoIlFile(file);
}

FileInput FileInput::inMemoria(QByteArray dati) {
    FileInput file;
    file.dati_ = std::move(dati);
    return file;
}

// Lines are a few bytes long, so plain loops beat the library's searches here.
inline QByteArrayView FileInput::prossimaRiga() {
    const qsizetype dimensione = dati_.size();
    if (pos_ >= dimensione) sollevaErrore(Err::OltreFineFile);
    const char* dati = dati_.constData();
    const qsizetype inizio = pos_;
    qsizetype fine = inizio;
    while (fine < dimensione && dati[fine] != '\n')
        ++fine;
    pos_ = fine < dimensione ? fine + 1 : fine;
    if (fine > inizio && dati[fine - 1] == '\r') --fine;
    return QByteArrayView(dati + inizio, fine - inizio);
}

QString FileInput::leggiStringa() {
    // The empty text is most lines of most files: one 4-byte compare, not
    // memcmp, which the sanitizers intercept at a cost larger than the compare.
    static constexpr auto kRigaVuota = std::bit_cast<uint32_t>(std::array{'"', '"', '\r', '\n'});
    uint32_t inizio = 0;
    if (dati_.size() - pos_ >= 4) std::memcpy(&inizio, dati_.constData() + pos_, 4);
    if (inizio == kRigaVuota) {
        pos_ += 4;
        return QString();
    }
    const QByteArrayView riga = prossimaRiga();
    qsizetype primo = 0;
    while (primo < riga.size() && riga[primo] != '"')
        ++primo;
    if (primo == riga.size()) return testo(senzaSpazi(riga));
    // Between the first and the last quote, so a text that holds a quote reads back whole.
    qsizetype ultimo = riga.size() - 1;
    while (riga[ultimo] != '"')
        --ultimo;
    const qsizetype fine = ultimo > primo ? ultimo : riga.size();
    return testo(riga.sliced(primo + 1, fine - primo - 1));
}

QString FileInput::testo(QByteArrayView byte) {
    if (byte.isEmpty()) return QString();
    const auto trovato = testi_.constFind(byte);
    if (trovato != testi_.cend()) return *trovato;
    QString t = testoCp1252(byte);
    testi_.insert(byte, t);
    return t;
}

double FileInput::leggiNumero() {
    // 0 is most numbers of most files.
    static constexpr auto kRigaZero = std::bit_cast<uint32_t>(std::array{'0', '\r', '\n', '\0'});
    uint32_t inizio = 0;
    if (dati_.size() - pos_ >= 3) std::memcpy(&inizio, dati_.constData() + pos_, 3);
    if (inizio == kRigaZero) {
        pos_ += 3;
        return 0.0;
    }
    const QByteArrayView riga = senzaSpazi(prossimaRiga());
    if (riga.isEmpty()) return 0.0;
    double v = 0.0;
    if (interoSemplice(riga, v)) return v;
    bool ok = false;
    v = riga.toByteArray().toDouble(&ok);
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
    const QByteArrayView riga = senzaSpazi(prossimaRiga());
    if (riga.size() < 2 || riga.front() != '#' || riga.back() != '#')
        sollevaErrore(Err::TipoNonCorrispondente);
    std::optional<QDate> data = dataSemplice(riga);
    if (!data)
        data = QDate::fromString(QString::fromLatin1(riga.sliced(1, riga.size() - 2)), Qt::ISODate);
    if (!data->isValid()) sollevaErrore(Err::TipoNonCorrispondente);
    return *data;
}

namespace {
// The largest buffer a writer has grown, handed to the next writer: fresh memory
// costs a page fault per page, which weighs more than the writing itself.
thread_local std::string bufferLibero;
constexpr size_t kDimensioneIniziale = 1 << 16;
} // namespace

FileOutput::FileOutput(QString percorso)
    : percorso_(percorsoNativo(percorso)), dati_(std::move(bufferLibero)) {
    if (dati_.size() < kDimensioneIniziale) dati_.resize(kDimensioneIniziale);
}

FileOutput::FileOutput() : FileOutput(QString()) {}

FileOutput::~FileOutput() {
    if (dati_.size() > bufferLibero.size()) bufferLibero = std::move(dati_);
}

// The buffer is filled by hand up to usato_: one test of the room per value
// instead of the several that every std::string append makes.
char* FileOutput::spazio(size_t byte) {
    if (usato_ + byte > dati_.size()) dati_.resize(std::max(dati_.size() * 2, usato_ + byte));
    char* p = dati_.data() + usato_;
    usato_ += byte;
    return p;
}

void FileOutput::aggiungi(const char* testo, size_t byte) {
    std::memcpy(spazio(byte), testo, byte);
}

void FileOutput::scriviStringa(const QString& testo) {
    if (testo.isEmpty()) { // stored byte by byte: a copy call would cost more under the sanitizers
        char* p = spazio(4);
        p[0] = '"';
        p[1] = '"';
        p[2] = '\r';
        p[3] = '\n';
        return;
    }
    // ASCII and the Latin-1 letters are the same bytes in the code page and are
    // copied straight into place; any other character sends the text to the encoder.
    const size_t inizio = usato_;
    char* p = spazio(static_cast<size_t>(testo.size()) + 4);
    *p++ = '"';
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (u > 0xFF || (u >= 0x80 && u < 0xA0)) {
            QByteArray codificato;
            aggiungiCp1252(codificato, testo);
            usato_ = inizio + 1;
            aggiungi(codificato.constData(), static_cast<size_t>(codificato.size()));
            aggiungi("\"\r\n", 3);
            return;
        }
        *p++ = static_cast<char>(u);
    }
    std::memcpy(p, "\"\r\n", 3);
}

void FileOutput::scriviNumero(long long valore) {
    if (valore == 0) { // most numbers of most files
        aggiungi("0\r\n", 3);
        return;
    }
    char testo[24];
    char* fine = std::to_chars(testo, testo + sizeof testo - 2, valore).ptr;
    *fine++ = '\r';
    *fine++ = '\n';
    aggiungi(testo, static_cast<size_t>(fine - testo));
}

void FileOutput::scriviData(const QDate& data) {
    const int anno = data.year(), mese = data.month(), giorno = data.day();
    if (anno < 0 || anno > 9999) { // never in a diary; written as printf pads them
        char testo[32];
        const int n =
            std::snprintf(testo, sizeof testo, "#%04d-%02d-%02d#\r\n", anno, mese, giorno);
        aggiungi(testo, static_cast<size_t>(n));
        return;
    }
    char testo[] = "#0000-00-00#\r\n";
    const auto cifre = [&testo](int valore, int ultima, int quante) {
        for (int i = 0; i < quante; ++i, valore /= 10)
            testo[ultima - i] = static_cast<char>('0' + valore % 10);
    };
    cifre(anno, 4, 4);
    cifre(mese, 7, 2);
    cifre(giorno, 10, 2);
    aggiungi(testo, sizeof testo - 1);
}

void FileOutput::salva() {
    sostituisciFile(percorso_, scritto());
}
