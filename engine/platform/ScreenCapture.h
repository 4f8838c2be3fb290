#pragma once
// Screenshots of what the game shows. CaptureScreenshot asks for the frame being drawn: the display saves
// it as a PNG at the end of this frame's render phase, so it works the same with a window and headless.
// Without a display (or on the null backend) the request is logged and dropped.
#include <string>
#include <vector>

namespace engine {

class ScreenCapture {
public:
    static void CaptureScreenshot(const std::string& path);
    // Saves the last drawn frame at once; false without a display that keeps pixels.
    static bool CaptureNow(const std::string& path);
    // The requests waiting for the next drawn frame (the display takes them).
    static std::vector<std::string> TakePending();
    static size_t PendingCount();
};

}  // namespace engine
