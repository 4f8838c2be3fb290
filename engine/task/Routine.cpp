/*
 * Starts a component's routine under a fresh token, which two links cancel when the component's or
 * its object's token is cancelled. The links move into the coroutine's frame beside the factory,
 * so all three go when that frame does.
 */
#include "engine/task/Routine.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Cancels `target` when `source` is cancelled, until destroyed.
class TokenLink {
public:
    TokenLink(CancelToken source, const CancelToken& target) : source_(std::move(source)) {
        id_ = source_.OnCancel([target = CancelToken(target)]() mutable { target.Cancel(); });
    }
    // The moved-from link is left with no token and id 0, so its destructor does not unregister
    // the callback that the new link now answers for.
    TokenLink(TokenLink&& other) noexcept
        : source_(std::exchange(other.source_, CancelToken::None())), id_(std::exchange(other.id_, 0)) {}
    TokenLink& operator=(TokenLink&&) = delete;
    ~TokenLink() { source_.Unregister(id_); }

private:
    CancelToken source_;
    int id_ = 0;
};

// The links live in the routine's frame, so the owner's tokens forget the routine once it ends.
Task<> RunRoutine(std::function<Task<>()> factory, TokenLink, TokenLink) {
    co_await factory();
}
}  // namespace

CancelToken StartRoutine(Component* owner, std::function<Task<>()> factory) {
    CancelToken token;
    if (!owner || !owner->IsActiveAndEnabled() || owner->RoutineToken().IsCancelled()) {
        Log::Warning("StartRoutine: " + (owner ? owner->GetName() : std::string("null owner")) +
                     " is not active; the routine does not start");
        token.Cancel();
        return token;
    }
    if (!factory) throw std::invalid_argument("StartRoutine needs a factory");
    TokenLink fromComponent(owner->RoutineToken(), token);
    TokenLink fromObject(owner->GetGameObject()->DestroyToken(), token);
    // Must be in place before RunRoutine is called, because a promise copies the ambient token
    // when it is constructed.
    detail::AmbientTokenScope scope(token);
    Forget(RunRoutine(std::move(factory), std::move(fromComponent), std::move(fromObject)));
    return token;
}

}  // namespace engine
