#include "data/Services/DataGame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/Services/DataPeers.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataRod.h"
#include "data/Services/SaturatingMath.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Iso8601.h"
#include "engine/time/WallClock.h"

namespace {

// Today's UTC date plus one day; the last representable instant on the last day of the calendar.
engine::DateTime NextMidnightUtc(const engine::DateTime& now) {
    try {
        return now.ToUniversal().Date().AddDays(1);
    } catch (const std::out_of_range&) {
        return engine::DateTime::MaxValue();
    }
}

bool IsStoredDate(const engine::StoreValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && engine::Iso8601::Parse(*text).has_value();
}

bool IsStoredInventory(const engine::StoreValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && FishInventoryWrapper::FromJson(*text).has_value();
}

}  // namespace

// ---- Fish on the ground ----

IFishOnGround* DataGame::Resolve(const GroundFish& fish) const {
    return dynamic_cast<IFishOnGround*>(engine::Object::Resolve(fish.id));
}

void DataGame::PruneGround() {
    std::erase_if(fishOnGround_, [this](const GroundFish& fish) { return Resolve(fish) == nullptr; });
}

std::vector<IFishOnGround*> DataGame::GetFishOnGround() const {
    std::vector<IFishOnGround*> fish;
    for (const GroundFish& entry : fishOnGround_)
        if (IFishOnGround* live = Resolve(entry)) fish.push_back(live);
    return fish;
}

void DataGame::RemoveFishOnGround(IFishOnGround* fishBase) {
    const auto* object = dynamic_cast<const engine::Object*>(fishBase);
    if (!object) return;
    const engine::ObjectId id = object->GetId();
    auto it = std::find_if(fishOnGround_.begin(), fishOnGround_.end(),
                           [&](const GroundFish& fish) { return fish.id == id; });
    if (it != fishOnGround_.end()) fishOnGround_.erase(it);
}

void DataGame::AddFishOnGround(IFishOnGround* fishBase) {
    const auto* object = dynamic_cast<const engine::Object*>(fishBase);
    if (!object) {
        engine::Log::Error("[DataGame] AddFishOnGround needs a fish that is an engine object");
        return;
    }
    PruneGround();
    fishOnGround_.push_back(GroundFish{object->GetId(), fishBase->FishID()});
    while (static_cast<int>(fishOnGround_.size()) > MAX_FISH_ON_GROUND) {
        const GroundFish oldest = fishOnGround_.front();
        fishOnGround_.erase(fishOnGround_.begin());
        if (IFishOnGround* fish = Resolve(oldest)) fish->OnDestroyAfterFullOnGround();
    }
}

void DataGame::OnGetAllFishOnGround() {
    // Each fish leaves the list itself when its destruction completes; the walk is over a copy because
    // a fish may also leave at once.
    const std::vector<GroundFish> snapshot = fishOnGround_;
    for (const GroundFish& entry : snapshot)
        if (IFishOnGround* fish = Resolve(entry)) fish->OnDestroyAfterFullOnGround();
}

void DataGame::OnRemoveFishInGround(int fishID) {
    PruneGround();
    auto it = std::find_if(fishOnGround_.begin(), fishOnGround_.end(),
                           [&](const GroundFish& fish) { return fish.fishId == fishID; });
    if (it == fishOnGround_.end()) return;
    const GroundFish found = *it;
    fishOnGround_.erase(it);
    if (IFishOnGround* fish = Resolve(found)) fish->OnDestroyAfterFullOnGround();
}

// ---- Selection and counters ----

int DataGame::GetTotalFishBite() {
    return LoadInt(KEY_TOTAL_FISH_BITE, 0);
}

void DataGame::AddToCount(const std::string& key) {
    const int value = LoadInt(key, 0);
    SaveDataInt(key, value == std::numeric_limits<int>::max() ? value : value + 1);
}

void DataGame::AddTotalFishBite() {
    AddToCount(KEY_TOTAL_FISH_BITE);
}

