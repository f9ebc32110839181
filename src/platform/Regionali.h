#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Dates and numbers as the windows show them, in Italian.

// "   dddd  d  mmmm  yyyy": three blanks, the weekday, two blanks, the day
// without leading zero, two blanks, the month, two blanks, the year
// ("   domenica  15  marzo  2026").
QString lineaData(const QDate& data);

// The short date: dd/MM/yyyy.
QString dataBreve(const QDate& data);

// The format "###,###": thousands set off by dots, nothing at all for 0.
QString formatoMigliaia(qint64 valore);

// A number in the system's number form: a decimal comma, no thousands
// separator, at most that many significant digits and no trailing zeros
// ("4,05", "4,3", "12").
QString numeroSistema(double valore, int cifre = 15);

// The value of a text in that form ("4,05", "12", "-3"); nothing when the text
// is not a number.
std::optional<double> leggiNumeroSistema(const QString& testo);
