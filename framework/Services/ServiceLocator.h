#pragma once
// The process-wide registry through which a component finds a service by the type it was registered
// under (an interface, as the game uses it). Keys are exact: a service registered as IDataGame is not found
// as DataGame. Every operation holds one lock for its table operation only, so any thread may call it.
// Register a component service (owned by its scene object) by raw pointer: the registry does not own it.
// Register a plain-class service by shared_ptr: the registry keeps it alive until it is replaced or removed.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/TypeName.h"

class ServiceLocator {
public:
    // Stores the instance under T, replacing any earlier entry. A null instance throws invalid_argument.
    template <typename T>
    static void Register(std::type_identity_t<T>* instance) {
        Store(typeid(T), NonOwning(RequireInstance(instance)), true);
    }
    template <typename T>
    static void Register(std::shared_ptr<std::type_identity_t<T>> instance) {
        RequireInstance(instance.get());
        Store(typeid(T), std::move(instance), true);
    }

    // As Register, but returns false and changes nothing when T already has an entry.
    template <typename T>
    static bool TryRegister(std::type_identity_t<T>* instance) {
        return Store(typeid(T), NonOwning(RequireInstance(instance)), false);
    }
    template <typename T>
    static bool TryRegister(std::shared_ptr<std::type_identity_t<T>> instance) {
        RequireInstance(instance.get());
        return Store(typeid(T), std::move(instance), false);
    }

    // The entry of T; throws logic_error "Service not registered: <T>" when there is none.
    template <typename T>
    static T* Get() {
        T* service = TryGet<T>();
        if (!service) throw std::logic_error("Service not registered: " + engine::TypeName<T>());
        return service;
    }

    // The entry of T, or null.
    template <typename T>
    static T* TryGet() {
        return static_cast<T*>(Find(typeid(T)));
    }

    // Removes T's entry; true when there was one.
    template <typename T>
    static bool Unregister() {
        return Erase(typeid(T));
    }

    static void ClearAll();

private:
    template <typename T>
    static T* RequireInstance(T* instance) {
        if (!instance) throw std::invalid_argument("ServiceLocator: instance is null");
        return instance;
    }
    // An entry that points at the service without owning it (no control block is made).
    template <typename T>
    static std::shared_ptr<void> NonOwning(T* instance) {
        return std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<std::remove_const_t<T>*>(instance));
    }

    // The stored pointer is already a T*, so reading it back as T* is exact.
    static bool Store(std::type_index type, std::shared_ptr<void> instance, bool replace);
    static void* Find(std::type_index type);
    static bool Erase(std::type_index type);
    // Installs Find as the data layer's peer finder (DataPeers) as the program starts.
    static const bool dataPeersInstalled;
};
