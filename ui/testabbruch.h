#pragma once
#include <stdexcept>

namespace qz {

// Raised by test doubles when the program does something the test did not
// script (an unexpected question, a modal window nobody answers, a click on
// a hidden control). The event dispatch never turns it into an error box,
// so the test fails visibly.
class Testabbruch : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace qz
