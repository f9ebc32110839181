#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The help file "Guida.hlp" is one HTML page in UTF-8, cut into topics by its
// headings:
//   <h1>Chapter</h1>   groups the topics that follow it in the contents;
//   <h2 id="name" data-chiavi="word; other words">Topic</h2>
//                      starts a topic, which runs to the next <h1> or <h2> or
//                      to </body>. "id" is the name that links (<a href="#name">)
//                      use to reach it; "data-chiavi" lists its index keywords,
//                      separated by ";". The title is a keyword as well.
// The <title> names the help window and a <style> in the head dresses every
// topic. Text before the first <h2> is not shown; comments are ignored.

struct ArgomentoGuida {
    QString id;
    QString titolo;
    QString capitolo;   // empty for a topic before the first chapter
    QStringList chiavi; // the title first, then the keywords, each once
    QString html;       // the heading and the body as written
};

struct ContenutoGuida {
    QString titolo; // the page's <title>
    QString stile;  // the page's <style>, applied to every topic
    std::vector<ArgomentoGuida> argomenti;

    // Index of the topic with that id, -1 when none.
    int posizione(const QString& id) const;
};

ContenutoGuida analizzaGuida(const QString& html);

enum class EsitoGuida { Letta, Mancante, Illeggibile, SenzaArgomenti };

struct LetturaGuida {
    EsitoGuida esito;
    ContenutoGuida contenuto;
};

LetturaGuida leggiGuida(const QString& percorso);

// What the user is told when the help file cannot be shown.
QString messaggioGuida(EsitoGuida esito, const QString& percorso);

// One line of the keyword index: a keyword and the topic it leads to.
struct VoceIndice {
    QString chiave;
    int argomento;
};

// Every keyword of every topic, in alphabetical order regardless of case and accents.
std::vector<VoceIndice> indiceGuida(const ContenutoGuida& guida);

// Whether a word of the keyword begins with the typed text, regardless of case
// and accents ("velo" finds "Velocità media"); an empty text finds everything.
bool chiaveCorrisponde(const QString& chiave, const QString& testo);

std::vector<VoceIndice> filtraIndice(const std::vector<VoceIndice>& indice, const QString& testo);
