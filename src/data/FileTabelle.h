#pragma once

#include <QString>

namespace Module1 {

// The path of a table file listed in the data folder.
QString PercorsoTabella(const QString& nomeFile);

// Whether two table paths name the same file: letter case and the style of
// the separators do not count.
bool StessaTabella(const QString& a, const QString& b);

// Whether a listed name may be deleted: a plain ".tab" file name (no folder,
// not "." or "..") of a regular file that lies directly in the data folder.
bool TabellaCancellabile(const QString& nomeFile);

} // namespace Module1
