#pragma once
// The countdown into the ad test scene: it starts loading "DemoAds" with activation held back, shows the
// seconds left, then lets the scene in and asks for the app-open ad. Developer aid; nothing in the game
// flow loads the scene that holds it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

class MoveScene : public engine::Component {
public:
    static constexpr const char* kTestScene = "DemoAds";

    // Design time.
    engine::Ref<engine::Text> textTime;
    int valTime = 5;  // seconds left before the test scene opens; counts down to 0

protected:
    void Start() override;

private:
    // One pass per second of scaled game time.
    engine::Task<> Countdown();
};
