/*
 * Exercises delegates over free functions, bound member functions and stored callables, checking
 * when two are equal and what a call does once its target is gone. Equality follows the function
 * plus, for member binds, the object, while separately wrapped callables differ. Targets that are
 * engine objects are tracked by id, so destroying one turns later calls into no-ops that return a
 * zero value. The small types below give distinct results per function, so a returned number tells
 * which code ran.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Delegate;

int Twice(int x) {
    return 2 * x;
}
int Thrice(int x) {
    return 3 * x;
}

// Value is virtual and Plain is not, and both fit int(int). For input 1, Base::Value gives 2,
// Derived::Value gives 3 and Plain gives 101.
struct Base {
    virtual ~Base() = default;
    virtual int Value(int x) { return x + 1; }
    int Plain(int x) const { return x + 100; }
};

struct Derived : Base {
    int Value(int x) override { return x + 2; }
};

// A second base puts Derived2's Base part at a non-zero offset.
struct Padding {
    virtual ~Padding() = default;
    int pad = 0;
};
// Doesn't override Value, so a call through it gives x + 1.
struct Derived2 : Padding, Base {};

// An engine object, so it has an id and its death can be noticed. Add and Touch share one counter.
class Target : public engine::Object {
public:
    const std::string& GetName() const override { return name; }
    int Add(int x) {
        ++calls;
        return x + 10;
    }
    void Touch() { ++calls; }
    std::string name = "Target";
    int calls = 0;
};

TEST(DelegateTest, FreeFunctionsCompareByFunction) {
    Delegate<int(int)> a(&Twice), b(&Twice), c(&Thrice);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a(4), 8);
    EXPECT_EQ(c(4), 12);
}

TEST(DelegateTest, MemberBindsCompareByTargetAndFunction) {
    Derived d1, d2;
    auto value1 = Delegate<int(int)>::Bind(&d1, &Base::Value);
    EXPECT_EQ(value1, Delegate<int(int)>::Bind(&d1, &Base::Value));
    EXPECT_NE(value1, Delegate<int(int)>::Bind(&d2, &Base::Value));
    EXPECT_NE(value1, Delegate<int(int)>::Bind(&d1, &Base::Plain));
    EXPECT_EQ(value1(1), 3);  // virtual call reaches the override
    EXPECT_EQ(Delegate<int(int)>::Bind(&d1, &Base::Plain)(1), 101);
}

TEST(DelegateTest, BindingThroughBaseOrDerivedPointerGivesTheSameDelegate) {
    Derived2 d;
    Base* asBase = &d;
    // Guards the premise: with equal addresses the comparison below would prove nothing about
    // pointer adjustment.
    ASSERT_NE(static_cast<void*>(asBase), static_cast<void*>(&d));
    auto viaDerived = Delegate<int(int)>::Bind(&d, &Base::Value);
    auto viaBase = Delegate<int(int)>::Bind(asBase, &Base::Value);
    EXPECT_EQ(viaDerived, viaBase);
    EXPECT_EQ(viaDerived(1), 2);
    // A bind through a const object must also match one through a non-const base pointer.
    const Derived2& constRef = d;
    EXPECT_EQ(Delegate<int(int)>::Bind(&constRef, &Base::Plain),
              Delegate<int(int)>::Bind(asBase, &Base::Plain));
}

TEST(DelegateTest, CallablesAreEqualOnlyToTheirCopies) {
    int calls = 0;
    auto lambda = [&calls] { ++calls; };
    // Wrapping the same lambda twice makes two identities; only copying a delegate keeps one. Both
    // copies still count into the same variable.
    engine::Action first(lambda), second(lambda);
    engine::Action copy = first;
    EXPECT_EQ(first, copy);
    EXPECT_NE(first, second);
    copy();
    first();
    EXPECT_EQ(calls, 2);
}

TEST(DelegateTest, EmptyDelegatesDoNothing) {
    Delegate<int(int)> empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_FALSE(static_cast<bool>(empty));
    EXPECT_EQ(empty(5), 0);
    EXPECT_EQ(empty, Delegate<int(int)>(nullptr));
    // The cast gives the null a class type to bind. The result is empty, not a delegate to a null
    // object.
    EXPECT_TRUE(Delegate<int(int)>::Bind(static_cast<Derived*>(nullptr), &Base::Value).IsEmpty());
    EXPECT_NE(empty, Delegate<int(int)>(&Twice));
}

TEST(DelegateTest, CallsThroughADestroyedObjectDoNothing) {
    auto target = std::make_unique<Target>();
    auto add = Delegate<int(int)>::Bind(target.get(), &Target::Add);
    auto touch = engine::Action::Bind(target.get(), &Target::Touch);
    EXPECT_EQ(add.GetTargetId(), target->GetId());
    EXPECT_EQ(add(1), 11);
    touch();
    EXPECT_EQ(target->calls, 2);
    // From here add must return 0 instead of 11, without touching the freed object.
    target.reset();
    EXPECT_FALSE(add.IsAlive());
    EXPECT_FALSE(touch.IsAlive());
    EXPECT_EQ(add(1), 0);
    touch();
}

TEST(DelegateTest, AnObjectAtTheSameSlotIsAnotherTarget) {
    auto first = std::make_unique<Target>();
    auto stale = engine::Action::Bind(first.get(), &Target::Touch);
    first.reset();
    auto second = std::make_unique<Target>();  // may reuse the slot and even the address
    auto fresh = engine::Action::Bind(second.get(), &Target::Touch);
    // An address comparison could call these equal if the memory was reused. If stale reached the
    // new object, its count would be 2 instead of 1.
    EXPECT_NE(stale, fresh);
    stale();
    fresh();
    EXPECT_EQ(second->calls, 1);
}

TEST(DelegateTest, GuardedCallableStopsWithItsGuard) {
    auto guard = std::make_unique<Target>();
    int calls = 0;
    // The lambda never uses the guard; the id alone decides whether it still runs.
    auto guarded = engine::Action::Guarded(guard->GetId(), [&calls] { ++calls; });
    guarded();
    guard.reset();
    guarded();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(guarded.IsAlive());
}

TEST(DelegateTest, ArgumentsAreForwardedByReference) {
    std::string seen;
    Delegate<void(const std::string&)> read([&seen](const std::string& s) { seen = s; });
    Delegate<void(std::string&)> write([](std::string& s) { s += "!"; });
    std::string text = "hi";
    // Changes text itself, so read then sees "hi!". A copied argument would leave "hi".
    write(text);
    read(text);
    EXPECT_EQ(seen, "hi!");
}

}  // namespace
