#pragma once

#include "platform/GestioneErrori.h"
#include "platform/PaginaStampa.h"
#include "platform/Servizio.h"

#include <QImage>
#include <QString>

// Where finished documents go: the system's default printer in the program,
// a recording fake in tests.
class StampanteService {
public:
    virtual ~StampanteService() = default;
    // A document starts with its first output; a missing or refusing printer
    // fails here with a run-time error.
    virtual void apri() {}
    // The ended document, every page of it; fails with a run-time error.
    virtual void stampa(const DocumentoStampa& documento) = 0;
};

using ServizioStampante = Servizio<StampanteService>;

// The printer object the printouts draw on. Settings and drawing calls build
// the pages of one document in memory; EndDoc hands it to the printer service,
// KillDoc throws it away. Either leaves the printer with its default settings
// and no document, ready for the next printout.
class Stampante {
public:
    enum class TipoLinea { Segmento, Riquadro };

    Stampante() { azzera(); }

    // Only character cells are offered: every printout places its items by
    // column and row. Any other mode is error 380.
    int ScaleMode() const { return vb::Characters; }
    void setScaleMode(int modo);

    // Portrait or landscape; error 380 otherwise. A page that already holds
    // something keeps its orientation, the next one takes the new one.
    int Orientation() const { return orientamento_; }
    void setOrientation(int orientamento);

    // A4 is the one paper size offered; error 380 otherwise.
    int PaperSize() const { return documento_.carta; }
    void setPaperSize(int carta);

    // vb::PRPQDraft to vb::PRPQHigh, or dots per inch; error 380 otherwise.
    int PrintQuality() const { return documento_.qualita; }
    void setPrintQuality(int qualita);

    QString FontName() const { return carattere_.nome; }
    void setFontName(const QString& nome);
    double FontSize() const { return carattere_.dimensione; } // points; error 380 when not above 0
    void setFontSize(double punti);
    bool FontBold() const { return carattere_.grassetto; }
    void setFontBold(bool attivo) { carattere_.grassetto = attivo; }
    bool FontItalic() const { return carattere_.corsivo; }
    void setFontItalic(bool attivo) { carattere_.corsivo = attivo; }
    bool FontUnderline() const { return carattere_.sottolineato; }
    void setFontUnderline(bool attivo) { carattere_.sottolineato = attivo; }
    bool FontStrikethru() const { return carattere_.barrato; }
    void setFontStrikethru(bool attivo) { carattere_.barrato = attivo; }

    // What the document is (DocumentoStampa::nome); back to "stampa" once the
    // document is ended or discarded.
    QString NomeDocumento() const { return documento_.nome; }
    void setNomeDocumento(const QString& nome) { documento_.nome = nome; }

    // The print position, in columns and rows.
    double CurrentX() const { return x_; }
    void setCurrentX(double colonna) { x_ = colonna; }
    double CurrentY() const { return y_; }
    void setCurrentY(double riga) { y_ = riga; }

    // Prints a line of text at the print position in the current font, then
    // moves to the start of the next row. An empty text leaves no mark.
    void Print(const QString& testo);
    // A number in the printer's number form: a blank before one of 0 or more.
    void Print(int numero);
    void Print(char) = delete; // a character is text: pass a QString

    // A straight line, or a rectangle with these opposite corners; the print
    // position moves to the second point.
    void Line(double x1, double y1, double x2, double y2, TipoLinea tipo = TipoLinea::Segmento);

    // The picture at its own size (its size on the screen) with its top left
    // corner at column x, row y.
    void PaintPicture(const QImage& immagine, double x, double y);
    void PaintPicture(const Figura& figura, double x, double y);

    void NewPage();
    // Sends the document; without any output there is nothing to send. The
    // printer is reset before the service is called, so a failing printer
    // leaves no half-built document behind.
    void EndDoc();
    // Discards the document unsent.
    void KillDoc() { azzera(); }

    // Whether a document has been started and not yet ended or discarded.
    bool documentoAperto() const { return aperto_; }

private:
    void azzera();
    PaginaStampa& paginaPerDisegnare();
    void aggiungi(VoceStampa voce);
    // A picture's item, placed at its own size.
    static VoceStampa voceImmagine(VoceStampa::Tipo tipo, const QSizeF& pixel, double x, double y);

    DocumentoStampa documento_;
    bool aperto_ = false;
    int orientamento_ = vb::PRORPortrait;
    CarattereStampa carattere_;
    double x_ = 0;
    double y_ = 0;
};

// The program's one printer object.
Stampante& Printer();

// The set-up every printout of the program starts from, in this orientation:
// character cells, A4, high quality, plain "Times New Roman" at 12 points;
// `cosa` says what the printout is (DocumentoStampa::nome).
void impostaStampaComune(int orientamento, const QString& cosa = QStringLiteral("stampa"));

// Prints a text at this column and row of the printer.
void stampaIn(double colonna, double riga, const QString& testo);

// Leaves the printer clean when a printout stops on an error: a document that
// was not ended when the guard goes out of scope is discarded.
class GuardiaDocumento {
public:
    GuardiaDocumento() = default;
    ~GuardiaDocumento() { Printer().KillDoc(); }
    GuardiaDocumento(const GuardiaDocumento&) = delete;
    GuardiaDocumento& operator=(const GuardiaDocumento&) = delete;
};

// A printout started by a button or a menu item: the command stays disabled
// while it prints, an error is reported under "STAMPA" and drops the
// half-built document, so the next printout starts clean. A button that had
// the focus gets it back: disabling it took it away, and the printer's
// message box would otherwise hand it back to no control at all.
template <typename Comando, typename Corpo> void stampaDa(Comando& comando, Corpo&& corpo) {
    constexpr bool prendeFocus = requires {
        comando.SetFocus();
    };
    bool avevaFocus = false;
    if constexpr (prendeFocus) avevaFocus = comando.haFocus();
    comando.setEnabled(false);
    conRapporto(QStringLiteral("STAMPA"), [&corpo] {
        GuardiaDocumento guardia;
        corpo();
    });
    comando.setEnabled(true);
    if constexpr (prendeFocus) {
        if (avevaFocus && comando.Visible()) comando.SetFocus();
    }
}
