#pragma once
// SIGINT and SIGTERM as a request to quit, caught from the first moment of the run: SDL would only
// catch them from SDL_Init on, and only while its events are pumped.
namespace pounce {

// Installs the handlers (SDL then leaves them in place); later calls do nothing more.
void catch_quit_signals();
// True once SIGINT or SIGTERM has arrived.
bool quit_signalled();

}  // namespace pounce
