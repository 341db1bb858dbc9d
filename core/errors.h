#pragma once
// The error kinds of the runtime. Every message is Windows-1252 text, shown
// as it stands in an error box by the front end ("the framework's error box").
#include <stdexcept>
#include <string>

namespace qz {

// Base of every error the front end reports in an error box and that ends
// the current command.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}
};

// Text-to-number or text-to-date conversion failed,
// e.g. "'abc' ist kein gültiger Fließkommawert".
class EConvertError : public Fehler {
public:
    using Fehler::Fehler;
};

// Invalid floating-point operation (e.g. rounding an amount outside the
// 32-bit range of cents).
class EInvalidOp : public Fehler {
public:
    EInvalidOp();
};

// An input/output error on a file.
class EInOutError : public Fehler {
public:
    using Fehler::Fehler;
};

}  // namespace qz
