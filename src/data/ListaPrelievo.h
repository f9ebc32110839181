#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class FileInput;
class FileOutput;

// A pick-list file (".lsx"): one entry per line as a String value, in list order.

// Hands each entry to `aggiungi` as it is read, unchanged (no trimming, no test
// for duplicates, no length limit), up to the end of the file.
void LeggiListaPrelievo(FileInput& file, const std::function<void(const QString&)>& aggiungi);

void ScriviListaPrelievo(FileOutput& file, const QStringList& voci);
