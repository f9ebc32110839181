/*
 * Path and text helpers. Each helper runs its body through segnalando, which gives conSegnalazione
 * the body together with a default result. A run-time error is therefore reported under the
 * helper's prefix, and the helper returns whatever the result held by then (empty text or 0).
 * posizioneParola finds the diary word in a path for CAPTIONDIR and CAPTIONPATH. InserisciPunto
 * relies on TogliPunto, and CAPTIONDIR on TogliEstensione.
 */
#include "data/Testi.h"

#include "platform/FileSystem.h"
#include "platform/GestioneErrori.h"
#include "platform/VbRuntime.h"

namespace {

const QString kParola = QStringLiteral("VorlenFile");

// Position (0-based) of the first "VorlenFile" followed by a separator, -1 when none.
qsizetype posizioneParola(const QString& percorso) {
    // Every occurrence is tried, and only one directly followed by a separator counts; an
    // occurrence at the very end of the path or followed by other characters is passed over.
    for (qsizetype i = percorso.indexOf(kParola); i >= 0; i = percorso.indexOf(kParola, i + 1)) {
        const qsizetype dopo = i + kParola.size();
        if (dopo < percorso.size() && eSeparatore(percorso[dopo])) return i;
    }
    return -1;
}

// A helper that meets a run-time error reports it and returns what its result held.
template <typename T, typename Corpo> T segnalando(const QString& prefisso, Corpo&& corpo) {
    // T{} is the value returned when the body fails before assigning.
    T risultato{};
    conSegnalazione(prefisso, [&] { corpo(risultato); });
    return risultato;
}

} // namespace

QString SoloNomeFile(const QString& NomeFile) {
    return segnalando<QString>(vb::kPrefissoErrore, [&](QString& risultato) {
        const qsizetype separatore = ultimoSeparatore(NomeFile);
        // A text with no separator, or a name with no dot, leaves the result empty;
        // "C:\dati\diario.txt" gives "diario".
        if (separatore < 0) return;
        const QString nome = NomeFile.mid(separatore + 1);
        const qsizetype punto = nome.lastIndexOf(u'.');
        if (punto >= 0) risultato = nome.left(punto);
    });
}

QString TogliEstensione(const QString& NomeFile) {
    return segnalando<QString>(vb::kPrefissoErrore, [&](QString& risultato) {
        // "a.b.txt" gives "a.b"; a text without a dot gives empty.
        const qsizetype punto = NomeFile.lastIndexOf(u'.');
        if (punto >= 0) risultato = NomeFile.left(punto);
    });
}

QString CAPTIONDIR(const QString& NomeFile) {
    return segnalando<QString>(QStringLiteral("CAPTIONDIR - ERRORE : "), [&](QString& risultato) {
        const qsizetype parola = posizioneParola(NomeFile);
        QString cartella;
        if (parola < 0) {
            cartella = TogliEstensione(NomeFile);
        } else {
            // The diary's name up to its first dot, or whole when it has none.
            const qsizetype inizio = parola + kParola.size() + 1;
            qsizetype punto = NomeFile.indexOf(u'.', inizio);
            if (punto < 0) punto = NomeFile.size();
            cartella = NomeFile.left(parola) + NomeFile.mid(inizio, punto - inizio);
        }
        // Without a name of its own the folder would be its parent, the program folder.
        if (cartella.isEmpty() || eSeparatore(cartella.back()))
            sollevaErrore(Err::ArgomentoNonValido);
        risultato = cartella;
    });
}

int16_t CAPTIONPATH(const QString& NomeFile1, const QString& NomeFile2) {
    return segnalando<int16_t>(QStringLiteral("CAPTIONPATH - ERRORE : "), [&](int16_t& risultato) {
        // The text up to and including the word, or the first 9 characters without it.
        const auto radice = [](const QString& percorso) {
            const qsizetype parola = posizioneParola(percorso);
            // Both roots have their separators evened out and are compared by StrCompText, so
            // letter case and "\" versus "/" do not make two diaries differ.
            QString testo = percorso.left(parola < 0 ? 9 : parola + kParola.size());
            return percorsoNativo(testo);
        };
        risultato = static_cast<int16_t>(StrCompText(radice(NomeFile1), radice(NomeFile2)));
    });
}

QString InserisciPunto(const QString& Testo) {
    return segnalando<QString>(vb::kPrefissoErrore, [&](QString& risultato) {
        QString t = TogliPunto(Testo);
        // "12345" gives "12.345". "1.234" first loses its dot, so it is not dotted twice. Texts
        // shorter than 4 characters stay as they are.
        if (t.size() >= 4) t.insert(t.size() - 3, u'.');
        risultato = t;
    });
}

QString TogliPunto(const QString& Testo) {
    return segnalando<QString>(vb::kPrefissoErrore, [&](QString& risultato) {
        risultato = Testo;
        // Only the first dot goes: "1.234.567" gives "1234.567".
        const qsizetype punto = risultato.indexOf(u'.');
        if (punto >= 0) risultato.remove(punto, 1);
    });
}

QString ControlloMaiuscole(QString& Testo) {
    const auto lettera = [](char16_t c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return segnalando<QString>(QStringLiteral("ControlloMaiuscole - ERRORE : "),
                               [&](QString& risultato) {
                                   // Testo is changed in place as well as returned. Only ASCII
                                   // letters count, and a capital that was just lowered still
                                   // counts as a letter: "ROMA MILANO" gives "Roma Milano".
                                   for (qsizetype i = 1; i < Testo.size(); ++i) {
                                       const char16_t c = Testo[i].unicode();
                                       if (lettera(Testo[i - 1].unicode()) && c >= 'A' && c <= 'Z')
                                           Testo[i] = QChar(c + 32);
                                   }
                                   risultato = Testo;
                               });
}

int16_t TestoPresente(const QString& Testo) {
    return segnalando<int16_t>(vb::kPrefissoErrore, [&](int16_t& risultato) {
        // The result is 1 when Trim leaves any character.
        risultato = Trim(Testo).isEmpty() ? 0 : 1;
    });
}
