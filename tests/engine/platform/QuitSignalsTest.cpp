// SIGTERM and SIGINT become a polled quit request instead of ending the process.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/platform/QuitSignals.h"

namespace engine {
namespace {

TEST(QuitSignalsTest, TheFirstSignalIsRecordedAndTheProcessGoesOn) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QuitSignals::ResetForTests();
        QuitSignals::Install();
        EXPECT_EQ(QuitSignals::Received(), 0);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(QuitSignals::Received(), signal);
        // One-shot: a second signal of this kind would take its default action.
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL);
    }
    std::signal(SIGTERM, SIG_DFL);
    QuitSignals::ResetForTests();
}

}  // namespace
}  // namespace engine
