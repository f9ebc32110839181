#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root writes into read-only folders anyway; while this object lives the
// calling thread gives up that privilege, so a read-only folder refuses it too.
class SenzaScavalcarePermessi {
public:
    SenzaScavalcarePermessi() {
        if (syscall(SYS_capget, &testa_, vecchi_) != 0) return;
        __user_cap_data_struct nuovi[2] = {vecchi_[0], vecchi_[1]};
        nuovi[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        attivo_ = syscall(SYS_capset, &testa_, nuovi) == 0;
    }
    ~SenzaScavalcarePermessi() {
        if (attivo_) syscall(SYS_capset, &testa_, vecchi_);
    }
    SenzaScavalcarePermessi(const SenzaScavalcarePermessi&) = delete;
    SenzaScavalcarePermessi& operator=(const SenzaScavalcarePermessi&) = delete;

private:
    __user_cap_header_struct testa_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct vecchi_[2]{};
    bool attivo_ = false;
};
