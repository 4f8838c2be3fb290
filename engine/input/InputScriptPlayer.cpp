/*
 * Walks the event list once with the cursor next_, handing each due event on by its kind. Update
 * expects a time that grows from call to call, and one call plays several events when a long frame
 * has passed their times.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace engine {

void InputScriptPlayer::Update(double realSeconds) {
    const auto& events = script_.Events();
    // The small margin lets an event at 0.3 play when the clock reads 0.2999999999.
    while (next_ < events.size() && events[next_].time <= realSeconds + 1e-9) {
        // The cursor moves on before the event is handled, so an event whose callback throws is
        // not played again.
        const InputScript::Event& e = events[next_++];
        switch (e.kind) {
            case InputScript::Kind::Tap:
                Input::InjectTap(e.x, e.y);
                break;
            case InputScript::Kind::Down:
                Input::InjectPointerDown(e.x, e.y);
                break;
            case InputScript::Kind::Move:
                Input::InjectPointerMove(e.x, e.y);
                break;
            case InputScript::Kind::Up:
                Input::InjectPointerUp(e.x, e.y);
                break;
            case InputScript::Kind::Key:
                Input::InjectKey(e.text, e.down);
                break;
            case InputScript::Kind::App:
                Application::SetPaused(e.down);
                break;
            case InputScript::Kind::Screenshot:
                if (onScreenshot) onScreenshot(e.text);
                break;
            case InputScript::Kind::Quit:
                if (onQuit) onQuit();
                // Nothing after a quit is played.
                next_ = events.size();
                return;
        }
    }
}

}  // namespace engine
