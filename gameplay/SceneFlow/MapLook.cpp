#include "gameplay/SceneFlow/MapLook.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Palette.h"
#include "gameplay/SceneFlow/MapPropTable.h"

namespace {

engine::Color Hex(std::string_view text) {
    return engine::Palette::Parse(text).value_or(engine::Color{0, 0, 0, 1});
}

MapLook Look(const std::string& key, engine::Color background) {
    MapLook look;
    look.key = key;
    look.background = background;
    return look;
}

// The looks without their props, which come from the prop table.
std::vector<MapLook> BuildLooks() {
    std::vector<MapLook> looks;

    // 0: Lotus Pond. Green banks, still green water with lily pads and lotus flowers, reeds along the edge.
    MapLook pond = Look("pond", Hex("#2C8A7E"));
    looks.push_back(pond);

    // 1: Mekong River. Red-brown earth banks with palms, a wide brown river running along them, water
    // hyacinths drifting on it and the far bank across.
    MapLook river = Look("river", Hex("#84582B"));
    river.farBankTile = "world/maps/river_far_bank";
    river.farBankX = 9.4f;
    looks.push_back(river);

    // 2: Ha Long Bay. Pale limestone shore, emerald water, tall limestone islands and a junk under sail.
    MapLook bay = Look("bay", Hex("#16806F"));
    looks.push_back(bay);

    // 3: Coral Reef. White sand with starfish and shells, bright turquoise water over pink, red, orange and
    // purple corals.
    MapLook reef = Look("reef", Hex("#12A6C9"));
    looks.push_back(reef);

    // 4: Open Ocean. A grey rocky headland over deep blue water that darkens further out, whitecaps, buoys
    // and gulls.
    MapLook ocean = Look("ocean", Hex("#0C2B63"));
    ocean.deepWater = {{6.0f, Hex("#0C2B63")}};
    looks.push_back(ocean);

    // 5: Abyss Trench. Black basalt with glowing crystals, dark water falling away into the trench, glowing
    // jellyfish and lanterns on the pier.
    MapLook trench = Look("trench", Hex("#02050F"));
    trench.deepWater = {{4.5f, Hex("#02050F")}};
    looks.push_back(trench);

    for (MapLook& look : looks) {
        look.groundTile = "world/maps/" + look.key + "_ground";
        look.waterTile = "world/maps/" + look.key + "_water";
        look.shore = "world/maps/" + look.key + "_shore";
        look.pier = "world/maps/" + look.key + "_pier";
    }
    return looks;
}

std::vector<MapProp> PropsOf(const std::string& key) {
    const std::shared_ptr<MapPropTable> table =
        engine::Assets::LoadAssetNow<MapPropTable>(MapPropTable::kAddress);
    if (!table) {
        engine::Log::Error("[MapLook] No map prop table: map '" + key + "' is built without props");
        return {};
    }
    const auto it = table->props.find(key);
    if (it == table->props.end()) {
        engine::Log::Warning("[MapLook] The map prop table has no props for map '" + key + "'");
        return {};
    }
    return it->second;
}

}  // namespace

MapLook MapLook::For(int mapId) {
    static const std::vector<MapLook> looks = BuildLooks();
    size_t index = static_cast<size_t>(mapId);
    if (mapId < 0 || mapId >= static_cast<int>(looks.size())) {
        engine::Log::Warning("MapLook: map " + std::to_string(mapId) +
                             " has no look of its own; it takes map 0's");
        index = 0;
    }
    MapLook look = looks[index];
    look.props = PropsOf(look.key);
    return look;
}
