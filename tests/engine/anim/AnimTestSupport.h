#pragma once
// Shared by the skeletal animation tests: a small skeleton described inline (a root, an arm on it and a
// hand on the arm; a body slot and a hand slot) with timed animations and events.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"

namespace engine::animtest {

// "wave" (1 s): the arm turns 0 -> 90 by 0.5 s, linear, and back; events "up" at 0.25 and "down" at 0.75.
// "hop" (0.5 s): the root moves up 10 by 0.5 s, smooth; scale doubles (stepped at 0.25); event "land" at 0.5.
// "blink" (0.4 s): the body slot shows "closed" from 0.2 and turns transparent red by 0.4.
// "still" (0 s): one key at 0 and an event "at_once" there.
inline const char* kSkeletonJson = R"({
  "name": "test",
  "pixelsPerUnit": 100,
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 0 },
    { "name": "hand", "parent": "arm", "x": 20 }
  ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "open" },
    { "name": "hand", "bone": "hand", "attachment": "fist" }
  ],
  "skins": {
    "default": { "body": { "open": { "sprite": "test/body" } } },
    "red":  { "hand": { "fist": { "sprite": "test/red_fist" } } },
    "blue": { "hand": { "fist": { "sprite": "test/blue_fist" } }, "body": { "closed": { "sprite": "test/closed" } } }
  },
  "events": [ "up", "down", "land", "at_once" ],
  "defaultMix": 0,
  "mixes": [ { "from": "wave", "to": "hop", "duration": 0.5 } ],
  "animations": {
    "wave": {
      "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 90 }, { "time": 1, "value": 0 } ] } },
      "events": [ { "time": 0.25, "name": "up" }, { "time": 0.75, "name": "down" } ]
    },
    "hop": {
      "bones": { "root": { "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "smooth" }, { "time": 0.5, "x": 0, "y": 10 } ],
                           "scale": [ { "time": 0, "x": 1, "y": 1, "curve": "stepped" }, { "time": 0.25, "x": 2, "y": 2 } ] } },
      "events": [ { "time": 0.5, "name": "land" } ]
    },
    "blink": {
      "slots": { "body": { "attachment": [ { "time": 0, "name": "open" }, { "time": 0.2, "name": "closed" } ],
                           "color": [ { "time": 0, "color": "#FFFFFF" }, { "time": 0.4, "color": "#FF000000" } ] } }
    },
    "still": { "bones": { "arm": { "rotate": [ { "time": 0, "value": 45 } ] } },
               "events": [ { "time": 0, "name": "at_once" } ] }
  }
})";

inline std::shared_ptr<const SkeletonData> TestSkeleton() {
    return std::make_shared<const SkeletonData>(SkeletonData::FromJson(nlohmann::json::parse(kSkeletonJson)));
}

}  // namespace engine::animtest
