/*
 * Matches a file name against a wildcard pattern in one greedy pass. When a literal run fails, it
 * backtracks only to the most recent *, so no recursion is needed. Letters compare case-folded on
 * Windows and exactly elsewhere.
 */
#include "uninstaller/Modello.h"

namespace {
bool stessoCarattere(QChar a, QChar b) {
#ifdef Q_OS_WIN
    return a.toCaseFolded() == b.toCaseFolded();
#else
    return a == b;
#endif
}
} // namespace

bool corrispondeModello(QStringView nome, QStringView modello) {
    // Greedy walk that falls back to the last * when a literal run fails.
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype dopoStella = -1;
    qsizetype ripresa = 0;
    while (n < nome.size()) {
        if (m < modello.size() && modello[m] == u'*') {
            dopoStella = ++m;
            ripresa = n;
        } else if (m < modello.size() &&
                   (modello[m] == u'?' || stessoCarattere(modello[m], nome[n]))) {
            ++n;
            ++m;
        } else if (dopoStella >= 0) {
            // The last * swallows one more name character and the pattern after it is tried again.
            // For example, "a*c" against "abcc" resumes at n=2, matches the first c, fails at the
            // end of the pattern, resumes at n=3 and succeeds.
            m = dopoStella;
            n = ++ripresa;
        } else {
            return false;
        }
    }
    while (m < modello.size() && modello[m] == u'*')
        ++m;
    return m == modello.size();
}
