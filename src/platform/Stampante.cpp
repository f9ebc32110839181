/*
 * Printer() holds a single Stampante that gathers a printout in memory. Setters check and store
 * settings; drawing calls add items, in character cells, to the last page at the current position;
 * NewPage starts another page; EndDoc hands the document to the installed printer service and
 * resets. The service's apri is called once, at the first drawing call after a reset, and without
 * a back end both apri and stampa throw 482.
 */
#include "platform/Stampante.h"

#include "platform/RuntimeError.h"

#include <utility>

namespace {
// Without a back end there is no printer to print on.
class NessunaStampante : public StampanteService {
public:
    void apri() override { sollevaErrore(Err::Stampante); }
    void stampa(const DocumentoStampa&) override { sollevaErrore(Err::Stampante); }
};

// A picture's own size is its size on the screen, 15 twips to a pixel (96 dots
// per inch); a picture taken from a high-density screen counts its pixels as the
// screen's layout does.
constexpr double kTwipsPerPixel = 15.0;
} // namespace

template <> StampanteService* Servizio<StampanteService>::predefinito() {
    static NessunaStampante nessuna;
    return &nessuna;
}

// Created on the first call and kept for the whole run, so every printout shares it.
Stampante& Printer() {
    static Stampante stampante;
    return stampante;
}

void impostaStampaComune(int orientamento, const QString& cosa) {
    Stampante& p = Printer();
    p.setNomeDocumento(cosa);
    p.setScaleMode(vb::Characters);
    p.setOrientation(orientamento);
    p.setPaperSize(vb::PRPSA4);
    p.setFontBold(false);
    p.setFontItalic(false);
    p.setFontUnderline(false);
    p.setFontStrikethru(false);
    p.setPrintQuality(vb::PRPQHigh);
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(12);
}

// Places the text at this cell; afterwards the position is column 0 of the next row.
void stampaIn(double colonna, double riga, const QString& testo) {
    Stampante& p = Printer();
    p.setCurrentX(colonna);
    p.setCurrentY(riga);
    p.Print(testo);
}

void Stampante::azzera() {
    documento_ = DocumentoStampa{};
    documento_.pagine.emplace_back();
    aperto_ = false;
    orientamento_ = vb::PRORPortrait;
    // After a reset the font is unstyled 10-point Arial and the document holds one empty page, so
    // pagine.back() has a page to refer to.
    carattere_ = CarattereStampa{QStringLiteral("Arial"), 10};
    x_ = 0;
    y_ = 0;
}

void Stampante::setScaleMode(int modo) {
    // Only character cells are accepted, and nothing is stored.
    if (modo != vb::Characters) sollevaErrore(Err::ValoreProprieta);
}

void Stampante::setOrientation(int orientamento) {
    if (orientamento != vb::PRORPortrait && orientamento != vb::PRORLandscape)
        sollevaErrore(Err::ValoreProprieta);
    orientamento_ = orientamento;
    // The current page takes the new orientation only while nothing is drawn on it; otherwise
    // orientamento_ waits for the next NewPage.
    if (documento_.pagine.back().voci.empty()) documento_.pagine.back().orientamento = orientamento;
}

void Stampante::setPaperSize(int carta) {
    if (carta != vb::PRPSA4) sollevaErrore(Err::ValoreProprieta);
    documento_.carta = carta;
}

void Stampante::setPrintQuality(int qualita) {
    // Accepts -4 through -1 and any positive number; 0 and anything below -4 throw 380.
    if (qualita < vb::PRPQHigh || qualita == 0) sollevaErrore(Err::ValoreProprieta);
    documento_.qualita = qualita;
}

void Stampante::setFontName(const QString& nome) {
    if (nome.trimmed().isEmpty()) sollevaErrore(Err::ValoreProprieta);
    carattere_.nome = nome;
}

