/*
 * The signal handler only sets a flag, which the caller polls.
 */
#include "apps/pounce/desktop/quit_signals.h"

#include <csignal>

namespace pounce {

namespace {

// A type that a signal handler may write; nothing sets it back to 0.
volatile std::sig_atomic_t signalled = 0;

extern "C" void on_quit_signal(int) { signalled = 1; }

}  // namespace

void catch_quit_signals() {
    std::signal(SIGINT, on_quit_signal);
    std::signal(SIGTERM, on_quit_signal);
    std::signal(SIGHUP, on_quit_signal);
    std::signal(SIGPIPE, SIG_IGN);
}

bool quit_signalled() { return signalled != 0; }

}  // namespace pounce
