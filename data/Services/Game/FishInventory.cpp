/*
 * Stores caught fish as one entry per fish id and derives counts and sale values from them.
 * Nothing is cached: each query parses the stored record again, and adding or removing edits a
 * loaded copy, writes it back whole and then invokes the event, so a listener that reads the
 * inventory finds the change in place. The lifetime weight has its own key, which removing and
 * clearing do not touch.
 */
#include "data/Services/Game/FishInventory.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "data/Services/SaturatingMath.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

// Uses the same parser as LoadInventory, so both agree on which records are unreadable. Blank text
// passes, as an empty inventory.
bool IsStoredInventory(const engine::StoreValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && FishInventoryWrapper::FromJson(*text).has_value();
}

}  // namespace

// Returns a separate copy; edits to it last only once it is passed to SaveInventory.
FishInventoryWrapper FishInventory::LoadInventory() {
    const std::string text = LoadDataString(KEY_FISH_INVENTORY, "");
    if (std::optional<FishInventoryWrapper> wrapper = FishInventoryWrapper::FromJson(text)) return *wrapper;
    ReportUnreadable(KEY_FISH_INVENTORY, text, "not an inventory record");
    return FishInventoryWrapper{};
}

void FishInventory::SaveInventory(const FishInventoryWrapper& wrapper) {
    KeepIfUnreadable(KEY_FISH_INVENTORY, IsStoredInventory);
    SaveDataString(KEY_FISH_INVENTORY, wrapper.ToJson());
}

float FishInventory::LoadLearderBoard() {
    // A total that is not a finite number (a NaN, an infinity, a real too large for a float) is
    // unreadable: it reads as 0 and is kept aside at the next write.
    return LoadDataFloat(KEY_TOTAL_POUNDS, 0.0f);
}

// Takes the weight to add, not the new total: with 12.5 stored, passing 2.0 stores 14.5.
void FishInventory::SaveLearderBoard(float poundAdd) {
    const float total = LoadLearderBoard() + poundAdd;
    // The sum stays finite: at the top of the float range the total stops growing.
    SaveDataFloat(KEY_TOTAL_POUNDS, std::isfinite(total) ? total : std::numeric_limits<float>::max());
    Store().Save();
}

// For an id already held only the count grows; the type, weight and price of the new catch are not
// stored in the entry. Two fish at 12 coins followed by three of the same id at 20 make a count of
// 5 at 12, worth 60.
void FishInventory::AddCaughtFish(int fishId, TypeFish typeFish, float pounds, int64_t coin, int amount,
                                  const ChangeEvent& changed) {
    if (amount < 1) return;
    FishInventoryWrapper wrapper = LoadInventory();
    auto it = std::find_if(wrapper.fishes.begin(), wrapper.fishes.end(),
                           [&](const FishEntry& entry) { return entry.fishId == fishId; });
    // The count is widened to 64 bits before the addition, so the sum cannot overflow before
    // ToInt32 narrows it.
    if (it != wrapper.fishes.end())
        it->count = SaturatingMath::ToInt32(static_cast<int64_t>(it->count) + amount);
    else
        wrapper.fishes.push_back(FishEntry{fishId, typeFish, pounds, coin, amount});
    SaveInventory(wrapper);
    // A weight that is not a number would spoil the lifetime total for good.
    if (std::isfinite(pounds))
        SaveLearderBoard(pounds);
    else
        engine::Log::Error("[DataGame] Fish " + std::to_string(fishId) +
                           " has no finite weight; not counted");
    changed.Invoke(fishId, amount);
}

bool FishInventory::RemoveFish(int fishId, int amount, const ChangeEvent& changed) {
    if (amount < 1) return false;
    FishInventoryWrapper wrapper = LoadInventory();
    auto it = std::find_if(wrapper.fishes.begin(), wrapper.fishes.end(),
                           [&](const FishEntry& entry) { return entry.fishId == fishId; });
    // All or nothing: asking for 3 when 2 are held changes nothing and raises no event.
    if (it == wrapper.fishes.end() || it->count < amount) return false;
    it->count -= amount;
    // An entry that reaches 0 is erased, which keeps the count of a held kind at 1 or more. The
    // iterator is invalid from here on.
    if (it->count <= 0) wrapper.fishes.erase(it);
    SaveInventory(wrapper);
    changed.Invoke(fishId, amount);
    return true;
}

