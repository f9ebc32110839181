/*
 * Builds the run-time errors that platform calls throw, each a number paired with a fixed Italian
 * description, and the report texts made from them.
 */
#include "platform/RuntimeError.h"

// Given only a number, the constructor looks up the standard text, so every error thrown by number
// carries the same description.
RuntimeError::RuntimeError(int numero) : number(numero), description(descrizioneErrore(numero)) {}

// Lets a caller attach its own description in place of the standard text.
RuntimeError::RuntimeError(int numero, QString descrizione)
    : number(numero), description(std::move(descrizione)) {}

// Each number named in Err has its own text here; any other number, 0 included, gets the generic
// description.
QString descrizioneErrore(int number) {
    switch (number) {
    case 5:
        return QStringLiteral("Chiamata di routine o argomento non validi");
    case 6:
        return QStringLiteral("Overflow");
    case 9:
        return QStringLiteral("Indice non incluso nell'intervallo");
    case 11:
        return QStringLiteral("Divisione per zero");
    case 13:
        return QStringLiteral("Tipo non corrispondente");
    case 52:
        return QStringLiteral("Nome o numero di file non valido");
    case 53:
        return QStringLiteral("Impossibile trovare il file");
    case 55:
        return QStringLiteral("File già aperto");
    case 57:
        return QStringLiteral("Errore di I/O sulla periferica");
    case 61:
        return QStringLiteral("Disco pieno");
    case 62:
        return QStringLiteral("Input oltre la fine del file");
    case 70:
        return QStringLiteral("Autorizzazione negata");
    case 75:
        return QStringLiteral("Errore di accesso al percorso/file");
    case 76:
        return QStringLiteral("Impossibile trovare il percorso");
    case 380:
        return QStringLiteral("Valore della proprietà non valido");
    case 482:
        return QStringLiteral("Errore della stampante");
    case 32755:
        return QStringLiteral("Operazione annullata");
    default:
        return QStringLiteral("Errore definito dall'applicazione o dall'oggetto");
    }
}

// Throws by value; handlers catch RuntimeError to read its number and description.
void sollevaErrore(int number) {
    throw RuntimeError(number);
}

QString testoErrore(const QString& prefisso, const RuntimeError& e) {
    // The number is written in plain decimal with no padding, followed by one blank and the
    // description.
    return prefisso + QString::number(e.number) + QLatin1Char(' ') + e.description;
}

// Example: name "Salva" and error 61 give "Salva - ERRORE : 61 Disco pieno".
QString rapportoErrore(const QString& nome, const RuntimeError& e) {
    return testoErrore(nome + QStringLiteral(" - ERRORE : "), e);
}
