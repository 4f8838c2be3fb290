/*
 * Checks the service registry: lookup by exact interface type, refusal of null, replacing against
 * keeping, removal, and the lifetime of owned services. The registry is static and shared by all
 * tests, so the fixture empties it around each one. Services registered by raw pointer stay owned
 * by the test, while those passed as shared pointers are kept alive by the registry until they are
 * replaced or removed.
 */
#include "framework/Services/ServiceLocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace service_locator_test {

class IScore {
public:
    virtual ~IScore() = default;
    virtual int Score() const = 0;
};

class ISettings {
public:
    virtual ~ISettings() = default;
};

// Implements both interfaces; the IScore part is not at offset zero.
class ScoreService : public ISettings, public IScore {
public:
    explicit ScoreService(int _score = 7) : score(_score) {}
    int Score() const override { return score; }
    int score;
};

// An owned service whose destructor looks in the registry, as a service tearing down might.
class Reentrant : public IScore {
public:
    ~Reentrant() override { sawItselfOnDestroy = ServiceLocator::TryGet<IScore>() != nullptr; }
    int Score() const override { return 0; }
    // Starts as true so that the final check passes only if the destructor really ran and found no
    // entry.
    static inline bool sawItselfOnDestroy = true;
};

// Many tests register pointers to their own local objects, so clearing on teardown keeps those
// pointers from reaching the next test. Clearing in SetUp also removes whatever code outside this
// fixture left behind.
class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { ServiceLocator::ClearAll(); }
    void TearDown() override { ServiceLocator::ClearAll(); }
};

// A service is found under the type it was registered with, not under its concrete class or its
// other base. The pointer comparison matters because the IScore part sits at an offset: a registry
// that kept the ScoreService address and read it back as IScore would return a wrong pointer.
TEST_F(ServiceLocatorTest, ServicesAreFoundOnlyUnderTheirExactKey) {
    ScoreService service;
    ServiceLocator::Register<IScore>(&service);
    EXPECT_EQ(ServiceLocator::Get<IScore>(), static_cast<IScore*>(&service));
    EXPECT_EQ(ServiceLocator::Get<IScore>()->Score(), 7);
    EXPECT_EQ(ServiceLocator::TryGet<ScoreService>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<ISettings>(), nullptr);
}

TEST_F(ServiceLocatorTest, GetOfAMissingServiceThrowsWithItsName) {
    try {
        ServiceLocator::Get<IScore>();
        FAIL() << "expected logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Service not registered: IScore");
    }
    // The lock was released by the throw.
    ScoreService service;
    ServiceLocator::Register<IScore>(&service);
    EXPECT_NE(ServiceLocator::TryGet<IScore>(), nullptr);
}

TEST_F(ServiceLocatorTest, NullInstancesAreRefused) {
    // Uses ADD_FAILURE, which does not end the test, so one accepted null does not hide the result
    // of the calls after it.
    auto expectRefused = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "expected invalid_argument";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("instance"), std::string::npos);
        }
    };
    expectRefused([] { ServiceLocator::Register<IScore>(nullptr); });
    expectRefused([] { ServiceLocator::Register<IScore>(std::shared_ptr<IScore>()); });
    expectRefused([] { ServiceLocator::TryRegister<IScore>(static_cast<IScore*>(nullptr)); });
    EXPECT_EQ(ServiceLocator::TryGet<IScore>(), nullptr);
}

// Service 1 takes the empty slot, service 2 is turned away with false and leaves 1 in place, and
// Register then puts 3 there without asking.
TEST_F(ServiceLocatorTest, RegisterReplacesAndTryRegisterKeepsTheFirst) {
    ScoreService first(1), second(2), third(3);
    EXPECT_TRUE(ServiceLocator::TryRegister<IScore>(&first));
    EXPECT_FALSE(ServiceLocator::TryRegister<IScore>(&second));
    EXPECT_EQ(ServiceLocator::Get<IScore>()->Score(), 1);
    ServiceLocator::Register<IScore>(&third);
    EXPECT_EQ(ServiceLocator::Get<IScore>()->Score(), 3);
}

// One object is registered under two keys, and removing one key leaves the other. The second
// Unregister returns false because nothing is left under that key.
TEST_F(ServiceLocatorTest, UnregisterAndClearAllForgetServices) {
    ScoreService service;
    ServiceLocator::Register<IScore>(&service);
    ServiceLocator::Register<ISettings>(&service);
    EXPECT_TRUE(ServiceLocator::Unregister<IScore>());
    EXPECT_FALSE(ServiceLocator::Unregister<IScore>());
    EXPECT_EQ(ServiceLocator::TryGet<IScore>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<ISettings>(), nullptr);
    ServiceLocator::ClearAll();
    EXPECT_EQ(ServiceLocator::TryGet<ISettings>(), nullptr);
}

TEST_F(ServiceLocatorTest, OwnedServicesLiveUntilTheyLeaveTheRegistry) {
    auto owned = std::make_shared<ScoreService>(5);
    std::weak_ptr<ScoreService> watch = owned;
    // Moving the pointer leaves the registry as the sole owner, so `watch` shows exactly when the
    // registry lets go. Replacing the entry with service 6 is enough to destroy service 5.
    ServiceLocator::Register<IScore>(std::move(owned));
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(ServiceLocator::Get<IScore>()->Score(), 5);
    ServiceLocator::Register<IScore>(std::make_shared<ScoreService>(6));
    EXPECT_TRUE(watch.expired());

    // Destroyed outside the lock: its destructor may use the registry and finds itself gone.
    ServiceLocator::Register<IScore>(std::make_shared<Reentrant>());
    EXPECT_TRUE(ServiceLocator::Unregister<IScore>());
    EXPECT_FALSE(Reentrant::sawItselfOnDestroy);
}

}  // namespace service_locator_test