int DataGame::LoadCurrentCharacter() {
    const int id = LoadInt(KEY_CHARACTER, 0);
    // A stored id that names no character would leave the player without one: the starting character
    // stands in (when it has a record), and the stored id is kept as it is.
    if (id == 0) return 0;
    IDataCharacter* dataCharacter = DataPeers::Find<IDataCharacter>();
    if (!dataCharacter || dataCharacter->GetCharacterConfig(id) || !dataCharacter->GetCharacterConfig(0))
        return id;
    WarnOnce(KEY_CHARACTER, std::to_string(id),
             "[DataGame] The selected character " + std::to_string(id) +
                 " names no character; the starting character is used");
    return 0;
}

void DataGame::SaveCurrentCharacter(int idCharacter) {
    SaveDataInt(KEY_CHARACTER, idCharacter);
    OnChangeCharacter.Invoke();
}

int DataGame::LoadCurrentRod() {
    if (isTryUseRod) return currentIdRodTryUse;
    const int id = LoadInt(KEY_ROD, 0);
    // A stored id that names no rod would leave the player unable to catch anything: the starting rod
    // stands in (when it has a record), and the stored id is kept as it is.
    if (id == 0) return 0;
    IDataRod* dataRod = DataPeers::Find<IDataRod>();
    if (!dataRod || dataRod->GetRodConfig(id) || !dataRod->GetRodConfig(0)) return id;
    WarnOnce(KEY_ROD, std::to_string(id),
             "[DataGame] The equipped rod " + std::to_string(id) + " names no rod; the starting rod is used");
    return 0;
}

void DataGame::SaveCurrentRod(int idRod) {
    SaveDataInt(KEY_ROD, idRod);
    OnChangeRod.Invoke();
}

int DataGame::GetCurrentMap() {
    return LoadInt(KEY_CURRENT_MAP, 0);
}

void DataGame::SetCurrentMap(int idMapSet) {
    SaveDataInt(KEY_CURRENT_MAP, idMapSet);
}

int DataGame::GetNumberBigFish() {
    return LoadInt(KEY_NUMBER_BIG_FISH, 0);
}

void DataGame::AddNumberBigFish() {
    AddToCount(KEY_NUMBER_BIG_FISH);
}

void DataGame::ResetNumberBigFish() {
    SaveDataInt(KEY_NUMBER_BIG_FISH, 0);
}

// ---- Remove ads, rate us, first-time flags, missions ----

void DataGame::MarkRemoveAds() {
    SaveDataInt(KEY_REMOVE_ADS, 1);
    IsRemoveAds = true;
}

void DataGame::CheckRemoveAds() {
    IsRemoveAds = LoadInt(KEY_REMOVE_ADS, 0) != 0;
}

void DataGame::MarkRated() {
    SaveDataInt(KEY_RATE_US, 1);
}

bool DataGame::IsRatedUs() {
    return LoadInt(KEY_RATE_US, 0) != 0;
}

bool DataGame::isFirstTimeShowRateUs() {
    return LoadInt(KEY_FIRST_SHOW_RATE_US, 1) != 0;
}

void DataGame::MarkFistTimeShowPopupRate() {
    SaveDataInt(KEY_FIRST_SHOW_RATE_US, 0);
}

void DataGame::SaveFirstTimeShowRate(const engine::DateTime& now) {
    SaveDateUtc(KEY_FIRST_LAST_TIME_SHOW_RATE_US, now);
}

engine::DateTime DataGame::GetFirstTimeShowRate() {
    return LoadDate(KEY_FIRST_LAST_TIME_SHOW_RATE_US).value_or(engine::WallClock::Current().UtcNow());
}

void DataGame::MarkLastTimeShowRateUs() {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    SaveDateUtc(KEY_LAST_TIME_SHOW_RATE_US, now);
    if (isFirstTimeShowRateUs()) {
        MarkFistTimeShowPopupRate();
        SaveFirstTimeShowRate(now);
    }
    hasShowPopupRate = true;
}

engine::DateTime DataGame::GetLastestTimeShowRateUs() {
    return LoadDate(KEY_LAST_TIME_SHOW_RATE_US).value_or(engine::WallClock::Current().UtcNow());
}

bool DataGame::CanShowRateUs() {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    const engine::DateTime last = LoadDate(KEY_LAST_TIME_SHOW_RATE_US).value_or(now);
    const engine::DateTime first = LoadDate(KEY_FIRST_LAST_TIME_SHOW_RATE_US).value_or(now);
    if (now < last || IsRatedUs()) return false;
    if (now - first > engine::TimeSpan::FromDays(3)) return false;
    return true;
}

