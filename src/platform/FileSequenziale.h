#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>
#include <cstdint>
#include <string>

// The data files hold one value per line, each line ended by CR LF, in the
// ANSI code page: a String in double quotes (not escaped), an Integer or Long
// as decimal digits, a Date as #yyyy-mm-dd#.

// Reads such a file. The whole file is read when it is opened; the object holds
// no operating-system handle afterwards, so nothing stays open after an error.
class FileInput {
public:
    // Error 53 when the file is missing, 76 when its folder is, 75 when it cannot be read.
    explicit FileInput(const QString& percorso);
    // A file's bytes already in memory, read by the same rules.
    static FileInput inMemoria(QByteArray dati);

    // Each read takes the next line; past the last line is error 62.
    QString leggiStringa();
    int16_t leggiInteger(); // 13 on a non-number, 6 out of range
    int32_t leggiLong();    // 13 on a non-number, 6 out of range
    QDate leggiData();      // 13 when not a #yyyy-mm-dd# date
    bool fineFile() const { return pos_ >= dati_.size(); }

private:
    FileInput() = default;
    QByteArrayView prossimaRiga();
    double leggiNumero();
    // The text of these bytes. A text that recurs (a route, a pace, the weather)
    // is decoded once and shared by every value that holds it.
    QString testo(QByteArrayView byte);

    QByteArray dati_;
    qsizetype pos_ = 0;
    // Keyed by the bytes in dati_, which never change once read.
    QHash<QByteArrayView, QString> testi_;
};

// Writes such a file. Nothing touches the disk until salva(), which replaces the
// file in one step, so a failed save leaves the previous file whole.
class FileOutput {
public:
    explicit FileOutput(QString percorso);
    FileOutput(); // in memory only: scritto() holds the bytes, salva() has no file to write
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    void scriviStringa(const QString& testo);
    void scriviInteger(int16_t valore) { scriviNumero(valore); }
    void scriviLong(int32_t valore) { scriviNumero(valore); }
    void scriviData(const QDate& data);

    // The bytes written so far, as salva() would put them in the file.
    QByteArrayView scritto() const { return QByteArrayView(dati_.data(), qsizetype(usato_)); }

    // Replaces the file in one step (sostituisciFile): 76 when the folder is
    // missing, 75 when the path is a folder, 70 when writing is denied, 61 when
    // the disk is full, 57 on any other failure.
    void salva();

private:
    void scriviNumero(long long valore);
    char* spazio(size_t byte); // the next `byte` bytes of the file, to fill
    void aggiungi(const char* testo, size_t byte);

    QString percorso_;
    std::string dati_; // the file's bytes up to usato_, then room to grow
    size_t usato_ = 0;
};
