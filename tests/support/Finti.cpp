/*
 * Implements the recording fakes declared in Finti.h. Each one stores the request it gets, then
 * answers from its queue of scripted replies, or gives a default when the queue is empty. The
 * printer and help fakes raise the errors a test sets on them. ServiziFinti installs every fake
 * when it is built and puts back the services it replaced when it is destroyed.
 */
#include "Finti.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

int MessaggiFinti::mostra(const QString& prompt, int stile, const QString& titolo) {
    mostrati.push_back({prompt, stile, titolo});
    // An empty queue answers vb::OK, so tests that script nothing get past every message.
    if (risposte.empty()) return vb::OK;
    const int r = risposte.front();
    risposte.pop_front();
    return r;
}

QStringList MessaggiFinti::prompts() const {
    QStringList elenco;
    for (const auto& m : mostrati)
        elenco << m.prompt;
    return elenco;
}

std::optional<QString> DialoghiFinti::mostra(const RichiestaDialogo& richiesta) {
    richieste.push_back(richiesta);
    if (scelte.empty()) return std::nullopt;
    const QString scelta = scelte.front();
    scelte.pop_front();
    // An empty scripted choice stands for Cancel, giving the same nullopt as an empty queue.
    if (scelta.isEmpty()) return std::nullopt;
    return scelta;
}

void StampanteFinta::apri() {
    // The opening is counted before any error, so failed openings still show in aperture.
    ++aperture;
    if (erroreApertura != 0) sollevaErrore(erroreApertura);
}

const DocumentoStampa& StampanteFinta::ultimo() const {
    // A static empty document keeps the returned reference valid after the failure is reported.
    static const DocumentoStampa nessuno;
    if (!stampati.empty()) return stampati.back();
    ADD_FAILURE() << "nothing was printed";
    return nessuno;
}

const PaginaStampa& StampanteFinta::primaPagina() const {
    static const PaginaStampa nessuna;
    const DocumentoStampa& documento = ultimo();
    if (!documento.pagine.empty()) return documento.pagine.front();
    // With nothing printed, ultimo has already reported the failure, so it is not reported twice.
    if (!stampati.empty()) ADD_FAILURE() << "a document without pages";
    return nessuna;
}

void StampanteFinta::stampa(const DocumentoStampa& documento) {
    // The error is raised before recording, so a failed print leaves stampati unchanged.
    if (erroreStampa != 0) sollevaErrore(erroreStampa);
    stampati.push_back(documento);
}

QString MenuPopupFinti::mostra(const RichiestaMenuPopup& richiesta) {
    mostrati.push_back(richiesta);
    if (scelte.empty()) return {};
    const QString scelta = scelte.front();
    scelte.pop_front();
    return scelta;
}

QStringList MenuPopupFinti::caption(std::size_t i) const {
    QStringList elenco;
    // at throws when fewer than i + 1 pop-ups were shown.
    for (const auto& voce : mostrati.at(i).voci)
        elenco << (voce.separatore ? QStringLiteral("-") : voce.caption);
    return elenco;
}

bool GuidaFinta::winHelp(const QString& fileGuida, int comando, std::uint32_t dati) {
    chiamate.push_back({fileGuida, comando, dati});
    // The call is recorded before the scripted error is thrown.
    if (errore) throw *errore;
    return riuscita;
}

// The printer fake is installed by its saved-pointer member's own initializer; it is built first
// because stampante is declared earlier.
ServiziFinti::ServiziFinti()
    : vecchiMessaggi_(ServizioMessaggi::installa(&messaggi)),
      vecchiDialoghi_(ServizioDialogoFile::installa(&dialoghi)),
      vecchioOrologio_(ServizioOrologio::installa(&orologio)),
      vecchioPuntatore_(ServizioPuntatore::installa(&puntatore)),
      vecchiaGuida_(ServizioGuida::installa(&guida)),
      vecchioMenuPopup_(ServizioMenuPopup::installa(&menuPopup)) {}

ServiziFinti::~ServiziFinti() {
    ServizioMessaggi::installa(vecchiMessaggi_);
    ServizioDialogoFile::installa(vecchiDialoghi_);
    ServizioOrologio::installa(vecchioOrologio_);
    ServizioPuntatore::installa(vecchioPuntatore_);
    ServizioGuida::installa(vecchiaGuida_);
    ServizioStampante::installa(vecchiaStampante_);
    ServizioMenuPopup::installa(vecchioMenuPopup_);
}

QByteArray leggiByte(const QString& percorso) {
    QFile f(percorso);
    // An unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void scriviByte(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    // When the file cannot be opened, nothing is written and no error is raised.
    if (f.open(QIODevice::WriteOnly)) f.write(dati);
}
