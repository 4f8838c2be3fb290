/*
 * Keeps the maps' looks as a table in code, where an entry's place in the vector is its map id.
 * BuildLooks writes the colours and props by hand through Look, Hex and Prop, then derives the
 * tile, shore and pier sprite names from each entry's key. MapLook::For builds the table on its
 * first call and answers later calls from it. BuildMap in MapManagerTemplate.cpp turns an entry
 * into scene objects and negates x when the water lies on the left, so the positions here are
 * written for water on the right.
 */
#include "gameplay/SceneFlow/MapLook.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Palette.h"

namespace {

// Text that Parse cannot read becomes opaque black without a log line, so a mistyped colour shows
// up only on screen.
engine::Color Hex(std::string_view text) {
    return engine::Palette::Parse(text).value_or(engine::Color{0, 0, 0, 1});
}

// Sorting orders of the props, back to front: under the water's surface, on the ground, standing up.
constexpr int kUnderWater = -27;
// These values interleave with the template's own orders. The water tiles are at -30, the far bank
// at -29 and the deep-water fade at -28, so props at -27 and -25 are drawn over all three and
// still under the shore strip at -20.
constexpr int kOnWater = -25;
// Above the shore strip (-20), so a prop lying near the waterline is not covered by the foam.
constexpr int kOnGround = -18;
// Still below the pier's deck (-10), which covers a standing prop that overlaps it. kOnPier, at
// -8, is above the deck but below the parked car (0) and the shade (4).
constexpr int kStanding = -16;
constexpr int kOnPier = -8;

// Sets only the key and the clear colour. Far bank and deep water stay empty unless the map's
// block in BuildLooks fills them, and the template then builds neither.
MapLook Look(const std::string& key, engine::Color background) {
    MapLook look;
    look.key = key;
    look.background = background;
    return look;
}

// The flip comes last here so that it can be left out, while MapProp stores it before the order;
// the braces follow the struct. The template combines the flip with the map's mirroring by
// inequality: a flipped prop on a map with its water on the left is drawn unflipped.
MapProp Prop(std::string sprite, float x, float y, float scale, int order, bool flip = false) {
    return {"world/maps/" + sprite, {x, y}, scale, flip, order};
}

// The push order is the map id, so a new map goes at the end; one inserted in the middle would
// shift the look of every map after it.
std::vector<MapLook> BuildLooks() {
    std::vector<MapLook> looks;

    // 0: Lotus Pond. Green banks, still green water with lily pads and lotus flowers, reeds along the edge.
    MapLook pond = Look("pond", Hex("#2C8A7E"));
    // Each lotus flower sits 0.2 above a lily pad at the same x, such as the pad at (4.8, 6.4) and
    // the flower at (4.8, 6.6), so the two have to be moved together. Props get a sprite and no
    // collider in BuildLook, so moving one does not change where the player can walk.
    pond.props = {
        Prop("lily_pad", 2.2f, 4.4f, 1.2f, kOnWater),
        Prop("lily_pad_small", 3.2f, 5.2f, 1.2f, kOnWater),
        Prop("lily_pad", 4.8f, 6.4f, 1.4f, kOnWater, true),
        Prop("lotus_flower", 4.8f, 6.6f, 1.2f, kOnWater),
        Prop("lily_pad", 7.4f, 3.6f, 1.3f, kOnWater),
        Prop("lily_pad_small", 8.4f, 4.2f, 1.2f, kOnWater),
        Prop("lily_pad", 9.2f, 7.2f, 1.2f, kOnWater, true),
        Prop("lotus_flower", 9.2f, 7.4f, 1.0f, kOnWater),
        Prop("lily_pad", 3.0f, -4.6f, 1.3f, kOnWater),
        Prop("lily_pad_small", 4.0f, -3.6f, 1.2f, kOnWater),
        Prop("lily_pad", 6.2f, -6.0f, 1.4f, kOnWater, true),
        Prop("lotus_flower", 6.2f, -5.8f, 1.2f, kOnWater),
        Prop("lily_pad", 8.8f, -3.6f, 1.1f, kOnWater),
        Prop("lily_pad", 5.0f, -9.0f, 1.3f, kOnWater),
        Prop("lily_pad_small", 10.4f, -8.0f, 1.3f, kOnWater),
        Prop("lily_pad", 12.0f, 2.8f, 1.3f, kOnWater),
        Prop("lotus_flower", 12.0f, 3.0f, 1.1f, kOnWater),
        Prop("lily_pad", 13.0f, -2.4f, 1.2f, kOnWater),
        Prop("lily_pad", 3.4f, 9.4f, 1.2f, kOnWater),
        Prop("lily_pad_small", 7.0f, 10.2f, 1.2f, kOnWater),
        Prop("reeds", 0.9f, 2.4f, 1.1f, kStanding),
        Prop("reeds", 1.1f, -4.6f, 1.2f, kStanding, true),
        Prop("reeds", 0.7f, 6.8f, 1.0f, kStanding),
        Prop("reeds", 0.8f, -7.6f, 1.1f, kStanding),
        Prop("reeds", -0.3f, 7.0f, 0.9f, kStanding, true),
        Prop("reeds", -0.2f, -5.6f, 1.0f, kStanding),
        Prop("reeds", 0.6f, 10.2f, 1.0f, kStanding, true),
        Prop("reeds", -0.4f, -10.4f, 1.0f, kStanding),
        Prop("bush_green", -8.0f, -6.6f, 1.2f, kStanding),
        Prop("bush_flowers", -11.0f, 4.0f, 1.2f, kStanding),
        Prop("bush_green", -7.0f, 7.6f, 1.0f, kStanding),
        Prop("bush_flowers", -6.0f, -8.4f, 1.0f, kStanding),
        Prop("bush_green", -12.0f, -9.0f, 1.2f, kStanding),
        Prop("bush_flowers", -11.0f, 5.0f, 1.0f, kStanding),
    };
    looks.push_back(pond);

    // 1: Mekong River. Red-brown earth banks with palms, a wide brown river running along them, water
    // hyacinths drifting on it and the far bank across.
    MapLook river = Look("river", Hex("#84582B"));
    // A full sprite name, since the loop at the end does not derive this one from the key. An
    // empty name means no far bank is built.
    river.farBankTile = "world/maps/river_far_bank";
    // The bank's tiles start here and run past the map's edge: columns 2.56 wide from 9.4 until
    // 22.56 is reached make six, ending at 24.76. The hyacinths are all placed short of 9.4 and
    // the water-side palms beyond it, so a new value means moving them too.
    river.farBankX = 9.4f;
    river.props = {
        Prop("water_hyacinth", 2.8f, 5.0f, 1.4f, kOnWater),
        Prop("water_hyacinth", 6.0f, -5.0f, 1.6f, kOnWater),
        Prop("water_hyacinth", 8.2f, 6.2f, 1.3f, kOnWater),
        Prop("water_hyacinth", 2.2f, -8.2f, 1.4f, kOnWater),
        Prop("water_hyacinth", 5.2f, 9.0f, 1.5f, kOnWater),
        Prop("water_hyacinth", 4.2f, -2.8f, 1.0f, kOnWater),
        Prop("water_hyacinth", 7.6f, -9.6f, 1.3f, kOnWater),
        Prop("palm_tree", 11.4f, 4.6f, 1.3f, kStanding),
        Prop("palm_tree", 11.6f, -4.6f, 1.4f, kStanding, true),
        Prop("palm_tree", 13.6f, 0.8f, 1.2f, kStanding),
        Prop("palm_tree", 10.6f, -10.0f, 1.3f, kStanding),
        Prop("palm_tree", 11.0f, 10.0f, 1.2f, kStanding, true),
        Prop("palm_tree", -8.2f, 4.4f, 1.4f, kStanding),
        Prop("palm_tree", -11.6f, -11.5f, 1.5f, kStanding, true),
        Prop("palm_tree", -2.4f, -10.4f, 1.3f, kStanding),
        Prop("palm_tree", -12.0f, 7.0f, 1.3f, kStanding),
        Prop("bush_green", -10.6f, 4.6f, 1.2f, kStanding),
        Prop("bush_green", -5.6f, -7.6f, 1.1f, kStanding),
        Prop("bush_flowers", -0.9f, 7.6f, 1.0f, kStanding),
        Prop("bush_green", -8.0f, 9.6f, 1.0f, kStanding),
    };
    looks.push_back(river);

    // 2: Ha Long Bay. Pale limestone shore, emerald water, tall limestone islands and a junk under sail.
    MapLook bay = Look("bay", Hex("#16806F"));
    // Islands, boat, rocks and bushes share one sorting order, so that number does not settle
    // which is in front where two overlap; the positions have to keep them apart.
    bay.props = {
        Prop("karst_tall", 7.6f, 4.4f, 1.0f, kStanding),
        Prop("karst_wide", 12.4f, -3.2f, 1.2f, kStanding),
        Prop("karst_tall", 16.0f, 6.0f, 0.8f, kStanding, true),
        Prop("karst_wide", 9.0f, -9.6f, 0.9f, kStanding, true),
        Prop("karst_tall", 14.0f, 10.6f, 0.7f, kStanding),
        Prop("karst_wide", 4.6f, 9.4f, 0.7f, kStanding),
        Prop("junk_boat", 5.0f, -5.4f, 1.2f, kStanding),
        Prop("rock_grey", 0.6f, 4.4f, 0.8f, kStanding),
        Prop("rock_grey", 0.7f, -4.2f, 0.9f, kStanding, true),
        Prop("rock_grey", -8.0f, -6.0f, 1.1f, kStanding),
        Prop("rock_grey", -11.2f, 5.0f, 1.3f, kStanding, true),
        Prop("rock_grey", -6.6f, 7.6f, 1.0f, kStanding),
        Prop("bush_green", -12.0f, -8.6f, 1.2f, kStanding),
        Prop("bush_green", -2.0f, -8.2f, 1.0f, kStanding),
    };
    looks.push_back(bay);

    // 3: Coral Reef. White sand with starfish and shells, bright turquoise water over pink, red, orange and
    // purple corals.
    MapLook reef = Look("reef", Hex("#12A6C9"));
    // The corals are drawn over the water tiles but under whatever floats at kOnWater. Starfish
    // and shells lie at negative x, on the sand.
    reef.props = {
        Prop("coral_pink", 2.4f, 3.8f, 1.2f, kUnderWater),
        Prop("coral_brain", 5.0f, 6.2f, 1.3f, kUnderWater),
        Prop("coral_fan", 8.0f, 3.4f, 1.3f, kUnderWater),
        Prop("coral_red", 3.0f, -4.8f, 1.2f, kUnderWater),
        Prop("coral_fan", 6.6f, -5.8f, 1.2f, kUnderWater, true),
        Prop("coral_pink", 9.2f, -8.2f, 1.3f, kUnderWater),
        Prop("coral_brain", 11.2f, 5.4f, 1.2f, kUnderWater),
        Prop("coral_red", 12.2f, -3.0f, 1.3f, kUnderWater),
        Prop("coral_brain", 4.0f, 9.4f, 1.1f, kUnderWater),
        Prop("coral_pink", 2.2f, -9.2f, 1.1f, kUnderWater),
        Prop("coral_fan", 6.0f, 11.0f, 1.0f, kUnderWater),
        Prop("coral_red", 9.6f, 8.6f, 1.0f, kUnderWater),
        Prop("starfish", -7.6f, -6.0f, 1.1f, kOnGround),
        Prop("starfish", -10.0f, 6.0f, 1.0f, kOnGround),
        Prop("starfish", -3.0f, -7.6f, 0.9f, kOnGround),
        Prop("seashell", -6.0f, -9.0f, 1.0f, kOnGround),
        Prop("seashell", -11.0f, -6.2f, 1.1f, kOnGround),
        Prop("seashell", -8.6f, 8.2f, 1.0f, kOnGround),
        Prop("seashell", -0.9f, 7.6f, 0.9f, kOnGround),
        Prop("palm_tree", -9.0f, 4.8f, 1.4f, kStanding),
        Prop("palm_tree", -8.0f, -10.4f, 1.3f, kStanding, true),
    };
    looks.push_back(reef);

    // 4: Open Ocean. A grey rocky headland over deep blue water that darkens further out, whitecaps, buoys
    // and gulls.
    MapLook ocean = Look("ocean", Hex("#0C2B63"));
    // The fade takes the same colour as the background, so the two have to be changed together for
    // the far water to match the camera's clear colour. From 6.0 it reaches 2.56 past the map's
    // edge at 20: it is 16.56 wide with its centre at x = 14.28, or -14.28 when mirrored.
    ocean.deepWater = {{6.0f, Hex("#0C2B63")}};
    ocean.props = {
        Prop("wave_crest", 3.0f, 5.0f, 1.3f, kOnWater),
        Prop("wave_crest", 6.2f, 7.2f, 1.5f, kOnWater),
        Prop("wave_crest", 9.4f, 3.2f, 1.2f, kOnWater, true),
        Prop("wave_crest", 4.2f, -5.0f, 1.4f, kOnWater),
        Prop("wave_crest", 8.2f, -6.6f, 1.6f, kOnWater),
        Prop("wave_crest", 11.2f, -2.4f, 1.3f, kOnWater, true),
        Prop("wave_crest", 12.0f, 8.2f, 1.5f, kOnWater),
        Prop("wave_crest", 5.2f, -10.0f, 1.3f, kOnWater),
        Prop("wave_crest", 14.0f, 0.4f, 1.6f, kOnWater),
        Prop("wave_crest", 2.4f, 10.4f, 1.2f, kOnWater),
        Prop("buoy", 7.0f, 5.4f, 1.2f, kStanding),
        Prop("buoy", 10.2f, -4.8f, 1.1f, kStanding),
        Prop("seagull", 5.2f, 8.2f, 1.2f, kStanding),
        Prop("seagull", 8.0f, 9.4f, 0.9f, kStanding, true),
        Prop("seagull", -3.0f, 8.6f, 1.0f, kStanding),
        Prop("rock_grey", 0.5f, 4.4f, 1.0f, kStanding),
        Prop("rock_grey", 0.6f, -4.0f, 1.1f, kStanding, true),
        Prop("rock_grey", -1.0f, 7.4f, 0.9f, kStanding),
        Prop("rock_grey", -8.0f, -6.2f, 1.3f, kStanding),
        Prop("rock_grey", -11.0f, 5.0f, 1.4f, kStanding, true),
        Prop("rock_grey", -7.0f, 8.2f, 1.1f, kStanding),
        Prop("rock_grey", -12.0f, -9.0f, 1.2f, kStanding),
    };
    looks.push_back(ocean);

    // 5: Abyss Trench. Black basalt with glowing crystals, dark water falling away into the trench, glowing
    // jellyfish and lanterns on the pier.
    MapLook trench = Look("trench", Hex("#02050F"));
    // Begins nearer the shore than the ocean's fade, 1.1 units beyond the pier's end at 3.4.
    trench.deepWater = {{4.5f, Hex("#02050F")}};
    // The jellyfish are above the fade in sorting order, so the dark water does not dim them. Both
    // lanterns have to stay on the deck, which spans x from -0.6 to 3.4 and y from -1 to 1.
    trench.props = {
        Prop("jellyfish", 4.0f, 5.0f, 1.2f, kOnWater),
        Prop("jellyfish", 7.2f, -5.2f, 1.3f, kOnWater),
        Prop("jellyfish", 9.2f, 6.4f, 1.0f, kOnWater),
        Prop("jellyfish", 12.0f, -2.2f, 1.2f, kOnWater),
        Prop("jellyfish", 6.0f, 9.2f, 0.9f, kOnWater),
        Prop("jellyfish", 3.0f, -8.4f, 1.1f, kOnWater),
        Prop("jellyfish", 14.2f, 4.2f, 1.0f, kOnWater),
        Prop("lantern_post", 0.4f, 0.8f, 1.0f, kOnPier),
        Prop("lantern_post", 3.1f, 0.8f, 1.0f, kOnPier),
        Prop("glow_crystals", -8.0f, -6.2f, 1.3f, kStanding),
        Prop("glow_crystals", -11.0f, 4.0f, 1.4f, kStanding),
        Prop("glow_crystals", -7.0f, 7.6f, 1.1f, kStanding),
        Prop("glow_crystals", -3.0f, -8.0f, 1.2f, kStanding),
        Prop("rock_dark", 0.6f, 4.0f, 1.0f, kStanding),
        Prop("rock_dark", 0.7f, -5.0f, 1.1f, kStanding, true),
        Prop("rock_dark", -12.0f, -8.0f, 1.3f, kStanding),
        Prop("glow_crystals", -0.9f, 7.2f, 0.9f, kStanding),
    };
    looks.push_back(trench);

    // Runs after the last push so that it reaches every entry, and by reference so that the stored
    // entries change. The key "pond" gives "world/maps/pond_ground", "_water", "_shore" and
    // "_pier" alike, so a new key needs four sprites named this way.
    for (MapLook& look : looks) {
        look.groundTile = "world/maps/" + look.key + "_ground";
        look.waterTile = "world/maps/" + look.key + "_water";
        look.shore = "world/maps/" + look.key + "_shore";
        look.pier = "world/maps/" + look.key + "_pier";
    }
    return looks;
}

}  // namespace

const MapLook& MapLook::For(int mapId) {
    static const std::vector<MapLook> looks = BuildLooks();
    // The size is cast to int so that both comparisons are signed. With six looks, ids 0 to 5
    // pass; -1 and 6 are logged and take the first entry, which exists because BuildLooks always
    // adds it.
    if (mapId < 0 || mapId >= static_cast<int>(looks.size())) {
        engine::Log::Warning("MapLook: map " + std::to_string(mapId) +
                             " has no look of its own; it takes map 0's");
        return looks.front();
    }
    return looks[static_cast<size_t>(mapId)];
}
