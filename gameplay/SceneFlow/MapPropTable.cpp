/*
 * Turns the map props JSON into a MapPropTable, one list of props for each map key. FromJson walks
 * the maps, and ReadProp builds each row, turning its layer name into a sorting order through
 * LayerOrder. Errors are contained at two levels: a bad row costs only that row, a bad map entry
 * only that entry, while an error in the outer object or its list of maps leaves FromJson as an
 * exception.
 */
#include "gameplay/SceneFlow/MapPropTable.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"
#include "engine/core/Log.h"

namespace {

// Sorting orders of the props, back to front: under the water's surface, on it, on the ground, standing
// up, on the pier.
const std::map<std::string, int>& Layers() {
    // Lower numbers are drawn first, so a "standing" prop at -16 covers an "onGround" one at -18.
    static const std::map<std::string, int> layers{
        {"underWater", -27}, {"onWater", -25}, {"onGround", -18}, {"standing", -16}, {"onPier", -8},
    };
    return layers;
}

// Builds one prop, or throws at the first bad field so that no half-read prop reaches the table.
// `where` names the map and row for the error message.
MapProp ReadProp(const nlohmann::json& json, const std::string& where) {
    ContentJson::Object(json, where);
    MapProp prop;
    const std::string sprite = ContentJson::String(json, "sprite", where);
    if (sprite.empty()) ContentJson::Fail(where, "field 'sprite' is empty");
    prop.sprite = "world/maps/" + sprite;
    prop.position = {ContentJson::Float(json, "x", where), ContentJson::Float(json, "y", where)};
    prop.scale = ContentJson::Float(json, "scale", where);
    const std::string layer = ContentJson::String(json, "layer", where);
    const std::optional<int> order = MapPropTable::LayerOrder(layer);
    if (!order) ContentJson::Fail(where, "unknown layer '" + layer + "'");
    prop.order = *order;
    prop.flip = ContentJson::Bool(json, "flip", where, false);
    return prop;
}

}  // namespace

std::optional<int> MapPropTable::LayerOrder(const std::string& layer) {
    const auto it = Layers().find(layer);
    if (it == Layers().end()) return std::nullopt;
    return it->second;
}

void FromJson(const nlohmann::json& json, MapPropTable& table) {
    ContentJson::Object(json, "MapPropTable");
    const nlohmann::json& maps = ContentJson::Array(json, "maps", "MapPropTable");
    // Emptied only once the list of maps has been found, so a file without it leaves the old props
    // in place.
    table.props.clear();
    for (size_t i = 0; i < maps.size(); ++i) {
        const std::string where = "map props #" + std::to_string(i);
        try {
            ContentJson::Object(maps[i], where);
            const std::string key = ContentJson::String(maps[i], "key", where);
            const nlohmann::json& rows = ContentJson::Array(maps[i], "props", where);
            // Tested before props[key] creates the entry. A second listing is dropped whole, and
            // the first keeps its rows.
            if (table.props.contains(key)) ContentJson::Fail(where, "map '" + key + "' is listed twice");
            std::vector<MapProp>& props = table.props[key];
            for (size_t row = 0; row < rows.size(); ++row) {
                // The inner try keeps the loop going: if row 1 of three fails, rows 0 and 2 are
                // still added, in file order.
                try {
                    props.push_back(ReadProp(rows[row], "map '" + key + "' prop " + std::to_string(row)));
                } catch (const std::runtime_error& e) {
                    engine::Log::Error(std::string("[MapPropTable] ") + e.what() + "; the prop is skipped");
                }
            }
        } catch (const std::runtime_error& e) {
            engine::Log::Error(std::string("[MapPropTable] ") + e.what() + "; the entry is skipped");
        }
    }
}
