#pragma once
// Windows-1252 text: every string inside the program holds Windows-1252
// bytes. Conversion to and from UTF-8 happens only at the edges (console,
// GUI, file names on disk are kept as the program writes them).
#include <string>
#include <string_view>

namespace qz {

// Characters without a Windows-1252 code become '?'.
std::string Utf8ZuCp1252(std::string_view utf8);
// The five unassigned codes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number.
std::string Cp1252ZuUtf8(std::string_view text);

}  // namespace qz
