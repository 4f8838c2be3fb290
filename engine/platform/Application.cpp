#include "engine/platform/Application.h"

#include "engine/core/Log.h"

namespace engine {

const std::string& Application::Identifier() {
    static const std::string identifier = "com.fishing.game";
    return identifier;
}

void Application::OpenURL(const std::string& url) {
    Log::Info("Application: OpenURL " + url);
}

}  // namespace engine
