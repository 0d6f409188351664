/*
 * Turns stop signals into a flag that the frame loops poll, so saving happens in normal code and
 * not inside a handler.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int) { gStopSignal = 1; }

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // the terminal closed
}

bool StopSignalReceived() { return gStopSignal != 0; }

}  // namespace app
