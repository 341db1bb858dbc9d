#pragma once
// Interposed file calls of the C library for the fault-injection tests.
//
// This test program defines open/openat, read, write, fsync, rename/renameat/
// renameat2, link/linkat, close, mkdir/mkdirat, sendfile and copy_file_range
// (and unlink/unlinkat, see LoeschenVerweigern)
// itself (exported, so the C++ library's file-system code calls them too) and forwards each to the C library. While
// a run is armed every call on a file (not on the standard streams) is
// counted, and the N-th one can be made to fail:
// - Einmal: the N-th call fails with the given errno, all others work;
// - VollerDatentraeger: the N-th call fails with ENOSPC, and from then on
//   every call that needs space (write, fsync, rename, link, mkdir, sendfile,
//   copy_file_range, an open that creates a file) fails with ENOSPC too,
//   as a full disk would.
// A failing close closes the descriptor all the same, as Linux does.
// Besides, a chosen file can be refused as one in use (Verweigern).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qz::fi {

enum class Modus { Keiner, Einmal, VollerDatentraeger };

struct Auftrag {
    Modus modus = Modus::Keiner;
    long n = 0;        // 1-based number of the call that fails
    int fehler = 0;    // errno for Modus::Einmal
};

// Arms counting (and the fault, if any) for the calls that follow.
void Scharf(const Auftrag& auftrag);
// Disarms; returns the number of calls counted since Scharf.
long Entschaerfen();
// Whether the fault of the current or last run has actually been injected.
bool Injiziert();
// The calls counted in the last run, as "name(path)" texts, for messages.
const std::vector<std::string>& Aufrufe();
// In the next armed run, `tun` runs once right before the first counted
// call whose text ("name(path)") begins with `aufruf`: what another program
// does at that moment. Its own calls are neither counted nor made to fail.
void Vorher(const std::string& aufruf, std::function<void()> tun);

// From now on every deletion (unlink, unlinkat) of a path ending in
// `endung` fails with `fehler`; an `endung` that ends with '*' stands for
// every path whose last part begins with the text before it (the fresh
// names of temporaries: "X.LF.neu-*"); an empty `endung` ends this.
// Deletions are not counted as calls of a run.
void LoeschenVerweigern(const std::string& endung, int fehler);

// A file that another program holds, independent of the counting above:
// every open of `datei` (Aufruf::Oeffnen) or every flock on a descriptor of
// it (Aufruf::Sperren; flock is interposed for this alone and never
// counted) fails with `fehler`, the first `anzahl` times (0: every time),
// after the first `ueberspringen` such calls, which pass. `datei` is the
// name as the program passes it (relative to the working folder or to the
// open folder); one that ends with '*' stands for every name whose last
// part begins with the text before it.
enum class Aufruf { Oeffnen, Sperren };
struct Verweigerung {
    std::string datei;
    Aufruf aufruf = Aufruf::Oeffnen;
    int fehler = 0;
    int anzahl = 0;
    int ueberspringen = 0;
};
void Verweigern(const Verweigerung& v);
// The calls of that kind on that file since Verweigern, passed or refused.
int VerweigerbareAufrufe();
// Ends the refusal; returns how many calls were refused.
int NichtMehrVerweigern();

}  // namespace qz::fi
