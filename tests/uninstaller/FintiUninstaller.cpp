/*
 * Recording implementations of the uninstaller's three system services: each call is counted or
 * logged for later checks, and a flag or path list makes a call throw instead of answering.
 */
#include "FintiUninstaller.h"

#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"
#include "uninstaller/Modello.h"

QString CartellaDiSistemaFinta::leggi() {
    // Counted before the failure check, so failing reads are counted too.
    ++letture;
    if (fallisce)
        throw RuntimeError(453, QStringLiteral("Impossibile trovare il punto di ingresso"));
    return cartella;
}

QString RicercaFileFinta::primoFile(const QString& percorso) {
    // Logged before any error, so a path that throws still appears in cercati.
    cercati << percorso;
    if (inErrore.contains(percorso)) sollevaErrore(Err::NomeFileNonValido);
    const qsizetype separatore = ultimoSeparatore(percorso);
    const QString cartella = percorso.left(separatore + 1);
    const QString modello = percorso.mid(separatore + 1);
    for (const QString& esistente : esistenti) {
        const qsizetype s = ultimoSeparatore(esistente);
        if (esistente.left(s + 1) == cartella && corrispondeModello(esistente.mid(s + 1), modello))
            return esistente.mid(s + 1);
    }
    return {};
}

qint64 AvvioProgrammiFinto::avvia(const QString& programma, const QStringList& argomenti) {
    // Recorded before the failure, so a start that throws still counts as asked for.
    richiesti.push_back({programma, argomenti});
    if (fallisce) sollevaErrore(Err::FileNonTrovato);
    return risposta;
}
