#pragma once

#include <QByteArray>
#include <QString>

// The ANSI code page of the data files. Characters it cannot hold are written as "?".
QString daCp1252(const char* dati, qsizetype lunghezza);
void aggiungiCp1252(QByteArray& destinazione, const QString& testo);
