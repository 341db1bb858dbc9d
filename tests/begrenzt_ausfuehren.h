#pragma once
// Runs a piece of code in a forked child with a generous time bound, for the
// tests that show that something planted in the folder (a pipe, a link to a
// device) makes nothing wait forever. The child hands back a text (an error
// message, say); a child that does not end in time is killed.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace qz::testing {

// The text the child returned, or nothing when it did not end within
// `sekunden` (then it is killed) or died.
inline std::optional<std::string> BegrenztAusfuehren(const std::function<std::string()>& arbeit, int sekunden = 10) {
    int rohr[2];
    if (::pipe(rohr) != 0) return std::nullopt;
    const pid_t kind = ::fork();
    if (kind < 0) return std::nullopt;
    if (kind == 0) {
        ::close(rohr[0]);
        std::string text;
        try {
            text = arbeit();
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = "?";
        }
        std::size_t geschrieben = 0;
        while (geschrieben < text.size()) {
            const ssize_t n = ::write(rohr[1], text.data() + geschrieben, text.size() - geschrieben);
            if (n <= 0) break;
            geschrieben += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(rohr[1]);
    std::string text;
    bool fertig = false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    for (;;) {
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now()).count();
        if (rest <= 0) break;
        pollfd p{rohr[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(rest)) <= 0) continue;
        char puffer[4096];
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n <= 0) {
            fertig = true;
            break;
        }
        text.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    if (!fertig) ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!fertig || !WIFEXITED(status)) return std::nullopt;
    return text;
}

}  // namespace qz::testing
