#include "platform_widgets/StampanteQt.h"

#include "platform/MessageBox.h"
#include "platform/Orologio.h"
#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The unprintable edge of a common office printer: a sixth of an inch on every
// side, so the widest landscape printout (132 columns) and the longest portrait
// one (67 rows) fit on A4.
constexpr double kMarginePunti = 12.0;

// Lines are as thin as a printer's dot, but never thinner than 1/300 inch so
// that they show at every resolution.
constexpr double kSpessoreLineaPollici = 1.0 / 300.0;

constexpr double kTwipsPerPollice = 1440.0;

// The printouts ask for the fonts of the system they were written for; the
// metric-compatible Liberation fonts keep every text as wide as it was meant.
void sostituisciCaratteri() {
    static const bool fatto = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)fatto;
}

void impostaPagina(QPrinter& stampante, int orientamento) {
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageOrientation(orientamento == vb::PRORLandscape ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    // A printer whose own edge is wider keeps it.
    stampante.setPageMargins(QMarginsF(kMarginePunti, kMarginePunti, kMarginePunti, kMarginePunti),
                             QPageLayout::Point);
}

QFont fontDi(const CarattereStampa& c) {
    QFont font(c.nome);
    font.setPointSizeF(c.dimensione);
    font.setBold(c.grassetto);
    font.setItalic(c.corsivo);
    font.setUnderline(c.sottolineato);
    font.setStrikeOut(c.barrato);
    return font;
}

class Pittore {
public:
    explicit Pittore(QPainter& p)
        : p_(p), puntiX_(p.device()->logicalDpiX()), puntiY_(p.device()->logicalDpiY()) {}

    void disegna(const PaginaStampa& pagina) {
        QPen penna(Qt::black);
        penna.setWidthF(std::max(1.0, puntiX_ * kSpessoreLineaPollici));
        p_.setPen(penna);
        p_.setBrush(Qt::NoBrush);
        for (const VoceStampa& v : pagina.voci) {
            switch (v.tipo) {
            case VoceStampa::Tipo::Testo:
                testo(v);
                break;
            case VoceStampa::Tipo::Linea:
                p_.drawLine(punto(v.x, v.y), punto(v.x2, v.y2));
                break;
            case VoceStampa::Tipo::Rettangolo:
                p_.drawRect(QRectF(punto(v.x, v.y), punto(v.x2, v.y2)).normalized());
                break;
            case VoceStampa::Tipo::Immagine:
                p_.drawImage(QRectF(punto(v.x, v.y), punto(v.x2, v.y2)), v.immagine);
                break;
            case VoceStampa::Tipo::Figura:
                figura(v);
                break;
            }
        }
    }

private:
    QPointF punto(double colonna, double riga) const {
        return {colonna * vb::kTwipsPerColonna / kTwipsPerPollice * puntiX_,
                riga * vb::kTwipsPerRiga / kTwipsPerPollice * puntiY_};
    }

    // The print position is the top of the text's line, not its baseline.
    void testo(const VoceStampa& v) {
        const QFont font = fontDi(v.carattere);
        p_.setFont(font);
        const QFontMetricsF metrica(font, p_.device());
        p_.drawText(punto(v.x, v.y) + QPointF(0, metrica.ascent()), v.testo);
    }

    void figura(const VoceStampa& v) {
        if (!v.figura.disegna) return;
        p_.save();
        v.figura.disegna(p_, QRectF(punto(v.x, v.y), punto(v.x2, v.y2)));
        p_.restore();
    }

    QPainter& p_;
    double puntiX_;
    double puntiY_;
};

} // namespace

void disegnaDocumento(const DocumentoStampa& documento, QPrinter& stampante) {
    sostituisciCaratteri();
    if (documento.pagine.empty()) return;
    impostaPagina(stampante, documento.pagine.front().orientamento);
    QPainter p;
    if (!p.begin(&stampante)) sollevaErrore(Err::Stampante);
    for (std::size_t i = 0; i < documento.pagine.size(); ++i) {
        const PaginaStampa& pagina = documento.pagine[i];
        if (i > 0) {
            impostaPagina(stampante, pagina.orientamento);
            if (!stampante.newPage()) {
                p.end();
                sollevaErrore(Err::Stampante);
            }
        }
        Pittore(p).disegna(pagina);
    }
    if (!p.end()) sollevaErrore(Err::Stampante);
}

void stampaSuPdf(const DocumentoStampa& documento, const QString& percorso) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(percorso);
    stampante.setDocName(QCoreApplication::applicationName());
    disegnaDocumento(documento, stampante);
    // Qt says nothing when it cannot write the file; an empty file is no PDF.
    if (QFileInfo(percorso).size() == 0) sollevaErrore(Err::Stampante);
}

QString nomeStampa(const QString& cosa, const QDateTime& quando) {
    const QString nome = cosa.simplified().replace(u' ', u'-');
    return QStringLiteral("Vorlendario-%1-%2").arg(nome, quando.toString(u"yyyy-MM-dd-HHmmss"));
}

QString riservaPdf(const QString& cartella, const QString& cosa, const QDateTime& quando) {
    const QString base = QDir(cartella).filePath(nomeStampa(cosa, quando));
    for (int n = 1;; ++n) {
        const QString percorso =
            base + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".pdf");
        // Creating the file only when it is new is what keeps an earlier printout safe.
        QFile file(percorso);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return percorso;
        if (!file.exists()) sollevaErrore(Err::Stampante);
    }
}

QString cartellaPdfPredefinita() {
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documenti.isEmpty() && QDir(documenti).exists() ? documenti : QDir::homePath();
}

StampanteQt::StampanteQt(QString cartellaPdf, SistemaDiStampa& sistema)
    : cartellaPdf_(std::move(cartellaPdf)), sistema_(sistema) {}

void StampanteQt::stampa(const DocumentoStampa& documento) {
    const QDateTime quando = Adesso();
    if (const std::unique_ptr<QPrinter> stampante = sistema_.predefinita()) {
        // A job the queue does not take is lost without a word: the runner is told.
        if (!sistema_.accettaLavori(*stampante)) sollevaErrore(Err::Stampante);
        stampante->setDocName(nomeStampa(documento.nome, quando));
        disegnaDocumento(documento, *stampante);
        if (!sistema_.lavoroCreato(*stampante)) sollevaErrore(Err::Stampante);
        return;
    }
    const QString cartella = cartellaPdf_.isEmpty() ? cartellaPdfPredefinita() : cartellaPdf_;
    const QString percorso = riservaPdf(cartella, documento.nome, quando);
    try {
        stampaSuPdf(documento, percorso);
    } catch (const RuntimeError&) {
        QFile::remove(percorso); // no empty file left behind
        throw;
    }
    MsgBox(QStringLiteral("Nessuna stampante disponibile: la stampa è stata salvata nel file\n") +
               QDir::toNativeSeparators(percorso),
           vb::Information);
}

void installaStampanteQt() {
    static StampanteQt stampante;
    ServizioStampante::installa(&stampante);
}
