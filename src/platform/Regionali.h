#pragma once

#include <QDate>
#include <QString>

// Dates and numbers as the windows show them, in Italian.

// "   dddd  d  mmmm  yyyy": three blanks, the weekday, two blanks, the day
// without leading zero, two blanks, the month, two blanks, the year
// ("   domenica  15  marzo  2026").
QString lineaData(const QDate& data);

// The short date: dd/MM/yyyy.
QString dataBreve(const QDate& data);

// The format "###,###": thousands set off by dots, nothing at all for 0.
QString formatoMigliaia(qint64 valore);
