/*
 * Queues screenshot paths until TakePending() hands them over, or saves at once through the
 * current display.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace engine {

namespace {
std::vector<std::string>& Pending() {
    static std::vector<std::string> paths;
    return paths;
}
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    Display* display = Display::Current();
    if (!display || display->IsNull()) {
        Log::Warning("Screenshot " + path + " skipped: no display draws pixels");
        return;
    }
    // Paths are not deduplicated; asking twice queues two entries.
    Pending().push_back(path);
}

bool ScreenCapture::CaptureNow(const std::string& path) {
    Display* display = Display::Current();
    if (!display) {
        Log::Warning("Screenshot " + path + " skipped: no display");
        return false;
    }
    // The display's own result is passed on, and a null backend is not filtered out beforehand.
    return display->SaveScreenshot(path);
}

std::vector<std::string> ScreenCapture::TakePending() {
    auto out = std::move(Pending());
    // A moved-from vector has an unspecified value, so clearing it guarantees an empty queue.
    Pending().clear();
    return out;
}

size_t ScreenCapture::PendingCount() {
    return Pending().size();
}

}  // namespace engine
