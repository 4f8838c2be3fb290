/*
 * Implements the chainable sequence handle. Each addition first resolves the handle to an editable
 * SequenceTween, then, for tweens, moves ownership from the manager into it; a refusal at either
 * stage leaves the timeline as it was. Every method returns a handle, so a chain carries on after
 * a refusal.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

SequenceTween* Sequence::Editable(const char* what) const {
    // A handle that resolves to nothing, or to a tween that is not a sequence, gives null without
    // a warning; only the CanEdit refusal is logged.
    auto* sequence = dynamic_cast<SequenceTween*>(Get());
    if (sequence && !sequence->CanEdit()) {
        Log::Warning(std::string("Sequence ") + what + " ignored: " +
                     (sequence->Parent() ? "the sequence is nested" : "the sequence has started"));
        return nullptr;
    }
    return sequence;
}

std::unique_ptr<Tween> Sequence::Take(SequenceTween& sequence, TweenHandle tween, const char* what) const {
    TweenManager* manager = TweenManager::Current();
    Tween* nested = manager ? manager->Find(tween.Id()) : nullptr;
    // The manager has the last word: it hands over the owning pointer or null. An unknown id, a
    // missing manager and a refusal all end in the same warning.
    std::unique_ptr<Tween> owned = nested ? manager->TakeForSequence(*nested, sequence) : nullptr;
    if (!owned) Log::Warning(std::string("Sequence ") + what + " ignored: the tween cannot be nested here");
    return owned;
}

Sequence Sequence::Append(TweenHandle tween) const {
    // Editable must come before Take. In the other order, a sequence that refuses the addition
    // would already have pulled the tween out of the manager, and the tween would be destroyed
    // with the local pointer.
    if (SequenceTween* sequence = Editable("Append"))
        if (auto owned = Take(*sequence, tween, "Append")) sequence->Append(std::move(owned));
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const {
    if (SequenceTween* sequence = Editable("Join"))
        if (auto owned = Take(*sequence, tween, "Join")) sequence->Join(std::move(owned));
    return *this;
}

Sequence Sequence::Insert(float atTime, TweenHandle tween) const {
    // Times before the start are not refused; the SequenceTween raises them to 0.
    if (SequenceTween* sequence = Editable("Insert"))
        if (auto owned = Take(*sequence, tween, "Insert")) sequence->Insert(atTime, std::move(owned));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceTween* sequence = Editable("AppendInterval")) sequence->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (SequenceTween* sequence = Editable("AppendCallback")) sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) const {
    if (SequenceTween* sequence = Editable("InsertCallback"))
        sequence->InsertCallback(atTime, std::move(callback));
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
    // The base setter returns a TweenHandle; wrapping it again keeps Append and the other sequence
    // methods available later in the chain.
    return Sequence(TweenHandle::SetDelay(seconds));
}
Sequence Sequence::SetLoops(int count, LoopType type) const {
    return Sequence(TweenHandle::SetLoops(count, type));
}
Sequence Sequence::SetUpdate(bool unscaled) const {
    return Sequence(TweenHandle::SetUpdate(unscaled));
}
Sequence Sequence::SetTarget(Object* target) const {
    return Sequence(TweenHandle::SetTarget(target));
}
Sequence Sequence::OnUpdate(std::function<void()> callback) const {
    return Sequence(TweenHandle::OnUpdate(std::move(callback)));
}
Sequence Sequence::OnComplete(std::function<void()> callback) const {
    return Sequence(TweenHandle::OnComplete(std::move(callback)));
}

}  // namespace engine