// Each matching kind is removed, saved and announced in turn, so during one event later kinds of
// the type are still stored. Listeners must not change the inventory: the loop works on the copy
// loaded at the start, and its next save would overwrite their change.
bool FishInventory::RemoveFishAllType(TypeFish typeFish, const ChangeEvent& changed) {
    FishInventoryWrapper wrapper = LoadInventory();
    for (size_t i = 0; i < wrapper.fishes.size();) {
        if (wrapper.fishes[i].typeFish != typeFish) {
            ++i;
            continue;
        }
        // Copied because the erase destroys the entry and the event still needs its id and count.
        // The erase also moves the next entry to index i, so i does not advance.
        const FishEntry removed = wrapper.fishes[i];
        wrapper.fishes.erase(wrapper.fishes.begin() + static_cast<std::ptrdiff_t>(i));
        SaveInventory(wrapper);
        if (removed.count > 0) changed.Invoke(removed.fishId, removed.count);
    }
    // True also when no entry had the type.
    return true;
}

int FishInventory::GetFishCount() {
    int64_t total = 0;
    // The loop binds to a member of the returned temporary, which keeps the whole wrapper alive
    // until the loop ends. The sum is 64-bit, so several large counts cannot overflow it.
    for (const FishEntry& entry : LoadInventory().fishes) total += entry.count;
    return SaturatingMath::ToInt32(total);
}

int FishInventory::GetFishCount(int fishId) {
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.fishId == fishId) return entry.count;
    return 0;
}

int FishInventory::GetFishCountByType(TypeFish typeFish) {
    int64_t total = 0;
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.typeFish == typeFish) total += entry.count;
    return SaturatingMath::ToInt32(total);
}

// Sums price times count: 2 fish at 12 and 3 at 5 give 39. Entries priced at 0 or less are
// skipped, so they cannot lower the total.
int64_t FishInventory::GetTotalCoinsFish() {
    int64_t total = 0;
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.coin > 0)
            total = SaturatingMath::Add(total, SaturatingMath::Multiply(entry.coin, entry.count));
    return total;
}

int64_t FishInventory::GetTotalCoinsFish(TypeFish typeFish) {
    int64_t total = 0;
    for (const FishEntry& entry : LoadInventory().fishes)
        // A price below 0 (an entry saved before such prices were refused) never takes from the sale.
        if (entry.typeFish == typeFish && entry.coin > 0)
            total = SaturatingMath::Add(total, SaturatingMath::Multiply(entry.coin, entry.count));
    return total;
}

// The lifetime weight, not that of the fish now held, so selling does not lower it.
int FishInventory::GetTotalPoundsFish() {
    return SaturatingMath::ToInt32(LoadLearderBoard());
}

std::vector<FishEntry> FishInventory::GetFishesByType(TypeFish typeFish) {
    std::vector<FishEntry> entries;
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.typeFish == typeFish) entries.push_back(entry);
    return entries;
}

// Groups appear in the order in which their type first occurs in the inventory, and entries keep
// their order within a group: types 2, 0, 2 give the group 2 with two entries, then the group 0
// with one.
std::vector<std::pair<TypeFish, std::vector<FishEntry>>> FishInventory::GetAllFishesGroupedByType() {
    std::vector<std::pair<TypeFish, std::vector<FishEntry>>> groups;
    for (const FishEntry& entry : LoadInventory().fishes) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& group) { return group.first == entry.typeFish; });
        if (it == groups.end()) {
            groups.emplace_back(entry.typeFish, std::vector<FishEntry>{});
            // Adding a group may reallocate the vector, so the iterator is taken again before use.
            it = std::prev(groups.end());
        }
        it->second.push_back(entry);
    }
    return groups;
}

// Raises no event and leaves the lifetime weight as it is.
void FishInventory::ClearFishInventory() {
    SaveInventory(FishInventoryWrapper{});
}