void DataGame::MarkFirstSessionPlay() {
    SaveDataInt(KEY_FIRST_SESSION_PLAY, 0);
}

bool DataGame::IsFirstSessionPlay() {
    return LoadInt(KEY_FIRST_SESSION_PLAY, 1) == 1;
}

bool DataGame::IsFirstDayPlay() {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    if (ContainsKey(KEY_FIRST_DAY_PLAY) && !HoldsText(KEY_FIRST_DAY_PLAY)) return false;
    const std::string text = LoadDataString(KEY_FIRST_DAY_PLAY, "");
    if (text.empty()) {
        SaveDateUtc(KEY_FIRST_DAY_PLAY, now);
        return true;
    }
    const std::optional<engine::DateTime> first = engine::Iso8601::Parse(text);
    if (!first) {
        ReportUnreadable(KEY_FIRST_DAY_PLAY, text, "not a round-trip date");
        return false;
    }
    return now - *first < engine::TimeSpan::FromDays(1);
}

void DataGame::MarkFirstTimeGetFish() {
    SaveDataInt(KEY_FIRST_TIME_GOT_FISH, 0);
}

bool DataGame::GetIsFirstTimeGotFish() {
    return LoadInt(KEY_FIRST_TIME_GOT_FISH, 1) == 1;
}

void DataGame::MarkLastDayClaim(DailyRewardDay day) {
    SaveDataEnum(KEY_LAST_DAY_CLAIM, day);
}

DailyRewardDay DataGame::GetLastDayClaim() {
    return static_cast<DailyRewardDay>(LoadInt(KEY_LAST_DAY_CLAIM, static_cast<int>(DailyRewardDay::Day1)));
}

bool DataGame::IsClaimedFromMission(const std::string& missionId) {
    return LoadInt(MISSION_CLAIM_PREFIX + missionId, 0) == 1;
}

void DataGame::MarkClaimedFromMission(const std::string& missionId) {
    SaveDataInt(MISSION_CLAIM_PREFIX + missionId, 1);
}

// ---- Dates and daily counters ----

int DataGame::LoadInt(const std::string& key, int defaultValue) {
    return LoadDataInt(key, defaultValue);
}

bool DataGame::HoldsText(const std::string& key) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored || std::holds_alternative<std::string>(*stored)) return true;
    ReportUnreadable(key, *stored, "not a text");
    return false;
}

std::optional<engine::DateTime> DataGame::LoadDate(const std::string& key) {
    if (!ContainsKey(key) || !HoldsText(key)) return std::nullopt;
    const std::string text = LoadDataString(key, "");
    std::optional<engine::DateTime> value = engine::Iso8601::Parse(text);
    if (!value) ReportUnreadable(key, text, "not a round-trip date");
    return value;
}

void DataGame::SaveDateUtc(const std::string& key, const engine::DateTime& value) {
    KeepIfUnreadable(key, IsStoredDate);
    SaveDataString(key, engine::Iso8601::Format(value, true));
}

engine::DateTime DataGame::GetTimeToReset(const std::string& timeKey) {
    if (std::optional<engine::DateTime> stored = LoadDate(timeKey)) return *stored;
    const engine::DateTime next = NextMidnightUtc(engine::WallClock::Current().UtcNow());
    SaveDateUtc(timeKey, next);
    return next;
}

void DataGame::ResetDailyCount(const std::string& countKey, const std::string& timeKey) {
    SaveDataInt(countKey, 0);
    const engine::WallClock& clock = engine::WallClock::Current();
    if (std::optional<engine::DateTime> stored = LoadDate(timeKey)) {
        try {
            // Exactly one day on from the stored instant, so the instants stay on midnight UTC; written
            // on the local clock with its offset.
            const engine::DateTime next = stored->Add(engine::TimeSpan::FromDays(1));
            KeepIfUnreadable(timeKey, IsStoredDate);
            SaveDataString(timeKey,
                           engine::Iso8601::Format(next.ToOffset(clock.LocalOffsetMinutes()), false));
            return;
        } catch (const std::out_of_range&) {
            engine::Log::Error("[DataGame] The reset time under \"" + timeKey +
                               "\" is out of range; it restarts");
        }
    }
    SaveDateUtc(timeKey, NextMidnightUtc(clock.UtcNow()));
}

