#pragma once
// SIGINT, SIGTERM and SIGHUP (the terminal closing) as a request to quit, caught from the first
// moment of the run: SDL would only catch the first two from SDL_Init on, and only while its events
// are pumped. SIGPIPE is ignored: a log line into a pipe closed early must not end the game.
namespace pounce {

// Installs the handlers (SDL then leaves them in place); later calls do nothing more.
void catch_quit_signals();
// True once SIGINT, SIGTERM or SIGHUP has arrived.
bool quit_signalled();

}  // namespace pounce
