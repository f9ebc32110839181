#pragma once

#include <QString>
#include <exception>

// A run-time error as the windows and data readers see it: a fixed number and
// a fixed Italian description, thrown by platform calls and caught by the
// procedures that report errors.
struct RuntimeError : std::exception {
    int number;
    QString description;

    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);
    const char* what() const noexcept override { return "RuntimeError"; }
};

namespace Err {
constexpr int ArgomentoNonValido = 5;
constexpr int Overflow = 6;
constexpr int IndiceFuori = 9;
constexpr int DivisionePerZero = 11;
constexpr int TipoNonCorrispondente = 13;
constexpr int NomeFileNonValido = 52;
constexpr int FileNonTrovato = 53;
constexpr int FileGiaAperto = 55;
constexpr int ErroreIO = 57;
constexpr int DiscoPieno = 61;
constexpr int OltreFineFile = 62;
constexpr int AutorizzazioneNegata = 70;
constexpr int AccessoPercorso = 75;
constexpr int PercorsoNonTrovato = 76;
constexpr int ValoreProprieta = 380;
constexpr int Stampante = 482;
constexpr int Annullata = 32755;
} // namespace Err

// The fixed description of an error number; an unknown number gets a generic text.
QString descrizioneErrore(int number);

[[noreturn]] void sollevaErrore(int number);

// "prefisso" + number + " " + description: the body of every error report.
QString testoErrore(const QString& prefisso, const RuntimeError& e);

// The standard report of a procedure or handler: name + " - ERRORE : " + number + " " +
// description.
QString rapportoErrore(const QString& nome, const RuntimeError& e);
