// A tiny skeleton for the skeleton tests: three bones, three slots, two
// regions on one 64 x 32 page (one stored turned on the page with stripped
// borders), and animations of known lengths:
//   wave  1.0 s  arm rotates 0 -> 90, body moves x 0 -> 10 (stepped at 0.5) -> 20, arm colour fades
//   jump  0.5 s  body scales to (2, 3), the hat slot shows "hat" from 0.25 s
//   blink 0.1 s  arm colour key at 0.1
//   spin  1.0 s  arm 350 -> 10 written as "angle", body 350 -> 10 written as "value"
#pragma once

#include "temp_dir.h"

namespace skeleton_fixture {

using test_files::TempDir;
using test_files::uniqueSuffix;

inline const char* kAtlas = R"(
hero.png
size: 64,32
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 16, 32
  orig: 16, 32
  offset: 0, 0
  index: -1
arm
  rotate: true
  xy: 16, 0
  size: 8, 16
  orig: 10, 20
  offset: 1, 2
  index: -1
)";

inline const char* kJson = R"({
  "skeleton": {"width": 40, "height": 60},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 10},
    {"name": "arm", "parent": "body", "y": 20, "rotation": 90, "length": 10}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "ff0000ff"},
    {"name": "hat", "bone": "body"}
  ],
  "skins": {"default": {
    "body": {"body": {"y": 16, "width": 16, "height": 32}},
    "arm": {"arm": {"x": 5, "width": 10, "height": 20}},
    "hat": {"hat": {"path": "body", "y": 40, "width": 4, "height": 8}}
  }},
  "animations": {
    "wave": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
        "body": {"translate": [{"time": 0}, {"time": 0.5, "x": 10, "curve": "stepped"}, {"time": 1, "x": 20}]}
      },
      "slots": {"arm": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]}}
    },
    "jump": {
      "bones": {"body": {"scale": [{"time": 0}, {"time": 0.5, "x": 2, "y": 3, "curve": [0.25, 0, 0.75, 1]}]}},
      "slots": {"hat": {"attachment": [{"time": 0.25, "name": "hat"}]}}
    },
    "blink": {"slots": {"arm": {"color": [{"time": 0.1, "color": "ffffff00"}]}}},
    "spin": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]},
        "body": {"rotate": [{"time": 0, "value": 350}, {"time": 1, "value": 10}]}
      }
    }
  }
})";

}  // namespace skeleton_fixture
