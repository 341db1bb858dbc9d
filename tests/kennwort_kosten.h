#pragma once
// Lowers the cost of new password hashes for the lifetime of the object
// (tests of the login flow and of the stored form, which do not depend on
// the cost); the earlier cost comes back on scope exit.
#include "data/kennworthash.h"

namespace qz::testing {

class KennwortKostenGesenkt {
public:
    explicit KennwortKostenGesenkt(int tausendRunden = 1) : vorher_(KennwortTausendRunden) {
        KennwortTausendRunden = tausendRunden;
    }
    ~KennwortKostenGesenkt() { KennwortTausendRunden = vorher_; }
    KennwortKostenGesenkt(const KennwortKostenGesenkt&) = delete;
    KennwortKostenGesenkt& operator=(const KennwortKostenGesenkt&) = delete;

private:
    int vorher_;
};

}  // namespace qz::testing
