#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenManager* TweenManager::current_ = nullptr;

TweenManager::TweenManager() {
    if (current_) throw std::logic_error("Only one TweenManager may exist at a time");
    current_ = this;
}

TweenManager::~TweenManager() {
    current_ = nullptr;
    Shutdown();
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    Tween* raw = tween.get();
    raw->manager_ = this;
    raw->rootSlot_ = roots_.size();
    index_[raw->Id()] = raw;
    roots_.push_back(std::move(tween));
    ++liveRoots_;
    return TweenHandle(raw->Id());
}

uint64_t TweenManager::NextId() {
    // Unique across worlds, so a handle kept from an earlier world never finds a tween of this one.
    static uint64_t next = 1;
    return next++;
}

Tween* TweenManager::Find(uint64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

void TweenManager::Update(float scaledDelta, float realDelta) {
    updating_ = true;
    const size_t count = roots_.size();  // tweens added by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = roots_[i].get();
        if (!tween || tween->killed_) continue;
        if (tween->TargetDead()) {
            MarkKilled(*tween);
            continue;
        }
        if (tween->paused) continue;
        const float delta = tween->unscaled ? realDelta : scaledDelta;
        if (delta <= 0) continue;
        bool completed = false;
        try {
            completed = tween->GoTo(tween->time_ + delta);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a tween: ") + e.what());
            completed = true;
        }
        // Its own callback may have nested it in a sequence meanwhile.
        if (completed && roots_[i].get() == tween) MarkKilled(*tween);
    }
    updating_ = false;
    Collect();
}

void TweenManager::Kill(Tween& tween, bool complete) {
    if (tween.killed_) return;
    if (complete && !tween.parent_ && !tween.TargetDead()) {
        try {
            tween.Finish();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a tween: ") + e.what());
        }
    }
    MarkKilled(tween);
}

void TweenManager::MarkKilled(Tween& tween) {
    if (tween.killed_) return;
    tween.killed_ = true;
    index_.erase(tween.Id());
    if (!tween.parent_) --liveRoots_;
    if (auto* sequence = dynamic_cast<SequenceTween*>(&tween))
        sequence->ForEachNested([this](Tween& nested) { MarkKilled(nested); });
}

std::unique_ptr<Tween> TweenManager::TakeForSequence(Tween& tween, SequenceTween& sequence) {
    if (tween.killed_ || tween.parent_ || tween.manager_ != this) return nullptr;
    for (Tween* p = &sequence; p; p = p->parent_)
        if (p == &tween) return nullptr;
    std::unique_ptr<Tween> owned = std::move(roots_[tween.rootSlot_]);
    --liveRoots_;
    return owned;
}

void TweenManager::KillAll(Object* target, bool complete) {
    if (!target) return;
    const ObjectId id = target->GetId();
    std::vector<std::pair<bool, uint64_t>> matches;  // nested, id
    for (auto& [tweenId, tween] : index_)
        if (tween->target == id) matches.emplace_back(tween->Parent() != nullptr, tweenId);
    // Top-level tweens first, in creation order: a sequence completing drives its nested tweens to their end,
    // which killing them first would prevent. Completion callbacks may kill others of the list: look each one
    // up again.
    std::sort(matches.begin(), matches.end());
    for (const auto& [nested, tweenId] : matches)
        if (Tween* tween = Find(tweenId)) Kill(*tween, complete);
}

void TweenManager::KillAll() {
    for (auto& tween : roots_)
        if (tween) MarkKilled(*tween);
    if (!updating_) Collect();
}

void TweenManager::Collect() {
    if (updating_) return;
    // Dead tweens are moved out first: their callbacks' destructors run last and may add or kill tweens.
    std::vector<std::unique_ptr<Tween>> dead;
    size_t kept = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        std::unique_ptr<Tween>& slot = roots_[i];
        if (slot && slot->killed_) dead.push_back(std::move(slot));
        if (!slot) continue;
        if (kept != i) roots_[kept] = std::move(slot);
        roots_[kept]->rootSlot_ = kept;
        ++kept;
    }
    roots_.resize(kept);
    dead.clear();
}

void TweenManager::Shutdown() {
    index_.clear();
    liveRoots_ = 0;
    std::vector<std::unique_ptr<Tween>> all = std::move(roots_);
    roots_.clear();
    all.clear();
}

}  // namespace engine
