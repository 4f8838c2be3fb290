#pragma once
// Delegate<R(Args...)>: a copyable callable that can be compared, so that a subscriber can remove "the same
// callback" again (std::function cannot be compared).
//   Delegate::Bind(obj, &Class::Method)  equal when bound to the same object and the same member function
//   Delegate(&FreeFunction)              equal when it calls the same function
//   Delegate(lambda or other callable)   equal only to copies of itself (each one gets a unique id)
// When the bound object derives from engine::Object, the delegate keeps its ObjectId too: once that object is
// destroyed, IsAlive() reads false and a call does nothing (returns R{}), so a listener left behind by a
// destroyed component is never called through a dangling pointer.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
inline uint64_t NextDelegateId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The class that declares a member (function) pointer type.
template <typename M>
struct MemberClass;
template <typename T, typename C>
struct MemberClass<T C::*> {
    using type = C;
};
}  // namespace detail

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    using FunctionPointer = R (*)(Args...);

    // Any other callable: a lambda, a functor, a std::function.
    template <typename F>
    static constexpr bool IsCallable =
        !std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, FunctionPointer> &&
        !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
        std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(FunctionPointer function) {
        if (!function) return;
        invoke_ = &InvokeFunction;
        StoreCode(function);
    }

    template <typename F>
    requires IsCallable<F> Delegate(F&& callable)
        : functor_(std::make_shared<std::decay_t<F>>(std::forward<F>(callable))),
          uniqueId_(detail::NextDelegateId()) {
        invoke_ = &InvokeFunctor<std::decay_t<F>>;
    }

    // A member function bound to an object. A null object gives an empty delegate.
    template <typename C, typename M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, C*, Args...>
    static Delegate Bind(C* object, M method) {
        // The object is kept as the method's own class, so that binding through a base or a derived
        // pointer gives the same delegate.
        using Declaring = typename detail::MemberClass<M>::type;
        Delegate d;
        if (!object || !method) return d;
        d.invoke_ = &InvokeMember<Declaring, M>;
        d.target_ = static_cast<Declaring*>(const_cast<std::remove_const_t<C>*>(object));
        // The same object through any base compares equal.
        if constexpr (std::is_polymorphic_v<C>) {
            d.identity_ = dynamic_cast<const void*>(object);
        } else {
            d.identity_ = object;
        }
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>) {
            d.targetId_ = static_cast<const Object*>(object)->GetId();
        }
        d.StoreCode(method);
        return d;
    }

    // A callable that does nothing once the object behind `guard` is destroyed; equal only to its copies.
    template <typename F>
    static Delegate Guarded(ObjectId guard, F&& callable) {
        Delegate d(std::forward<F>(callable));
        d.targetId_ = guard;
        return d;
    }

    R operator()(Args... args) const {
        if (!invoke_ || !IsAlive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return invoke_(*this, std::forward<Args>(args)...);
    }

    // False for an empty delegate and for one whose engine::Object target was destroyed.
    bool IsAlive() const { return invoke_ && (targetId_.IsNull() || Object::Resolve(targetId_) != nullptr); }
    bool IsEmpty() const { return invoke_ == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }
    // The ObjectId of the engine::Object this delegate is bound to or guarded by; null otherwise.
    ObjectId GetTargetId() const { return targetId_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.invoke_ == b.invoke_ && a.identity_ == b.identity_ && a.targetId_ == b.targetId_ &&
               a.uniqueId_ == b.uniqueId_ && std::memcmp(a.code_, b.code_, sizeof(code_)) == 0;
    }

private:
    using Invoker = R (*)(const Delegate&, Args...);

    // Member function pointers are at most two words in the Itanium ABI; the bytes are zeroed first so
    // that a byte comparison is a value comparison.
    template <typename P>
    void StoreCode(P pointer) {
        static_assert(sizeof(P) <= sizeof(code_), "member function pointer too large");
        std::memcpy(code_, &pointer, sizeof(P));
    }
    template <typename P>
    P LoadCode() const {
        P pointer;
        std::memcpy(&pointer, code_, sizeof(P));
        return pointer;
    }

    static R InvokeFunction(const Delegate& d, Args... args) {
        return d.LoadCode<FunctionPointer>()(std::forward<Args>(args)...);
    }
    template <typename C, typename M>
    static R InvokeMember(const Delegate& d, Args... args) {
        return std::invoke(d.LoadCode<M>(), static_cast<C*>(d.target_), std::forward<Args>(args)...);
    }
    template <typename F>
    static R InvokeFunctor(const Delegate& d, Args... args) {
        return std::invoke(*static_cast<F*>(d.functor_.get()), std::forward<Args>(args)...);
    }

    Invoker invoke_ = nullptr;        // also tells the form apart: one instantiation per form and type
    void* target_ = nullptr;          // the bound object, for member binds
    const void* identity_ = nullptr;  // the bound object's most-derived address, for equality
    ObjectId targetId_;               // set when the target is an engine::Object
    std::shared_ptr<void> functor_;   // the callable, shared by copies
    uint64_t uniqueId_ = 0;           // set for callables: copies compare equal, nothing else does
    alignas(void*) unsigned char code_[2 * sizeof(void*)] = {};  // function or member function pointer
};

using Action = Delegate<void()>;

}  // namespace engine
