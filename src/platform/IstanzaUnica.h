#pragma once

#include <QString>
#include <memory>

class QLockFile;

// A lock that one process of one user holds on a key for its lifetime, in the
// user's runtime folder (the temporary folder where there is none). A lock left by a process that
// has ended is taken over; a lock held by a running process is never, however old.
class IstanzaUnica {
public:
    explicit IstanzaUnica(const QString& chiave);
    ~IstanzaUnica();
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;

    // False when another running process holds the key.
    bool acquisita() const { return acquisita_; }
    QString fileBlocco() const;

private:
    std::unique_ptr<QLockFile> blocco_;
    bool acquisita_ = false;
};

// The lock file of a key: the key (a program path) is hashed into the name.
QString fileBloccoPer(const QString& chiave);

// True when another copy of this program file already runs for this user; the
// first call takes the lock for the rest of the run.
bool altraCopiaInEsecuzione();