bool DataGame::CanShowRewardAdsSellFish() {
    return LoadInt(KEY_SHOW_REWARD_ADS_SELL_FISH, 0) < MAX_SHOW_REWARD_ADS_SELL_FISH;
}

void DataGame::SetShowRewardAdsSellFish() {
    AddToCount(KEY_SHOW_REWARD_ADS_SELL_FISH);
}

void DataGame::ResetShowRewardAdsSellFish() {
    ResetDailyCount(KEY_SHOW_REWARD_ADS_SELL_FISH, KEY_TIME_SHOW_REWARD_ADS_SELL_FISH);
}

engine::DateTime DataGame::GetTimeToResetShowRewardAdsSellFish() {
    return GetTimeToReset(KEY_TIME_SHOW_REWARD_ADS_SELL_FISH);
}

engine::DateTime DataGame::GetTimeToResetShowPopupRemoveAds() {
    return GetTimeToReset(KEY_TIME_SHOW_POPUP_REMOVE_ADS);
}

int DataGame::CountShowPopupRemoveAds() {
    return LoadInt(KEY_COUNT_SHOW_POPUP_REMOVE_ADS, 0);
}

void DataGame::AddShowPopupRemoveAds() {
    AddToCount(KEY_COUNT_SHOW_POPUP_REMOVE_ADS);
}

void DataGame::ResetCountShowPopupRemoveAds() {
    ResetDailyCount(KEY_COUNT_SHOW_POPUP_REMOVE_ADS, KEY_TIME_SHOW_POPUP_REMOVE_ADS);
}

// ---- Rod trial ----

std::vector<int> DataGame::LockedRodsFromCurrent(int current, int total) {
    std::vector<int> locked;
    IDataRod* dataRod = DataPeers::Find<IDataRod>();
    if (!dataRod) {
        engine::Log::Error("[DataGame] The rod trial needs the rod service");
        return locked;
    }
    for (int id = std::max(current, 0); id < total; ++id)
        if (!dataRod->GetHasUnlock(id)) locked.push_back(id);
    return locked;
}

bool DataGame::CheckHasRodTryToShowPopup() {
    IDataRod* dataRod = DataPeers::Find<IDataRod>();
    if (!dataRod) {
        engine::Log::Error("[DataGame] The rod trial needs the rod service");
        return false;
    }
    const int current = LoadCurrentRod();
    const int total = dataRod->GetTotalRod();
    if (current >= total) return false;
    return LockedRodsFromCurrent(current, total).size() > 1;
}

int DataGame::GetIdRodTryUse() {
    const int current = LoadCurrentRod();
    IDataRod* dataRod = DataPeers::Find<IDataRod>();
    if (!dataRod) {
        engine::Log::Error("[DataGame] The rod trial needs the rod service");
        return current;
    }
    const int total = dataRod->GetTotalRod();
    if (static_cast<int64_t>(current) + 1 >= total || isTryUseRod) return current;
    const std::vector<int> locked = LockedRodsFromCurrent(current, total);
    if (locked.size() <= 1) return current;
    return locked[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(locked.size())))];
}

void DataGame::SetTryUseRod(int idRod) {
    currentIdRodTryUse = idRod;
    isTryUseRod = true;
    OnChangeRod.Invoke();
}

void DataGame::CancelTryUseRod() {
    isTryUseRod = false;
    OnChangeRod.Invoke();
}

// ---- Fish inventory ----

FishInventoryWrapper DataGame::LoadInventory() {
    const std::string text = LoadDataString(KEY_FISH_INVENTORY, "");
    if (std::optional<FishInventoryWrapper> wrapper = FishInventoryWrapper::FromJson(text)) return *wrapper;
    ReportUnreadable(KEY_FISH_INVENTORY, text, "not an inventory record");
    return FishInventoryWrapper{};
}

void DataGame::SaveInventory(const FishInventoryWrapper& wrapper) {
    KeepIfUnreadable(KEY_FISH_INVENTORY, IsStoredInventory);
    SaveDataString(KEY_FISH_INVENTORY, wrapper.ToJson());
}

float DataGame::LoadLearderBoard() {
    // A total that is not a finite number (a NaN, an infinity, a real too large for a float) is
    // unreadable: it reads as 0 and is kept aside at the next write.
    return LoadDataFloat(KEY_TOTAL_POUNDS, 0.0f);
}

