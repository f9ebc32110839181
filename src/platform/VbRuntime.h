#pragma once

#include <QString>
#include <cstdint>

// Number and text helpers with the run-time semantics the windows rely on.

// The numeric value of a text: blanks, tabs and line feeds are skipped wherever
// they stand, digits are read up to the first character that cannot continue a
// number, the dot is always the decimal point, an empty text is 0.
double Val(const QString& testo);

// Conversion to Integer (16 bit) and Long (32 bit): halves round to the even
// neighbour; a result out of range is error 6.
int16_t CInt(double valore);
int32_t CLng(double valore);

// At least two or three digits with leading zeros; an empty text stays empty,
// a text that is not a number is returned unchanged.
QString Format00(const QString& testo);
QString Format000(const QString& testo);
QString Format00(int valore);
QString Format000(int valore);

// Removes leading and trailing blanks (spaces only, not tabs).
QString Trim(const QString& testo);

// Case-insensitive comparison: -1, 0 or 1.
int StrCompText(const QString& a, const QString& b);
