#pragma once

namespace platform {

// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP: a kill, a
// Ctrl-C in the terminal, the end of the session) turned into a readable
// descriptor, so that the program ends by its own closing sequence from its
// event loop. The first such signal makes the descriptor readable; from then
// on the signals have their default action again, so a second one ends the
// process at once, whatever the closing is doing. One object per process;
// destroying it restores the default actions.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Readable once a signal has asked the program to end; -1 when no pipe
    // could be made (the signals then keep their default action).
    int Descriptor() const { return readFd_; }

private:
    int readFd_ = -1;
};

} // namespace platform
