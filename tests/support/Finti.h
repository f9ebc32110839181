#pragma once

#include "TestiLeggibili.h"
#include "platform/DialogoFile.h"
#include "platform/Guida.h"
#include "platform/MenuPopup.h"
#include "platform/MessageBox.h"
#include "platform/Orologio.h"
#include "platform/Puntatore.h"
#include "platform/RuntimeError.h"
#include "platform/Stampante.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Recording, scriptable stand-ins for the services that would block or need a screen.

struct MessaggioMostrato {
    QString prompt;
    int stile;
    QString titolo;
};

class MessaggiFinti : public MessageBoxService {
public:
    std::vector<MessaggioMostrato> mostrati;
    std::deque<int> risposte; // answered in order; vb::OK when none is left

    int mostra(const QString& prompt, int stile, const QString& titolo) override;
    QStringList prompts() const;
    // The style of the i-th message (the last one's for ultimoStile), or -1
    // when there is none: a check on it fails rather than reading past the end.
    int stile(std::size_t i) const { return i < mostrati.size() ? mostrati[i].stile : -1; }
    int ultimoStile() const { return mostrati.empty() ? -1 : mostrati.back().stile; }
};

class DialoghiFinti : public DialogoFileService {
public:
    std::vector<RichiestaDialogo> richieste;
    std::deque<QString> scelte; // an empty text cancels; cancel when none is left

    std::optional<QString> mostra(const RichiestaDialogo& richiesta) override;
};

class OrologioFinto : public OrologioService {
public:
    QDate data{2026, 3, 15};
    QTime ora{14, 6, 18};
    QDate oggi() override { return data; }
    QDateTime adesso() override { return QDateTime(data, ora); }
};

class PuntatoreFinto : public PuntatoreService {
public:
    int codice = 0;
    std::vector<int> storia;
    int attuale() override { return codice; }
    void imposta(int c) override {
        codice = c;
        storia.push_back(c);
    }
};

// Records every document the printer object ends. A number other than 0 in
// erroreApertura or erroreStampa makes the opening of a document or the
// sending of one fail with that run-time error (482 for a printer error).
class StampanteFinta : public StampanteService {
public:
    std::vector<DocumentoStampa> stampati;
    int aperture = 0;
    int erroreApertura = 0;
    int erroreStampa = 0;

    // The printer object starts and ends each test without a document.
    StampanteFinta() { Printer().KillDoc(); }
    ~StampanteFinta() override { Printer().KillDoc(); }
    StampanteFinta(const StampanteFinta&) = delete;
    StampanteFinta& operator=(const StampanteFinta&) = delete;

    // The last document, and its first page: when there is none, the check
    // fails and an empty one stands in, so that the test goes on to its end.
    const DocumentoStampa& ultimo() const;
    const PaginaStampa& primaPagina() const;

    void apri() override;
    void stampa(const DocumentoStampa& documento) override;
};

class MenuPopupFinti : public MenuPopupService {
public:
    std::vector<RichiestaMenuPopup> mostrati;
    std::deque<QString> scelte; // the item the user picks; empty text or none left: dismissed

    QString mostra(const RichiestaMenuPopup& richiesta) override;
    // Captions of the items (separators included as "-") of the pop-up shown i-th.
    QStringList caption(std::size_t i) const;
};

struct ChiamataGuida {
    QString fileGuida;
    int comando;
    std::uint32_t dati;
};

class GuidaFinta : public GuidaService {
public:
    std::vector<ChiamataGuida> chiamate;
    bool riuscita = true;
    std::optional<RuntimeError> errore; // raised by every call when set, as a missing engine does

    bool winHelp(const QString& fileGuida, int comando, std::uint32_t dati) override;
};

// Installs every fake for the life of the object and puts the previous services back.
class ServiziFinti {
public:
    MessaggiFinti messaggi;
    DialoghiFinti dialoghi;
    OrologioFinto orologio;
    PuntatoreFinto puntatore;
    GuidaFinta guida;
    StampanteFinta stampante;
    MenuPopupFinti menuPopup;

    ServiziFinti();
    ~ServiziFinti();
    ServiziFinti(const ServiziFinti&) = delete;
    ServiziFinti& operator=(const ServiziFinti&) = delete;

private:
    MessageBoxService* vecchiMessaggi_;
    DialogoFileService* vecchiDialoghi_;
    OrologioService* vecchioOrologio_;
    PuntatoreService* vecchioPuntatore_;
    GuidaService* vecchiaGuida_;
    StampanteService* vecchiaStampante_ = ServizioStampante::installa(&stampante);
    MenuPopupService* vecchioMenuPopup_;
};

QByteArray leggiByte(const QString& percorso);
void scriviByte(const QString& percorso, const QByteArray& dati);

// The number of the run-time error that `azione` raises; 0 when it raises none.
inline int erroreDi(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const RuntimeError& e) {
        return e.number;
    }
    return 0;
}
