/*
 * Rebuilds the list of maps at each opening and recycles the cells. Show(true) leads to Init,
 * which retires the cells in _map to _cache, takes one for each record through TakeCell and then
 * has each cell fill itself in. A live cell is in _map while it shows a map and in _cache while it
 * is idle, not in both. Hiding leaves the list as it is until the next opening.
 */
#include "ui/PopupMap/PopupMap.h"

#include <string>

#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/PopupMap/ElementMap.h"

void PopupMap::Start() {
    // The override replaces the base method, so the canvas's own start-up has to be called
    // explicitly.
    UiCanvas::Start();
    if (engine::Button* back = btnBack.Get())
        back->onClick.AddListener(engine::Action::Bind(this, &PopupMap::OnClickBtnBack));
}

void PopupMap::OnDestroy() {
    if (engine::Button* back = btnBack.Get())
        back->onClick.RemoveListener(engine::Action::Bind(this, &PopupMap::OnClickBtnBack));
}

// Only the back button comes through here; choosing a map calls Show(false) directly and so does
// not request the ad.
void PopupMap::OnClickBtnBack() {
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

void PopupMap::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    if (_isShow) Init();
}

// The cells do not exist until Init, so their sprites have to be gathered from the template and
// the records. The service is looked up locally, as this may run before Init has set dataMap.
void PopupMap::AddSpritesShownLater(std::vector<const engine::Sprite*>& sprites) const {
    AddTemplateSprites(prefabElementMap, sprites);
    if (auto* maps = ServiceLocator::TryGet<IDataMap>())
        for (const DataMapConfig& record : maps->GetTotalMap())
            if (!record.icon.empty()) sprites.push_back(engine::Sprites::Get(record.icon));
}

// With 3 cells from the last opening and 5 records, 3 are reused and 2 are made; with 2 records,
// one stays in _cache, inactive.
void PopupMap::Init() {
    dataMap = ServiceLocator::TryGet<IDataMap>();

    for (const auto& [mapId, ref] : _map) {
        ElementMap* cell = ref.Get();
        // A cell destroyed in the meantime is dropped here instead of going into the cache.
        if (!cell) continue;
        cell->GetGameObject()->SetActive(false);
        _cache.push_back(ref);
    }
    // Must be empty before the loop below, since CellOf searches it for duplicates and would take
    // each id of the last opening for one.
    _map.clear();

    if (!dataMap) {
        engine::Log::Error("[PopupMap] No IDataMap service: the map list stays empty");
        return;
    }
    for (const DataMapConfig& record : dataMap->GetTotalMap()) {
        if (CellOf(record.mapId)) {
            engine::Log::Error("[PopupMap] Map id " + std::to_string(record.mapId) +
                               " is listed twice in the map database; it is shown once");
            continue;
        }
        ElementMap* cell = TakeCell();
        // A missing or unusable template would fail for the remaining records too. The cells taken
        // so far are still filled in below.
        if (!cell) break;
        _map.emplace_back(record.mapId, cell);
        // A reused cell still has its old place among the siblings; moving each to the end in turn
        // gives the order of the records.
        cell->GetTransform()->SetAsLastSibling();
    }
    for (const auto& [mapId, ref] : _map) {
        if (ElementMap* cell = ref.Get()) cell->Init(this, mapId);
    }
}

// Also returns null when the map is listed but its cell has been destroyed.
ElementMap* PopupMap::CellOf(int mapId) const {
    for (const auto& [id, ref] : _map) {
        if (id == mapId) return ref.Get();
    }
    return nullptr;
}

ElementMap* PopupMap::TakeCell() {
    // References to destroyed cells are discarded on the way until a live one turns up or the
    // cache is empty.
    while (!_cache.empty()) {
        engine::Ref<ElementMap> ref = _cache.front();
        _cache.erase(_cache.begin());
        if (ElementMap* cell = ref.Get()) {
            cell->GetGameObject()->SetActive(true);
            return cell;
        }
    }
    if (!prefabElementMap) {
        engine::Log::Error("[PopupMap] No cell template: the map list stays incomplete");
        return nullptr;
    }
    // Without a container the cells go directly under the popup.
    engine::Transform* where = parent.Get() ? parent.Get() : GetTransform();
    engine::GameObject* copy = prefabElementMap->Instantiate(where);
    ElementMap* cell = copy ? copy->GetComponent<ElementMap>() : nullptr;
    if (!cell) {
        engine::Log::Error("[PopupMap] The cell template '" + prefabElementMap->Name() +
                           "' has no ElementMap: the map list stays incomplete");
        // The copy is already under the list's parent, so it would stay there as a dead entry if
        // it were not destroyed.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    return cell;
}
