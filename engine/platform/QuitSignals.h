#pragma once
// SIGTERM and SIGINT as a request to quit: the handler only records the signal in a lock-free flag,
// and the frame loop polls it and leaves through its ordinary quit path (the store saved and
// checkpointed). The handler is one-shot: a second signal of the same kind ends the process at once,
// so a stuck quit can still be interrupted.
namespace engine {

class QuitSignals {
public:
    // Installs the handlers for SIGTERM and SIGINT (replacing any earlier ones, SDL's too), and ignores
    // SIGPIPE: a closed output pipe (`fishing | head`) fails the write to stderr instead of killing the
    // game before its quit save; the log file goes on.
    static void Install();
    // The number of the first signal received since Install, or 0.
    static int Received();
    static void ResetForTests();
};

}  // namespace engine