void DataGame::SaveLearderBoard(float poundAdd) {
    const float total = LoadLearderBoard() + poundAdd;
    // The sum stays finite: at the top of the float range the total stops growing.
    SaveDataFloat(KEY_TOTAL_POUNDS, std::isfinite(total) ? total : std::numeric_limits<float>::max());
    Store().Save();
}

void DataGame::AddCaughtFish(int fishId, TypeFish typeFish, float pounds, int64_t coin, int amount) {
    if (amount < 1) return;
    FishInventoryWrapper wrapper = LoadInventory();
    auto it = std::find_if(wrapper.fishes.begin(), wrapper.fishes.end(),
                           [&](const FishEntry& entry) { return entry.fishId == fishId; });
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
    OnChangeFish.Invoke(fishId, amount);
}

bool DataGame::RemoveFish(int fishId, int amount) {
    if (amount < 1) return false;
    FishInventoryWrapper wrapper = LoadInventory();
    auto it = std::find_if(wrapper.fishes.begin(), wrapper.fishes.end(),
                           [&](const FishEntry& entry) { return entry.fishId == fishId; });
    if (it == wrapper.fishes.end() || it->count < amount) return false;
    it->count -= amount;
    if (it->count <= 0) wrapper.fishes.erase(it);
    SaveInventory(wrapper);
    OnChangeFish.Invoke(fishId, amount);
    return true;
}

bool DataGame::RemoveFishAllType(TypeFish typeFish) {
    FishInventoryWrapper wrapper = LoadInventory();
    for (size_t i = 0; i < wrapper.fishes.size();) {
        if (wrapper.fishes[i].typeFish != typeFish) {
            ++i;
            continue;
        }
        const FishEntry removed = wrapper.fishes[i];
        wrapper.fishes.erase(wrapper.fishes.begin() + static_cast<std::ptrdiff_t>(i));
        SaveInventory(wrapper);
        if (removed.count > 0) OnChangeFish.Invoke(removed.fishId, removed.count);
    }
    return true;
}

int DataGame::GetFishCount() {
    int64_t total = 0;
    for (const FishEntry& entry : LoadInventory().fishes) total += entry.count;
    return SaturatingMath::ToInt32(total);
}

int DataGame::GetFishCount(int fishId) {
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.fishId == fishId) return entry.count;
    return 0;
}

int DataGame::GetFishCountByType(TypeFish typeFish) {
    int64_t total = 0;
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.typeFish == typeFish) total += entry.count;
    return SaturatingMath::ToInt32(total);
}

int64_t DataGame::GetTotalCoinsFish() {
    int64_t total = 0;
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.coin > 0)
            total = SaturatingMath::Add(total, SaturatingMath::Multiply(entry.coin, entry.count));
    return total;
}

int64_t DataGame::GetTotalCoinsFish(TypeFish typeFish) {
    int64_t total = 0;
    for (const FishEntry& entry : LoadInventory().fishes)
        // A price below 0 (an entry saved before such prices were refused) never takes from the sale.
        if (entry.typeFish == typeFish && entry.coin > 0)
            total = SaturatingMath::Add(total, SaturatingMath::Multiply(entry.coin, entry.count));
    return total;
}

int DataGame::GetTotalPoundsFish() {
    return SaturatingMath::ToInt32(LoadLearderBoard());
}

std::vector<FishEntry> DataGame::GetFishesByType(TypeFish typeFish) {
    std::vector<FishEntry> entries;
    for (const FishEntry& entry : LoadInventory().fishes)
        if (entry.typeFish == typeFish) entries.push_back(entry);
    return entries;
}

std::vector<std::pair<TypeFish, std::vector<FishEntry>>> DataGame::GetAllFishesGroupedByType() {
    std::vector<std::pair<TypeFish, std::vector<FishEntry>>> groups;
    for (const FishEntry& entry : LoadInventory().fishes) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& group) { return group.first == entry.typeFish; });
        if (it == groups.end()) {
            groups.emplace_back(entry.typeFish, std::vector<FishEntry>{});
            it = std::prev(groups.end());
        }
        it->second.push_back(entry);
    }
    return groups;
}

void DataGame::ClearFishInventory() {
    SaveInventory(FishInventoryWrapper{});
}
