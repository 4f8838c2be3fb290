#pragma once
// The developer screenshot key: every press of Key saves the screen as <game time>.png in the folder
// `path`, which lies inside the game's data directory. It survives scene loads once started.
//
// The file name is the scaled game time since start, so it stands still (and a second shot replaces the
// first) while the time scale is 0. A folder that is absolute, climbs out with "..", or leads out through a
// symbolic link is refused.
#include <string>

#include "engine/core/Component.h"

class Capture : public engine::Component {
public:
    // Design time.
    std::string path = "Screenshots";  // a folder, relative to the data directory
    std::string Key = "space";         // a key name as engine::Input reads it

    // Takes one screenshot at once; nothing in the game calls it.
    void AA();

    // The file the next screenshot goes to; empty, with the reason logged, when there is none.
    std::string ScreenshotPath() const;

    // The folder the screenshot folder lies in: the one set here, else the save file's folder (the app's
    // data directory); empty when neither is known.
    static std::string DataDirectory();
    // Tests and tools set their own; empty goes back to the save file's folder.
    static void SetDataDirectory(std::string directory);

protected:
    void Start() override;
    void Update() override;

private:
    void TakeScreenshot();
    static inline std::string dataDirectory_;
};
