/*
 * Defines the one error constructor with a fixed message.
 */
#include "core/errors.h"

namespace qz {

EInvalidOp::EInvalidOp() : Fehler("Ungültige Gleitkommaoperation") {}

}  // namespace qz
