/*
 * Turns the help page into topics and builds the keyword index over them. leggiGuida reads the
 * file as UTF-8 and passes it to analizzaGuida. That function strips comments, takes the title and
 * every style block, then cuts the body at each h1/h2 heading before </body>; an h1 only sets the
 * chapter for the topics after it. indiceGuida lists every keyword with its topic's position,
 * sorted by a case- and accent-folded key, and filtraIndice keeps the entries in which a folded
 * word starts with the typed text. messaggioGuida turns the reading's EsitoGuida into the user's
 * message.
 */
#include "platform/FileGuida.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

namespace {

const QRegularExpression::PatternOptions kOpzioni =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// Copies the text between matches unchanged and replaces each entity. Numeric ones, decimal or
// hex, are replaced when they parse and fall in 1..0x10FFFF; named ones only when they are among
// the six in the table. Anything else, such as "&#0;" or "&copy;", stays as written.
QString decodificaEntita(const QString& testo) {
    static const QRegularExpression entita(QStringLiteral("&(#[0-9]+|#x[0-9a-f]+|[a-z]+);"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString risultato;
    qsizetype da = 0;
    for (auto it = entita.globalMatch(testo); it.hasNext();) {
        const auto m = it.next();
        risultato += testo.mid(da, m.capturedStart() - da);
        const QString nome = m.captured(1);
        QString sostituto = m.captured(0);
        if (nome.startsWith(u'#')) {
            bool ok = false;
            const uint codice = nome.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                    ? nome.mid(2).toUInt(&ok, 16)
                                    : nome.mid(1).toUInt(&ok);
            const char32_t carattere = codice;
            if (ok && codice > 0 && codice <= 0x10FFFF)
                sostituto = QString::fromUcs4(&carattere, 1);
        } else {
            static const QHash<QString, QString> nomi{
                {QStringLiteral("amp"), QStringLiteral("&")},
                {QStringLiteral("lt"), QStringLiteral("<")},
                {QStringLiteral("gt"), QStringLiteral(">")},
                {QStringLiteral("quot"), QStringLiteral("\"")},
                {QStringLiteral("apos"), QStringLiteral("'")},
                {QStringLiteral("nbsp"), QStringLiteral(" ")}};
            sostituto = nomi.value(nome.toLower(), sostituto);
        }
        risultato += sostituto;
        da = m.capturedEnd();
    }
    return risultato + testo.mid(da);
}

// The text a reader sees: tags dropped, entities decoded, blanks collapsed.
QString testoSemplice(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString t = html;
    t.replace(tag, QString());
    return decodificaEntita(t).simplified();
}

// Scans every name=value pair, quoted with " or ' or bare, and returns the entity-decoded value of
// the first whose name equals nome ignoring case. Only the group that took part (2, 3 or 4) has a
// start >= 0. An absent attribute and an empty one both give an empty string.
QString attributo(const QString& attributi, const QString& nome) {
    static const QRegularExpression attr(
        QStringLiteral(R"re(([a-z][a-z0-9_-]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = attr.globalMatch(attributi); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).compare(nome, Qt::CaseInsensitive) != 0) continue;
        for (int g = 2; g <= 4; ++g)
            if (m.capturedStart(g) >= 0) return decodificaEntita(m.captured(g));
    }
    return {};
}

// Blanks are collapsed before the test, so duplicates are caught ignoring case, and empty pieces
// such as the one after a trailing ";" are dropped.
void aggiungiChiave(QStringList& chiavi, const QString& chiave) {
    const QString c = chiave.simplified();
    if (c.isEmpty() || chiavi.contains(c, Qt::CaseInsensitive)) return;
    chiavi << c;
}

// Lower case without accents, so that "Velocità" and "velocita" meet.
QString piegata(const QString& testo) {
    // NFD splits "à" into "a" plus a combining mark, the loop drops the mark, and case folding
    // then lowers what is left.
    const QString scomposta = testo.normalized(QString::NormalizationForm_D);
    QString risultato;
    risultato.reserve(scomposta.size());
    for (const QChar c : scomposta)
        if (c.category() != QChar::Mark_NonSpacing) risultato += c;
    return risultato.toCaseFolded();
}

} // namespace

// Linear search; the id must match exactly, case included, and the first such topic wins.
int ContenutoGuida::posizione(const QString& id) const {
    for (size_t i = 0; i < argomenti.size(); ++i)
        if (argomenti[i].id == id) return static_cast<int>(i);
    return -1;
}

ContenutoGuida analizzaGuida(const QString& sorgente) {
    static const QRegularExpression commento(QStringLiteral("<!--.*?-->"), kOpzioni);
    static const QRegularExpression titolo(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                           kOpzioni);
    static const QRegularExpression intestazione(
        QStringLiteral("<h([12])(\\s[^>]*)?>(.*?)</h\\1\\s*>"), kOpzioni);
    static const QRegularExpression stile(QStringLiteral("<style[^>]*>(.*?)</style\\s*>"),
                                          kOpzioni);
    static const QRegularExpression fineCorpo(QStringLiteral("</body\\s*>"), kOpzioni);

    QString html = sorgente;
    // Comments go first so that a heading, title or style inside one is never seen.
    html.replace(commento, QString());

    ContenutoGuida guida;
    const auto t = titolo.match(html);
    if (t.hasMatch()) guida.titolo = testoSemplice(t.captured(1));

    for (auto it = stile.globalMatch(html); it.hasNext();)
        guida.stile += it.next().captured(1);

    const auto fine = fineCorpo.match(html);
    // Headings at or after </body> are ignored and the last topic ends there; without </body> the
    // text runs to the end of the page.
    const qsizetype fineTesto = fine.hasMatch() ? fine.capturedStart() : html.size();

    std::vector<QRegularExpressionMatch> titoli;
    for (auto it = intestazione.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        if (m.capturedStart() >= fineTesto) break;
        titoli.push_back(std::move(m));
    }

    QString capitolo;
    for (size_t i = 0; i < titoli.size(); ++i) {
        const auto& m = titoli[i];
        if (m.captured(1) == QLatin1String("1")) {
            capitolo = testoSemplice(m.captured(3));
            continue;
        }
        ArgomentoGuida a;
        a.titolo = testoSemplice(m.captured(3));
        a.capitolo = capitolo;
        a.id = attributo(m.captured(2), QStringLiteral("id"));
        // A topic without an id is named by its 1-based place among topics: the third topic
        // becomes "argomento-3".
        if (a.id.isEmpty()) a.id = QStringLiteral("argomento-%1").arg(guida.argomenti.size() + 1);
        aggiungiChiave(a.chiavi, a.titolo);
        for (const QString& c : attributo(m.captured(2), QStringLiteral("data-chiavi")).split(u';'))
            aggiungiChiave(a.chiavi, c);
        // A topic's HTML runs from the start of its own heading to the start of the next heading,
        // h1 or h2, or to fineTesto, then is trimmed.
        const qsizetype fineArgomento =
            i + 1 < titoli.size() ? titoli[i + 1].capturedStart() : fineTesto;
        a.html = html.mid(m.capturedStart(), fineArgomento - m.capturedStart()).trimmed();
        guida.argomenti.push_back(std::move(a));
    }
    return guida;
}

LetturaGuida leggiGuida(const QString& percorso) {
    const QFileInfo info(percorsoNativo(percorso));
    // Nothing at the path gives Mancante; a folder, a failed open or a read error gives
    // Illeggibile.
    if (!info.exists()) return {EsitoGuida::Mancante, {}};
    QFile file(info.filePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return {EsitoGuida::Illeggibile, {}};
    const QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError) return {EsitoGuida::Illeggibile, {}};
    QStringDecoder utf8(QStringDecoder::Utf8);
    ContenutoGuida guida = analizzaGuida(utf8(byte));
    // A page without any h2 is reported as SenzaArgomenti, and what was parsed is discarded.
    if (guida.argomenti.empty()) return {EsitoGuida::SenzaArgomenti, {}};
    return {EsitoGuida::Letta, std::move(guida)};
}

QString messaggioGuida(EsitoGuida esito, const QString& percorso) {
    const QString nome = QDir::toNativeSeparators(percorsoNativo(percorso));
    switch (esito) {
    case EsitoGuida::Mancante:
        return QStringLiteral("Impossibile trovare il file della guida:\n%1").arg(nome);
    case EsitoGuida::Illeggibile:
        return QStringLiteral("Impossibile leggere il file della guida:\n%1").arg(nome);
    case EsitoGuida::SenzaArgomenti:
        return QStringLiteral("Il file %1 non contiene argomenti della guida.").arg(nome);
    case EsitoGuida::Letta:
        break;
    }
    return {};
}

std::vector<VoceIndice> indiceGuida(const ContenutoGuida& guida) {
    std::vector<VoceIndice> indice;
    for (size_t i = 0; i < guida.argomenti.size(); ++i)
        for (const QString& c : guida.argomenti[i].chiavi)
            indice.push_back({c, static_cast<int>(i)});
    // The stable sort keeps keys that fold equal in topic order, and within a topic in list order;
    // piegata is recomputed on every comparison.
    std::stable_sort(indice.begin(), indice.end(), [](const VoceIndice& a, const VoceIndice& b) {
        return piegata(a.chiave) < piegata(b.chiave);
    });
    return indice;
}

bool chiaveCorrisponde(const QString& chiave, const QString& testo) {
    const QString cercato = piegata(testo.simplified());
    if (cercato.isEmpty()) return true;
    const QString c = piegata(chiave);
    // Tries each position where the rest of the key is long enough and accepts a match only at a
    // word start, that is, position 0 or after a non-letter/digit. For "velocita media", "velo"
    // matches at 0 and "med" at 9, but "oci" matches nowhere, since it follows "l".
    for (qsizetype i = 0; i + cercato.size() <= c.size(); ++i) {
        const bool inizioParola = i == 0 || !c[i - 1].isLetterOrNumber();
        if (inizioParola && QStringView(c).mid(i).startsWith(cercato)) return true;
    }
    return false;
}

std::vector<VoceIndice> filtraIndice(const std::vector<VoceIndice>& indice, const QString& testo) {
    std::vector<VoceIndice> trovate;
    std::copy_if(indice.begin(), indice.end(), std::back_inserter(trovate),
                 [&](const VoceIndice& v) { return chiaveCorrisponde(v.chiave, testo); });
    return trovate;
}