void Stampante::setFontSize(double punti) {
    // Written as !(punti > 0) so that NaN is refused along with zero and negative sizes.
    if (!(punti > 0)) sollevaErrore(Err::ValoreProprieta);
    carattere_.dimensione = punti;
}

PaginaStampa& Stampante::paginaPerDisegnare() {
    // The service is opened once per document, at the first drawing; if apri throws, aperto_ stays
    // false and the next drawing call tries again.
    if (!aperto_) {
        ServizioStampante::attuale().apri();
        aperto_ = true;
    }
    return documento_.pagine.back();
}

void Stampante::aggiungi(VoceStampa voce) {
    paginaPerDisegnare().voci.push_back(std::move(voce));
}

void Stampante::Print(const QString& testo) {
    // Empty text draws nothing but still opens the printer and moves down a row, like a blank
    // line.
    if (testo.isEmpty()) {
        paginaPerDisegnare();
    } else {
        VoceStampa voce;
        voce.tipo = VoceStampa::Tipo::Testo;
        voce.x = x_;
        voce.y = y_;
        voce.testo = testo;
        voce.carattere = carattere_;
        aggiungi(std::move(voce));
    }
    // Each Print ends its line: a print at (5, 3) leaves the next one starting at (0, 4).
    x_ = 0;
    y_ += 1;
}

void Stampante::Print(int numero) {
    const QString cifre = QString::number(numero);
    // A non-negative number gets a leading blank where a minus sign would stand: 42 prints " 42",
    // and -42 prints "-42".
    Print(numero < 0 ? cifre : QStringLiteral(" ") + cifre);
}

void Stampante::Line(double x1, double y1, double x2, double y2, TipoLinea tipo) {
    VoceStampa voce;
    voce.tipo =
        tipo == TipoLinea::Riquadro ? VoceStampa::Tipo::Rettangolo : VoceStampa::Tipo::Linea;
    voce.x = x1;
    voce.y = y1;
    voce.x2 = x2;
    voce.y2 = y2;
    aggiungi(std::move(voce));
    // The position ends at the second point, so it follows the line just drawn.
    x_ = x2;
    y_ = y2;
}

VoceStampa Stampante::voceImmagine(VoceStampa::Tipo tipo, const QSizeF& pixel, double x, double y) {
    VoceStampa voce;
    voce.tipo = tipo;
    voce.x = x;
    voce.y = y;
    // Pixels become cells through twips: a 96×48 picture spans 96·15/120 = 12 columns and
    // 48·15/240 = 3 rows.
    voce.x2 = x + pixel.width() * kTwipsPerPixel / vb::kTwipsPerColonna;
    voce.y2 = y + pixel.height() * kTwipsPerPixel / vb::kTwipsPerRiga;
    return voce;
}

void Stampante::PaintPicture(const QImage& immagine, double x, double y) {
    VoceStampa voce =
        voceImmagine(VoceStampa::Tipo::Immagine, immagine.deviceIndependentSize(), x, y);
    voce.immagine = immagine;
    aggiungi(std::move(voce));
}

void Stampante::PaintPicture(const Figura& figura, double x, double y) {
    VoceStampa voce = voceImmagine(VoceStampa::Tipo::Figura, figura.dimensione, x, y);
    voce.figura = figura;
    aggiungi(std::move(voce));
}

void Stampante::NewPage() {
    // Opening first means a NewPage on an empty document still opens the printer and keeps that
    // empty page.
    paginaPerDisegnare();
    documento_.pagine.emplace_back();
    // The new page takes the last orientation set, even one set while the previous page had items.
    documento_.pagine.back().orientamento = orientamento_;
    x_ = 0;
    y_ = 0;
}

void Stampante::EndDoc() {
    // A document that drew nothing is discarded without calling the service.
    if (!aperto_) {
        azzera();
        return;
    }
    // The document is moved out and the printer reset before printing, so even when stampa throws
    // the next printout starts clean.
    const DocumentoStampa documento = std::move(documento_);
    azzera();
    ServizioStampante::attuale().stampa(documento);
}
